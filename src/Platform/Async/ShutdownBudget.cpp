#include "Platform/Async/ShutdownBudget.h"

namespace Platform {

namespace {

const ShutdownBudget* openBudget = nullptr;

} // namespace

ShutdownBudget::ShutdownBudget(std::chrono::milliseconds total)
    : m_end(total), m_outer(openBudget)
{
    openBudget = this;
}

ShutdownBudget::~ShutdownBudget()
{
    openBudget = m_outer;
}

QDeadlineTimer ShutdownBudget::deadlineFor(std::chrono::milliseconds longest)
{
    const QDeadlineTimer own(longest);
    if (!openBudget || own < openBudget->m_end)
        return own;
    return openBudget->m_end;
}

} // namespace Platform

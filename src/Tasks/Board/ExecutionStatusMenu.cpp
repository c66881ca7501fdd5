/*
 * Keeps the open or closed state of a status list and passes choices to the host through
 * callbacks. Opening, dismissing and choosing go through one setter, which reports real changes
 * only. Choosing does not alter the stored status: the host calls setStatus when the change has
 * taken effect.
 */
#include "Tasks/Board/ExecutionStatusMenu.h"

#include "Commands/TaskCommands.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"

ExecutionStatusMenu::ExecutionStatusMenu(ExecutionStatus status, StatusPredicate isStatusEnabled,
                                         std::function<void(ExecutionStatus)> onSelect,
                                         std::function<void(bool)> onPresentationChange)
    : m_status(status), m_isStatusEnabled(std::move(isStatusEnabled)),
      m_onSelect(std::move(onSelect)), m_onPresentationChange(std::move(onPresentationChange))
{
}

ExecutionStatusMenu::~ExecutionStatusMenu()
{
    // A list already closed, for instance by choose(), is not reported a second time.
    if (m_isPresented && m_onPresentationChange)
        m_onPresentationChange(false);
}

ExecutionStatusMenu::StatusPredicate ExecutionStatusMenu::everyStatus()
{
    return [](ExecutionStatus) { return true; };
}

ExecutionStatusMenu::StatusPredicate ExecutionStatusMenu::statusesAllowedFor(const IssueTask& task)
{
    // Blocking is worked out once, here. The returned predicate holds nothing of the task, so it
    // can outlive it, but it must be requested again when the blocking changes.
    if (!IssueCommands::isOperationallyBlocked(task))
        return everyStatus();
    return [](ExecutionStatus status) {
        return status == ExecutionStatus::blocked || status == ExecutionStatus::done;
    };
}

const DesignSystem::AdaptiveColor& ExecutionStatusMenu::statusColor(ExecutionStatus status)
{
    switch (status) {
    case ExecutionStatus::todo:
        break;
    case ExecutionStatus::doing:
        return DesignSystem::SemanticColor::info();
    case ExecutionStatus::blocked:
        return DesignSystem::SemanticColor::danger();
    case ExecutionStatus::done:
        return DesignSystem::SemanticColor::success();
    }
    return DesignSystem::SystemColor::secondaryLabel();
}

QList<ExecutionStatusChoice> ExecutionStatusMenu::choices() const
{
    QList<ExecutionStatusChoice> rows;
    // An empty predicate enables every row. Enabled and current are independent: for a blocked
    // task whose status is doing, that row is both checked and disabled.
    for (const ExecutionStatus status : allCases<ExecutionStatus>())
        rows.append({status, title(status), !m_isStatusEnabled || m_isStatusEnabled(status),
                     status == m_status});
    return rows;
}

void ExecutionStatusMenu::toggle()
{
    setPresented(!m_isPresented);
}

void ExecutionStatusMenu::dismiss()
{
    setPresented(false);
}

bool ExecutionStatusMenu::choose(ExecutionStatus status)
{
    // Asked again at the click, since the predicate may answer differently from when the rows were
    // built.
    if (m_isStatusEnabled && !m_isStatusEnabled(status))
        return false;
    // Closed before the host acts, and nothing of the menu touched after: what the host does
    // with the status may take the menu and its owner away.
    const std::function<void(ExecutionStatus)> onSelect = m_onSelect;
    setPresented(false);
    // Uses only the local copy and the by-value argument, so it works even if closing the list
    // made the host delete the menu.
    if (onSelect)
        onSelect(status);
    return true;
}

void ExecutionStatusMenu::setPresented(bool isPresented)
{
    if (m_isPresented == isPresented)
        return;
    // Stored before the callback, so a host that asks isPresented() sees the new state and a
    // repeated dismissal from inside it does nothing.
    m_isPresented = isPresented;
    if (m_onPresentationChange)
        m_onPresentationChange(isPresented);
}

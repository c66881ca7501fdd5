#include "Platform/Async/Timers.h"

#include <QTimer>

namespace Platform {

namespace {

class SystemTimers final : public Timers {
public:
    void after(std::chrono::milliseconds interval, QObject* context,
               std::function<void()> due) override
    {
        QTimer::singleShot(interval, context, std::move(due));
    }
};

} // namespace

Timers& Timers::system()
{
    static SystemTimers timers;
    return timers;
}

} // namespace Platform

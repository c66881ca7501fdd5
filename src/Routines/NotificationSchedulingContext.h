// What every scheduling operation works with: the application's notification centre, the
// user defaults that hold the preferences and the routine response archive, the clock, the
// user's calendar and the caller's cancellation. The centre and the defaults are watched:
// an operation that finds one of them gone stops as cancelled.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/UserNotificationCenter.h"

#include <QPointer>

#include <functional>

struct NotificationSchedulingContext {
    QPointer<Platform::UserNotificationCenter> center;
    QPointer<Platform::UserDefaults> defaults;
    // A reference, so no context is made without the caller's clock.
    std::reference_wrapper<const Platform::Clock> clock;
    TaskCalendar calendar = TaskCalendar::current();
    Platform::CancellationToken cancellation;

    // On the user's calendar; `clock` must outlive the context.
    static NotificationSchedulingContext
    standard(Platform::UserNotificationCenter& center, const Platform::Clock& clock,
             Platform::UserDefaults& defaults = Platform::UserDefaults::standard())
    {
        return {&center, &defaults, clock, TaskCalendar::current(), {}};
    }
};

// Posts the no-active-task reminder when it is due (a launch only from an hour after the first
// one): at once when notifications are allowed,
// after asking for the permission when it was never asked (the reminder asks only once, for
// as long as its defaults key stays set), and never when it was refused. Every failure ends
// the attempt silently. The one deduplicator of the process refuses a repeat of the same
// trigger within the window, counted from the accepted attempt even if delivery then fails.
// Main thread only.
#pragma once

#include "Activity/NoActiveTaskNotificationDeduplicator.h"
#include "Activity/NoActiveTaskNotificationTrigger.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QDateTime>
#include <QList>

class IssueTask;
class TaskCalendar;
namespace Platform {
class Clock;
class UserNotificationCenter;
}

namespace NoActiveTaskNotificationScheduler {

constexpr double duplicateWindowSeconds = 5;

// Empty when the process starts; never stored.
NoActiveTaskNotificationDeduplicator& deduplicator();

// With the process's isolation flags, the user's calendar and the current time of `clock`. The
// tasks are read before this returns; the permission is answered later, on the main thread.
void schedule(NoActiveTaskNotificationTrigger trigger, const QList<IssueTask*>& tasks,
              Platform::UserNotificationCenter& center, const Platform::Clock& clock,
              Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
void schedule(NoActiveTaskNotificationTrigger trigger, const QList<IssueTask*>& tasks,
              Platform::UserNotificationCenter& center, Platform::UserDefaults& defaults,
              bool isAutomation, const TaskCalendar& calendar, const QDateTime& now);

} // namespace NoActiveTaskNotificationScheduler

/*
 * Runs three checks, the switch, the stored day stamp and today's tasks, and writes nothing, so
 * repeated calls agree until the preferences, the tasks or the day change.
 */
#include "App/Upkeep/AutomaticDayOrganization.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Defaults/UserDefaults.h"

#include <algorithm>

namespace AutomaticDayOrganization {

std::optional<QString> dayToOrganize(const Platform::UserDefaults& defaults,
                                     const QList<IssueTask*>& tasks, const TaskCalendar& calendar,
                                     const QDateTime& now)
{
    // A switch that was never stored counts as on.
    if (!defaults.boolValue(QLatin1String(enabledKey)).value_or(true))
        return std::nullopt;
    const QString today = calendar.day(now).rawValue();
    if (defaults.stringValue(QLatin1String(lastDayKey)) == today)
        return std::nullopt;
    const QList<IssueTask*> todayList = TaskLogic::filteredTasks(
        tasks, TaskFilter(TaskFilter::Kind::today), QString(), calendar, now);
    // With one completed task and one that starts at 09:00 the answer is none; a single open task
    // without a start gives today's key.
    const bool hasUntimedOpenTask =
        std::any_of(todayList.cbegin(), todayList.cend(), [](const IssueTask* task) {
            return !task->scheduledAt() &&
                   task->statusRawValue() != rawValue(TaskStatus::completed);
        });
    return hasUntimedOpenTask ? std::optional<QString>(today) : std::nullopt;
}

} // namespace AutomaticDayOrganization

#include "Activity/NoActiveTaskNotificationPolicy.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"

#include <algorithm>

namespace NoActiveTaskNotificationPolicy {

bool shouldNotify(const QList<IssueTask*>& tasks, bool isAutomation, const TaskCalendar& calendar,
                  const QDateTime& now)
{
    if (isAutomation)
        return false;
    const QString doing = rawValue(ExecutionStatus::doing);
    const TaskCalendar::Day today = calendar.dayContaining(now);
    // The today route is an open task planned on now's day; the completed list never is.
    return std::none_of(tasks.cbegin(), tasks.cend(), [&](const IssueTask* task) {
        return task->executionStatusRawValue() == doing &&
               !TaskLogic::isCalendarEventRepresentation(*task) &&
               TaskLogic::scheduleRoute(*task, today) == TaskScheduleRoute::today;
    });
}

QString sourceID(NoActiveTaskNotificationTrigger trigger, const QDateTime& now)
{
    // Integer division truncates toward zero, before 1970 too.
    const qint64 seconds = now.toMSecsSinceEpoch() / 1000;
    return QStringLiteral("ovvelmo.no-active-task.") + rawValue(trigger) + QLatin1Char('.') +
           QString::number(seconds);
}

} // namespace NoActiveTaskNotificationPolicy

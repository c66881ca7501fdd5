#include "Model/Tasks/PlannedTaskQuery.h"

#include "Model/Common/WindowQueryOrders.h"
#include "Model/Tasks/IssueTask.h"

namespace PlannedTaskQuery {

bool isPlannedWithin(const IssueTask& task, const TaskCalendar::Day& first,
                     const TaskCalendar::Day& last)
{
    const TaskSchedule schedule = task.taskSchedule();
    if (const auto start = schedule.start()) {
        const qint64 ms = start->toMSecsSinceEpoch();
        return ms >= first.startMs && ms < last.endMs;
    }
    const auto day = schedule.day();
    return day && *day >= first.day && *day <= last.day;
}

Store::FetchDescriptor<IssueTask> descriptor(const TaskCalendar::Day& first,
                                             const TaskCalendar::Day& last)
{
    using Store::Condition;
    using Op = Condition::Op;
    const QString dayKey = QStringLiteral("scheduledDayKey");
    const QString start = QStringLiteral("scheduledAt");
    // What the file can tell (a real day's key spells it in four, two and two digits, so keys
    // compare as text as their days do); the predicate then reads the schedule as the planner does
    // (a start wins over a day key).
    Store::FetchDescriptor<IssueTask> descriptor = WindowQueryOrders::tasks();
    descriptor.conditions = {Condition::anyOf(
        {{Condition::compare(dayKey, Op::greaterOrEqual, first.key),
          Condition::compare(dayKey, Op::lessOrEqual, last.key)},
         {Condition::compare(start, Op::greaterOrEqual,
                             QDateTime::fromMSecsSinceEpoch(first.startMs, Qt::UTC)),
          Condition::compare(start, Op::less,
                             QDateTime::fromMSecsSinceEpoch(last.endMs, Qt::UTC))}})};
    descriptor.predicate = [first, last](const IssueTask& task) {
        return isPlannedWithin(task, first, last);
    };
    return descriptor;
}

} // namespace PlannedTaskQuery

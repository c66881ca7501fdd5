/*
 * Selects a day's tasks in two passes: stored-column conditions narrow the rows, then isOfDay
 * decides on each loaded task. The conditions have to admit every task isOfDay accepts, because
 * the predicate can only drop rows, never bring one back.
 */
#include "Model/Tasks/DayTaskQuery.h"

#include "Model/Common/WindowQueryOrders.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"

#include <vector>

namespace DayTaskQuery {

bool isOfDay(const IssueTask& task, const TaskCalendar::Day& day)
{
    if (TaskLogic::isScheduledOn(task, day))
        return true;
    // A task planned for another day, or not planned at all, still belongs to the day it was
    // completed on.
    const std::optional<QDateTime> completed = task.completedAt();
    return completed && day.contains(*completed);
}

Store::FetchDescriptor<IssueTask> descriptor(const TaskCalendar::Day& day)
{
    using Store::Condition;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(day.startMs, Qt::UTC);
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(day.endMs, Qt::UTC);
    // Half-open range: a time equal to startMs matches, one equal to endMs falls to the next day.
    const auto within = [&](const char* key) -> std::vector<Condition> {
        const QString name = QString::fromLatin1(key);
        return {Condition::compare(name, Condition::Op::greaterOrEqual, start),
                Condition::compare(name, Condition::Op::less, end)};
    };
    // What the file can tell; the predicate then reads the schedule as the lists do (a start
    // wins over a day key).
    Store::FetchDescriptor<IssueTask> descriptor = WindowQueryOrders::tasks();
    descriptor.conditions = {
        Condition::anyOf({{Condition::is(QStringLiteral("scheduledDayKey"), day.key)},
                          within("scheduledAt"),
                          within("completedAt")})};
    // The day is captured by copy because the predicate outlives this call.
    descriptor.predicate = [day](const IssueTask& task) { return isOfDay(task, day); };
    return descriptor;
}

} // namespace DayTaskQuery

// One section of the completed-tasks list: the tasks completed on one calendar day, newest
// completion first, or the tasks without a completion time, which always come last.
#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

class IssueTask;
class TaskCalendar;

struct CompletedTaskSection {
    // The first instant of the completion day in the calendar given; none for the undated.
    std::optional<QDateTime> day;
    QList<IssueTask*> tasks;
    QString title;

    // "legacy" for the undated section, else the day's seconds since 2001-01-01 as a decimal.
    QString id() const;

    // Days of `calendar` newest first, titled "Hoje", "Ontem" or the long pt-BR date in the
    // user's current time zone; then "Sem data de conclusão", by last update. Sorts are stable.
    static QList<CompletedTaskSection> groups(const QList<IssueTask*>& tasks, const QDateTime& now,
                                              const TaskCalendar& calendar);
};

/*
 * Splits completed tasks into list sections by calendar day. Each task is filed under the start of
 * its completion day, the days are read from newest to oldest, and tasks with no completion time
 * are gathered in one last section. The current time only affects the titles.
 */
#include "Tasks/List/CompletedTaskSection.h"

#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QMap>

namespace {

// Fixed in UTC, so that a section's id does not depend on the user's time zone.
const QDateTime completedSectionEpoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());

QString completedSectionTitle(qint64 dayStartMs, const QDateTime& now, const TaskCalendar& calendar)
{
    const TaskCalendar::Day today = calendar.dayContaining(now);
    if (dayStartMs == today.startMs)
        return QStringLiteral("Hoje");
    // One millisecond before today's start is in yesterday whatever that day's length. Going back
    // 24 hours would skip past a 23-hour day.
    const QDateTime dayStart = QDateTime::fromMSecsSinceEpoch(dayStartMs, QTimeZone::utc());
    const QDateTime beforeToday =
        QDateTime::fromMSecsSinceEpoch(today.startMs - 1, QTimeZone::utc());
    if (calendar.isSameDay(dayStart, beforeToday))
        return QStringLiteral("Ontem");
    return formattedPTBR(dayStart, DateStyle::long_, TimeStyle::omitted);
}

// Tasks with the same stamp keep the order they came in.
void sortLatestFirst(QList<IssueTask*>& tasks, QDateTime (*stamp)(const IssueTask&))
{
    std::stable_sort(tasks.begin(), tasks.end(), [stamp](const IssueTask* a, const IssueTask* b) {
        return stamp(*a) > stamp(*b);
    });
}

} // namespace

QString CompletedTaskSection::id() const
{
    if (!day)
        return QStringLiteral("legacy");
    // A day starting at 2001-01-02 00:00 UTC gives "86400.0".
    const double seconds = completedSectionEpoch.msecsTo(*day) / 1000.0;
    return QString::number(seconds, 'f', 1);
}

QList<CompletedTaskSection> CompletedTaskSection::groups(const QList<IssueTask*>& tasks,
                                                         const QDateTime& now,
                                                         const TaskCalendar& calendar)
{
    QMap<qint64, QList<IssueTask*>> byDay;
    QList<IssueTask*> undated;
    for (IssueTask* task : tasks) {
        if (const auto completedAt = task->completedAt())
            byDay[calendar.dayContaining(*completedAt).startMs] << task;
        else
            undated << task;
    }
    QList<CompletedTaskSection> sections;
    // The map is sorted by ascending day start, so it is walked backwards. The iterator starts
    // past the last day and must step back before it is read; with no dated tasks the loop does
    // not run.
    for (auto day = byDay.end(); day != byDay.begin();) {
        --day;
        QList<IssueTask*> dayTasks = day.value();
        // The dereference relies on the split above: a task enters a day only when it has a
        // completion time.
        sortLatestFirst(dayTasks, [](const IssueTask& t) { return *t.completedAt(); });
        sections << CompletedTaskSection{
            QDateTime::fromMSecsSinceEpoch(day.key(), QTimeZone::utc()), dayTasks,
            completedSectionTitle(day.key(), now, calendar)};
    }
    if (!undated.isEmpty()) {
        sortLatestFirst(undated, [](const IssueTask& t) { return t.updatedAt(); });
        sections << CompletedTaskSection{std::nullopt, undated,
                                         QStringLiteral("Sem data de conclusão")};
    }
    return sections;
}

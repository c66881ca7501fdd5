/*
 * Compares two ways of finding the tasks planned in a range of days, a query on the store file and
 * a check on each record, against one table of expected titles. It then asks the database how it
 * would run the query's conditions, to show that they use indexes.
 */
#include "Model/Tasks/PlannedTaskQuery.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "RecordStore.h"

#include <QStringList>
#include <QTimeZone>

// Adds nothing to its base; it gives these tests a suite name of their own.
class PlannedTaskQueryStore : public RecordStore {};

// The file's answer for the days from 15 to 20 March is what the schedule says, whatever other
// field a task holds, and it is read through the schedule's indexes.
TEST_F(PlannedTaskQueryStore, TheDaysTasksAreThoseTheirScheduleSaysReadThroughItsIndexes)
{
    const QTimeZone zone("America/Sao_Paulo");
    const TaskCalendar calendar(zone, Qt::Sunday);
    const auto at = [&zone](int day, int hour, int minute = 0) {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), zone);
    };
    // Noon is well clear of either edge, so the hour has no part in which day is picked.
    const TaskCalendar::Day first = calendar.dayContaining(at(15, 12));
    const TaskCalendar::Day last = calendar.dayContaining(at(20, 12));
    struct Case {
        const char* title;
        QString dayKey;
        std::optional<QDateTime> start;
        bool planned;
    };
    // Keys count with both end days included, while times run from the first midnight up to, but
    // not including, the one after the last day. The zone matters: 23:59 on 14 March in São Paulo
    // is 02:59 UTC on the 15th, yet it is out. A start time overrides the key in both directions.
    // "2026-03-1x" and "2026-03-16T10" sort between the end keys as text, but are no valid days
    // and must not be found.
    const Case cases[] = {
        {"no primeiro dia", QStringLiteral("2026-03-15"), std::nullopt, true},
        {"no último dia", QStringLiteral("2026-03-20"), std::nullopt, true},
        {"na véspera", QStringLiteral("2026-03-14"), std::nullopt, false},
        {"no dia seguinte", QStringLiteral("2026-03-21"), std::nullopt, false},
        {"à meia-noite do primeiro", QString(), at(15, 0), true},
        {"um minuto antes", QString(), at(14, 23, 59), false},
        {"no último minuto", QString(), at(20, 23, 59), true},
        {"à meia-noite depois do último", QString(), at(21, 0), false},
        {"início dentro, dia fora", QStringLiteral("2026-04-02"), at(16, 9), true},
        {"início fora, dia dentro", QStringLiteral("2026-03-16"), at(22, 9), false},
        {"dia que não existe", QStringLiteral("2026-03-1x"), std::nullopt, false},
        {"chave longa", QStringLiteral("2026-03-16T10"), std::nullopt, false},
        {"sem data", QString(), std::nullopt, false},
    };
    QStringList expected;
    for (const Case& each : cases) {
        IssueTask::Fields f;
        f.title = QString::fromUtf8(each.title);
        f.scheduledDayKey = each.dayKey;
        f.scheduledAt = each.start;
        add(std::make_unique<IssueTask>(f));
        if (each.planned)
            expected << f.title;
    }
    ASSERT_TRUE(context().save().ok());
    // Closed so that the fetch below opens the file again and can't answer from records still in
    // memory.
    close();
    // The fetch order isn't under test, so all the lists are sorted before they are compared.
    expected.sort();

    QStringList found;
    for (const IssueTask* task : context().fetch(PlannedTaskQuery::descriptor(first, last)))
        found << task->title();
    found.sort();
    EXPECT_EQ(found, expected);
    QStringList judged;
    // The same rule applied record by record over all tasks; it has to agree with the query, or
    // the two would show different days.
    for (const IssueTask* task : context().fetch<IssueTask>())
        if (PlannedTaskQuery::isPlannedWithin(*task, first, last))
            judged << task->title();
    judged.sort();
    EXPECT_EQ(judged, expected);
    close();

    // The days' conditions as the store writes them: each reads an index, and no row is scanned.
    const QString plan = sqlAnswers(
        filePath(),
        QStringLiteral("EXPLAIN QUERY PLAN SELECT \"_pk\" FROM \"IssueTask\" WHERE "
                       "((\"scheduledDayKey\" >= '%1' AND \"scheduledDayKey\" <= '%2') OR "
                       "(\"scheduledAt\" >= %3 AND \"scheduledAt\" < %4))")
            .arg(first.key, last.key)
            .arg(first.startMs)
            .arg(last.endMs));
    // Both are needed: the conditions are joined by OR, so an index on one side alone would still
    // leave the other to a full pass over the table.
    for (const char* index : {"IssueTask_scheduledDayKey", "IssueTask_scheduledAt"})
        EXPECT_TRUE(plan.contains(QStringLiteral("INDEX ") + QLatin1String(index)))
            << plan.toStdString();
    EXPECT_FALSE(plan.contains(QStringLiteral("SCAN IssueTask"))) << plan.toStdString();
}

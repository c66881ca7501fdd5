#include "Model/Tasks/DayTaskQuery.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "RecordStore.h"

#include <QStringList>
#include <QTimeZone>
#include <optional>

namespace {

// The columns a day's tasks are selected by, in the order of their names.
const QStringList dayColumns{QStringLiteral("completedAt"), QStringLiteral("scheduledAt"),
                             QStringLiteral("scheduledDayKey")};

// Each column's index: by the column alone, as the earlier files had them, or with each value's
// rows in their creation order.
QStringList dayIndexes(bool inCreationOrder)
{
    QStringList names;
    for (const QString& column : dayColumns)
        names << QStringLiteral("IssueTask_") + column +
                     (inCreationOrder ? QStringLiteral("_createdAt") : QString());
    return names;
}

QString indexesOfTheDay(const QString& file)
{
    return sqlAnswers(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                           "AND name LIKE 'IssueTask_%' AND name NOT IN "
                                           "('IssueTask_project', 'IssueTask_repository', "
                                           "'IssueTask_blockedBy') ORDER BY name"));
}

} // namespace

class DayTaskQueryStore : public RecordStore {};

// A file of the earlier indexes, by each column alone, or of none, gets the day's indexes in
// creation order in place of those, and reads the day through them.
TEST_F(DayTaskQueryStore, AFileOfEarlierDayIndexesGetsTheCurrentOnesAndReadsTheDayThroughThem)
{
    const TaskCalendar calendar(QTimeZone("America/Sao_Paulo"), Qt::Sunday);
    const QDateTime noon(QDate(2026, 3, 14), QTime(12, 0), QTimeZone("America/Sao_Paulo"));
    const TaskCalendar::Day day = calendar.dayContaining(noon);
    const auto task = [this](const char* title, auto fill) {
        IssueTask::Fields f;
        f.title = QString::fromUtf8(title);
        fill(f);
        add(std::make_unique<IssueTask>(f));
    };
    task("no dia", [&](IssueTask::Fields& f) { f.scheduledDayKey = day.key; });
    task("às dez", [&](IssueTask::Fields& f) { f.scheduledAt = noon.addSecs(-7200); });
    task("concluída no dia", [&](IssueTask::Fields& f) {
        f.scheduledDayKey = QStringLiteral("2026-03-02");
        f.completedAt = noon.addSecs(3600);
    });
    task("amanhã", [&](IssueTask::Fields& f) { f.scheduledAt = noon.addDays(1); });
    task("outro dia",
         [&](IssueTask::Fields& f) { f.scheduledDayKey = QStringLiteral("2026-03-15"); });
    task("sem data", [](IssueTask::Fields&) {});
    ASSERT_TRUE(context().save().ok());
    close();
    const QString current = dayIndexes(true).join(QStringLiteral("; "));
    ASSERT_EQ(indexesOfTheDay(filePath()), current);
    for (const bool earlierIndexes : {true, false}) {
        SCOPED_TRACE(earlierIndexes ? "by each column alone" : "none");
        // As the files of earlier versions were: the same tables, those indexes of the day.
        for (qsizetype i = 0; i < dayColumns.size(); ++i) {
            ASSERT_EQ(sqlAnswers(filePath(),
                                 QStringLiteral("DROP INDEX \"%1\"").arg(dayIndexes(true).at(i))),
                      QString());
            if (earlierIndexes)
                ASSERT_EQ(sqlAnswers(filePath(), QStringLiteral("CREATE INDEX \"%1\" ON "
                                                                "\"IssueTask\"(\"%2\")")
                                                     .arg(dayIndexes(false).at(i), dayColumns[i])),
                          QString());
        }
        ASSERT_EQ(indexesOfTheDay(filePath()),
                  earlierIndexes ? dayIndexes(false).join(QStringLiteral("; ")) : QString());

        QStringList titles;
        for (const IssueTask* found : context().fetch(DayTaskQuery::descriptor(day)))
            titles << found->title();
        titles.sort();
        EXPECT_EQ(titles, (QStringList{"concluída no dia", "no dia", "às dez"}));
        EXPECT_EQ(context().fetch<IssueTask>().size(), 6);
        close();
        EXPECT_EQ(indexesOfTheDay(filePath()), current);
    }
    // The day's conditions as the store writes them: each of the three reads an index, and no
    // row is scanned.
    const QString plan = sqlAnswers(
        filePath(),
        QStringLiteral("EXPLAIN QUERY PLAN SELECT \"_pk\" FROM \"IssueTask\" WHERE "
                       "((\"scheduledDayKey\" = '%1') OR (\"scheduledAt\" >= %2 AND "
                       "\"scheduledAt\" < %3) OR (\"completedAt\" >= %2 AND \"completedAt\" < %3))")
            .arg(day.key)
            .arg(day.startMs)
            .arg(day.endMs));
    for (const QString& index : dayIndexes(true))
        EXPECT_TRUE(plan.contains(QStringLiteral("INDEX ") + index)) << plan.toStdString();
    EXPECT_FALSE(plan.contains(QStringLiteral("SCAN IssueTask"))) << plan.toStdString();
    // Each of them alone, in the window's order up to a limit, as the day's first rows are read:
    // from its index, without a row of the table; the day's key in that order, unsorted.
    const QStringList conditions{QStringLiteral("\"completedAt\" >= %1 AND \"completedAt\" < %2")
                                     .arg(day.startMs)
                                     .arg(day.endMs),
                                 QStringLiteral("\"scheduledAt\" >= %1 AND \"scheduledAt\" < %2")
                                     .arg(day.startMs)
                                     .arg(day.endMs),
                                 QStringLiteral("\"scheduledDayKey\" = '%1'").arg(day.key)};
    for (qsizetype i = 0; i < conditions.size(); ++i) {
        const QString first = sqlAnswers(
            filePath(), QStringLiteral("EXPLAIN QUERY PLAN SELECT \"_pk\", \"createdAt\" FROM "
                                       "\"IssueTask\" WHERE %1 ORDER BY \"createdAt\" DESC, "
                                       "\"_pk\" ASC LIMIT 200")
                            .arg(conditions[i]));
        EXPECT_TRUE(first.contains(QStringLiteral("COVERING INDEX ") + dayIndexes(true).at(i)))
            << first.toStdString();
        if (dayColumns[i] == QStringLiteral("scheduledDayKey"))
            EXPECT_FALSE(first.contains(QStringLiteral("B-TREE FOR ORDER BY")))
                << first.toStdString();
    }
}

// The first rows of a day read ahead are those the whole day's read begins with, before and
// after the day's own test, for days of every kind of task: planned on the day or at a time in
// it, finished in it, both, overdue, planned elsewhere, and many sharing an instant of creation.
TEST_F(DayTaskQueryStore, TheDaysFirstRowsReadAheadBeginTheWholeDaysRead)
{
    const TaskCalendar calendar(QTimeZone("America/Sao_Paulo"), Qt::Sunday);
    const QDateTime noon(QDate(2026, 3, 14), QTime(12, 0), QTimeZone("America/Sao_Paulo"));
    const QDateTime created = noon.addDays(-30);
    for (int i = 0; i < 420; ++i) {
        IssueTask::Fields f;
        f.title = QStringLiteral("Tarefa %1").arg(i);
        f.createdAt = created.addSecs(60 * (i % 23)); // ties across every kind
        const int dayOffset = i % 3 - 1;              // yesterday, today, tomorrow
        const QDateTime onDay = noon.addDays(dayOffset);
        switch (i % 7) {
        case 0:
        case 1:
        case 2:
            f.scheduledDayKey = calendar.dayContaining(onDay).key;
            break;
        case 3:
            f.scheduledAt = onDay.addSecs(-3600 * (i % 5));
            break;
        case 4: // overdue, finished or not
            f.scheduledDayKey = calendar.dayContaining(noon.addDays(-5)).key;
            if (i % 2)
                f.completedAt = onDay.addSecs(600);
            break;
        case 5: // finished on the day it was planned at a time
            f.scheduledAt = onDay.addSecs(-7200);
            f.completedAt = onDay.addSecs(-3600);
            break;
        default: // finished, planned on no day
            f.completedAt = onDay.addSecs(60 * i);
            break;
        }
        add(std::make_unique<IssueTask>(f));
    }
    ASSERT_TRUE(context().save().ok());

    const auto rowsOf = [](const QList<IssueTask*>& tasks) {
        QList<qint64> rows;
        for (const IssueTask* task : tasks)
            rows << task->rowId();
        return rows;
    };
    for (const int dayOffset : {-1, 0, 1, 40})
        for (const int count : {1, 17, 60, 200}) {
            SCOPED_TRACE(testing::Message() << "day " << dayOffset << ", first " << count);
            const TaskCalendar::Day day = calendar.dayContaining(noon.addDays(dayOffset));
            const Store::FetchDescriptor<IssueTask> ofDay = DayTaskQuery::descriptor(day);
            Store::FetchDescriptor<IssueTask> unjudged = ofDay;
            unjudged.predicate = {};
            const QList<qint64> byConditions = rowsOf(reopen().fetch(unjudged));
            const QList<qint64> whole = rowsOf(reopen().fetch(ofDay));
            ASSERT_EQ(whole.isEmpty(), dayOffset == 40);

            Store::ModelContext& ahead = reopen();
            ahead.prefetchFirst(ofDay, count);
            std::optional<QList<IssueTask*>> first = ahead.takeFirstPrefetched(ofDay, count);
            ASSERT_TRUE(first.has_value());
            EXPECT_EQ(rowsOf(*first), byConditions.mid(0, count));
            first->removeIf([&](const IssueTask* task) { return !ofDay.predicate(*task); });
            EXPECT_EQ(rowsOf(*first), whole.mid(0, first->size()));
        }
}

#include "Model/Tasks/DayTaskQuery.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "RecordStore.h"

#include <QStringList>
#include <QTimeZone>

namespace {

// In the order of their names.
const QStringList dayIndexes{QStringLiteral("IssueTask_completedAt"),
                             QStringLiteral("IssueTask_scheduledAt"),
                             QStringLiteral("IssueTask_scheduledDayKey")};

QString indexesOfTheDay(const QString& file)
{
    return sqlAnswers(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                           "AND name IN ('%1') ORDER BY name")
                                .arg(dayIndexes.join(QStringLiteral("', '"))));
}

} // namespace

class DayTaskQueryStore : public RecordStore {};

TEST_F(DayTaskQueryStore, AFileWithoutTheDayIndexesGetsThemAndReadsTheDayThroughThem)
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
    const QString sorted = dayIndexes.join(QStringLiteral("; "));
    ASSERT_EQ(indexesOfTheDay(filePath()), sorted);
    // As the file of the previous version was: the same tables, no index on the day's columns.
    for (const QString& index : dayIndexes)
        ASSERT_EQ(sqlAnswers(filePath(), QStringLiteral("DROP INDEX \"%1\"").arg(index)),
                  QString());
    ASSERT_EQ(indexesOfTheDay(filePath()), QString());

    QStringList titles;
    for (const IssueTask* found : context().fetch(DayTaskQuery::descriptor(day)))
        titles << found->title();
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"concluída no dia", "no dia", "às dez"}));
    EXPECT_EQ(context().fetch<IssueTask>().size(), 6);
    close();

    EXPECT_EQ(indexesOfTheDay(filePath()), sorted);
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
    for (const QString& index : dayIndexes)
        EXPECT_TRUE(plan.contains(QStringLiteral("INDEX ") + index)) << plan.toStdString();
    EXPECT_FALSE(plan.contains(QStringLiteral("SCAN IssueTask"))) << plan.toStdString();
}

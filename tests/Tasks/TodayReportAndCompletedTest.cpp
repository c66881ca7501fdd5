/*
 * Checks how the day's report words its progress and picks the next routine, and how completed
 * tasks are grouped into day sections. The report tests pass counts, routines and a fixed São
 * Paulo time straight to the static functions, so no widget or live clock takes part. The grouping
 * tests build tasks through a store-backed fixture, set their completion and update times, then
 * compare the titles, ids and task order of the sections that come back.
 */
#include "Model/Common/DateFormatting.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Tasks/List/CompletedTaskSection.h"
#include "Tasks/List/TodayVelmoReport.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

const QDateTime reportStamp = inSaoPaulo(2026, 12, 17, 7, 30);

// The id doubles as the name, so a test can tell from the returned id which of several routines
// was picked.
Routine reportRoutine(const QString& id, int hour, int minute, bool enabled = true)
{
    return Routine::make(
        {.id = id, .name = id, .isEnabled = enabled, .startHour = hour, .startMinute = minute});
}

// Answers yes for any routine on any day, which leaves the enabled flag and the start time to
// decide the pick.
const TodayVelmoReport::RoutineOccurrence everyRoutineOccurs =
    [](const Routine&, const TaskScheduleDay&) { return true; };

class TodayReportAndCompletedTest : public ::testing::Test {
protected:
    TestSupport::TestStore store;
    // Declared after the store because it is built from it; members are constructed in order of
    // declaration and destroyed in reverse.
    TestSupport::TestRecords records{store, reportStamp};
};

} // namespace

TEST_F(TodayReportAndCompletedTest, TheDayReadingCountsDerivedDoneTasks)
{
    // With no tasks planned the summary speaks of a free agenda, so a total of zero must be told
    // apart from "everything done", where the two counts are also equal.
    EXPECT_EQ(TodayVelmoReport::completedCount({}), 0);
    EXPECT_EQ(TodayVelmoReport::daySummary(0, 0),
              QStringLiteral("A agenda está livre. Use este espaço para escolher com calma o "
                             "próximo passo."));
    IssueTask* listed = records.task(QStringLiteral("arquivada"));
    listed->setStatusRawValue(rawValue(TaskStatus::completed));
    IssueTask* open = records.task(QStringLiteral("aberta"));
    EXPECT_EQ(TodayVelmoReport::completedCount({listed, open}), 1)
        << "the completed list counts as done";
    EXPECT_EQ(TodayVelmoReport::daySummary(1, 2),
              QStringLiteral("1 de 2 tarefas concluídas. O restante do dia ainda pode ser "
                             "conduzido com foco e pausas."));
    EXPECT_EQ(TodayVelmoReport::daySummary(2, 2),
              QStringLiteral("Tudo o que estava previsto para hoje foi concluído. Preserve um "
                             "ritmo leve para encerrar o dia."));
}

// The comparison works on the minute and includes the current one: at 07:30 a 07:30 routine still
// counts as next, at 07:31 it does not.
TEST(TodayVelmoReportTest, TheNextRoutineStartsNoEarlierThanThisMinute)
{
    // The disabled routine and the 06:00 one surround the two valid candidates in the list, so
    // taking the first or last entry without filtering would give the wrong id.
    const QList<Routine> routines{reportRoutine(QStringLiteral("off"), 7, 0, false),
                                  reportRoutine(QStringLiteral("walk"), 7, 30),
                                  reportRoutine(QStringLiteral("read"), 7, 30),
                                  reportRoutine(QStringLiteral("early"), 6, 0)};
    const auto atHalfPast =
        TodayVelmoReport::nextRoutine(routines, reportStamp, saoPauloCalendar, everyRoutineOccurs);
    ASSERT_TRUE(atHalfPast);
    EXPECT_EQ(atHalfPast->id, QStringLiteral("walk")) << "the first stored wins a tie";
    EXPECT_EQ(TodayVelmoReport::nextRoutineTitle(atHalfPast, reportStamp, saoPauloCalendar),
              QStringLiteral("PRÓXIMO RITUAL · 07:30"));

    // With nothing left today the search does not wrap round to tomorrow's 06:00 routine; it
    // returns no value, and the title then drops its time.
    const QDateTime aMinuteLater = reportStamp.addSecs(60);
    EXPECT_FALSE(TodayVelmoReport::nextRoutine(routines, aMinuteLater, saoPauloCalendar,
                                               everyRoutineOccurs));
    EXPECT_EQ(TodayVelmoReport::nextRoutineTitle(std::nullopt, aMinuteLater, saoPauloCalendar),
              QStringLiteral("PRÓXIMO RITUAL"));
}

TEST(TodayVelmoReportTest, ARoutineThatDoesNotOccurTodayIsNeverNext)
{
    const QList<Routine> routines{reportRoutine(QStringLiteral("monthly"), 8, 0),
                                  reportRoutine(QStringLiteral("daily"), 9, 0)};
    // The monthly routine starts earlier, at 08:00, so it would win on time alone; the occurrence
    // callback has to rule it out before the 09:00 one is chosen.
    const auto next = TodayVelmoReport::nextRoutine(
        routines, reportStamp, saoPauloCalendar,
        [](const Routine& routine, const TaskScheduleDay&) { return routine.id != u"monthly"; });
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, QStringLiteral("daily"));
}

TEST(CompletedTaskSectionTest, NoTasksMakeNoSections)
{
    EXPECT_TRUE(CompletedTaskSection::groups({}, reportStamp, saoPauloCalendar).isEmpty());
}

TEST_F(TodayReportAndCompletedTest, DaysComeNewestFirstAndTheUndatedLast)
{
    // The calendar and the noon reference share the system time zone, so the day boundaries used
    // for grouping match the times built below.
    const TaskCalendar calendar(QTimeZone::systemTimeZone(), Qt::Sunday);
    const QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(12, 0), QTimeZone::systemTimeZone());
    const auto completedTask = [&](const QString& title, const std::optional<QDateTime>& at) {
        IssueTask* task = records.task(title);
        task->setStatusRawValue(rawValue(TaskStatus::completed));
        task->setCompletedAt(at);
        return task;
    };
    // A recent update time must not stand in for the missing completion time: this task still
    // lands in the undated section, not under today.
    IssueTask* undated = completedTask(QStringLiteral("sem data"), std::nullopt);
    undated->setUpdatedAt(now);
    // Noon yesterday plus 11 h 59 min is 23:59, one minute before today begins.
    IssueTask* lateYesterday =
        completedTask(QStringLiteral("23:59"), now.addDays(-1).addSecs(11 * 3600 + 59 * 60));
    // Noon minus twelve hours plus one minute is 00:01. It lies two minutes after the previous
    // task, yet belongs to another section.
    IssueTask* earlyToday = completedTask(QStringLiteral("00:01"), now.addSecs(-12 * 3600 + 60));
    // Two tasks completed at the same instant, 11:00, must keep the order in which they were
    // passed.
    IssueTask* sameInstantA = completedTask(QStringLiteral("a"), now.addSecs(-3600));
    IssueTask* sameInstantB = completedTask(QStringLiteral("b"), now.addSecs(-3600));
    IssueTask* older = completedTask(QStringLiteral("antes"), now.addDays(-2));

    const QList<CompletedTaskSection> sections = CompletedTaskSection::groups(
        {undated, lateYesterday, earlyToday, sameInstantA, sameInstantB, older}, now, calendar);
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[0].title, QStringLiteral("Hoje"));
    EXPECT_EQ(sections[0].tasks, (QList<IssueTask*>{sameInstantA, sameInstantB, earlyToday}));
    EXPECT_EQ(sections[1].title, QStringLiteral("Ontem"));
    EXPECT_EQ(sections[1].tasks, QList<IssueTask*>{lateYesterday});
    EXPECT_EQ(sections[2].title, QStringLiteral("15 de dezembro de 2026"));
    EXPECT_EQ(sections[3].title, QStringLiteral("Sem data de conclusão"));
    EXPECT_EQ(sections[3].id(), QStringLiteral("legacy"));
    EXPECT_EQ(sections[3].tasks, QList<IssueTask*>{undated});
    // A dated section's id is the number of seconds from the start of 2001 in UTC to local
    // midnight of its day, written with a trailing ".0".
    const QDateTime dayStart =
        QDateTime(QDate(2026, 12, 17), QTime(0, 0), QTimeZone::systemTimeZone());
    const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    EXPECT_EQ(sections[0].id(), QString::number(epoch.secsTo(dayStart)) + QStringLiteral(".0"));
}

TEST_F(TodayReportAndCompletedTest, OnlyUndatedTasksMakeOneLegacySection)
{
    IssueTask* first = records.task(QStringLiteral("primeira"));
    IssueTask* second = records.task(QStringLiteral("segunda"));
    // Without completion times the update time decides the order, newest first, so the second task
    // moves ahead of the first.
    second->setUpdatedAt(reportStamp.addSecs(60));
    const auto sections =
        CompletedTaskSection::groups({first, second}, reportStamp, saoPauloCalendar);
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0].id(), QStringLiteral("legacy"));
    EXPECT_EQ(sections[0].tasks, (QList<IssueTask*>{second, first}));
}

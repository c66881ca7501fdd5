// The completed-tasks calendar looks backward: its windows end on a day never after today, a
// day lists its finished tasks newest completion first, and finished tasks without a completion
// time are listed apart, newest change first.
#include "Tasks/Completed/CompletedCalendarLogic.h"
#include "Model/Tasks/IssueTask.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::inSaoPaulo;
using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPauloCalendar;

TEST(CompletedCalendarLogicTest, WindowsEndOnTheAnchorsDayButNeverAfterToday)
{
    // At 10:00 on 15 March, an anchor on the 30th lies ahead of today and is pulled back to the
    // 15th. The week ending there counts both ends, so it starts on 15 - 6 = 9 March.
    const QDateTime now = inSaoPauloMarch2026(15, 10);
    struct Case {
        const char* name;
        CompletedTaskDisplayMode mode;
        QDateTime anchor;
        QDateTime first;
        QDateTime last;
        // The first and last day alone would not show a day missing or doubled between them, so
        // the length is pinned as well.
        qsizetype count;
    };
    // The month row starts the day after 15 February: 16 to 28 February gives 13 days and March
    // adds 15, which makes 28.
    const Case cases[] = {
        {"a future anchor is today", CompletedTaskDisplayMode::week, inSaoPauloMarch2026(30, 9),
         inSaoPauloMarch2026(9, 0), inSaoPauloMarch2026(15, 0), 7},
        {"two days across February", CompletedTaskDisplayMode::twoDays, inSaoPauloMarch2026(1, 9),
         inSaoPaulo(2026, 2, 28, 0), inSaoPauloMarch2026(1, 0), 2},
        {"a month ending on 15 March", CompletedTaskDisplayMode::month, inSaoPauloMarch2026(15, 9),
         inSaoPaulo(2026, 2, 16, 0), inSaoPauloMarch2026(15, 0), 28},
        // São Paulo's clocks skipped the midnight of 4 November 2018: that day begins at 01:00.
        {"a week ending on a day whose midnight was skipped", CompletedTaskDisplayMode::week,
         inSaoPaulo(2018, 11, 4, 9), inSaoPaulo(2018, 10, 29, 0), inSaoPaulo(2018, 11, 4, 1), 7},
        {"two days ending on it", CompletedTaskDisplayMode::twoDays, inSaoPaulo(2018, 11, 4, 9),
         inSaoPaulo(2018, 11, 3, 0), inSaoPaulo(2018, 11, 4, 1), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QDateTime> days =
            CompletedCalendarLogic::days(c.mode, c.anchor, now, saoPauloCalendar);
        // An empty list has no first or last day to read, so a wrong size must end the test here.
        ASSERT_EQ(days.size(), c.count);
        EXPECT_EQ(days.first(), c.first);
        // Each day is compared as an exact instant, so a day's start must be its real first
        // moment: midnight as a rule, 01:00 on 4 November 2018.
        EXPECT_EQ(days.last(), c.last);
    }
    // The list mode has no window, and an empty result is how callers can tell.
    EXPECT_TRUE(
        CompletedCalendarLogic::days(CompletedTaskDisplayMode::list, now, now, saoPauloCalendar)
            .isEmpty());
}

TEST(CompletedCalendarLogicTest, ADayListsItsFinishedTasksAndUndatedOnesStandApart)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, inSaoPauloMarch2026(1, 8));
    // Status and completion time are passed separately so that a task can carry a completion time
    // without being finished. The change time is set by hand because the undated tasks are ordered
    // by it.
    const auto finished = [&records](const QString& title, std::optional<QDateTime> completedAt,
                                     const QString& status, const QDateTime& updatedAt) {
        IssueTask::Fields fields = records.taskFields(title);
        fields.statusRawValue = status;
        fields.completedAt = completedAt;
        fields.updatedAt = updatedAt;
        return records.task(fields);
    };
    const QString done = QStringLiteral("Concluidos");
    // This task and the one at midnight on the 11th lie one minute apart on either side of the
    // day's end, so a day includes its own first instant but not the next day's.
    IssueTask* lastMinute = finished(QStringLiteral("23:59"), inSaoPauloMarch2026(10, 23, 59), done,
                                     inSaoPauloMarch2026(10, 23, 59));
    IssueTask* morning = finished(QStringLiteral("manhã"), inSaoPauloMarch2026(10, 8), done,
                                  inSaoPauloMarch2026(10, 8));
    IssueTask* nextMidnight = finished(QStringLiteral("meia-noite"), inSaoPauloMarch2026(11, 0),
                                       done, inSaoPauloMarch2026(11, 0));
    // It has a completion time on the 10th but an open status, so it must appear in neither list.
    // No pointer is kept, as no expectation names it.
    finished(QStringLiteral("reaberta"), inSaoPauloMarch2026(10, 9), QStringLiteral("Hoje"),
             inSaoPauloMarch2026(10, 9));
    IssueTask* olderUndated =
        finished(QStringLiteral("sem data antiga"), std::nullopt, done, inSaoPauloMarch2026(2, 9));
    IssueTask* newerUndated =
        finished(QStringLiteral("sem data nova"), std::nullopt, done, inSaoPauloMarch2026(5, 9));
    const QList<IssueTask*> all = store.context().fetch<IssueTask>();

    // Noon is no task's completion time: whatever the hour passed in, it stands for its whole day.
    EXPECT_EQ(CompletedCalendarLogic::tasks(all, inSaoPauloMarch2026(10, 12), saoPauloCalendar),
              (QList<IssueTask*>{lastMinute, morning}));
    EXPECT_EQ(CompletedCalendarLogic::tasks(all, inSaoPauloMarch2026(11, 12), saoPauloCalendar),
              QList<IssueTask*>{nextMidnight});
    EXPECT_EQ(CompletedCalendarLogic::undated(all),
              (QList<IssueTask*>{newerUndated, olderUndated}));
}

} // namespace

// Which grid cell shows which event and task: the day rules at midnight boundaries, the hour
// cells and the rows above them, the month's labels, a task block's time and its selection.
#include "Calendar/Screen/CalendarPlacementRules.h"
#include "Model/Tasks/TaskCalendar.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;
namespace Rules = CalendarPlacementRules;

namespace placementrules {

// A time in December 2026 on São Paulo's clock. With the defaults, december(14) is the midnight
// that opens the 14th, the boundary most of these rules turn on.
QDateTime december(int day, int hour = 0, int minute = 0)
{
    return inSaoPaulo(2026, 12, day, hour, minute);
}

// The id doubles as the label the expectations compare. An empty start or end stands for an event
// that came without one.
CalendarEventSummary event(const char* id, std::optional<QDateTime> start,
                           std::optional<QDateTime> end, bool allDay = false)
{
    CalendarEventSummary e;
    e.id = QString::fromUtf8(id);
    e.start = start;
    e.end = end;
    e.isAllDay = allDay;
    return e;
}

// Keeps the order of the events, so comparing with a list checks sorting as well as membership.
QStringList ids(const Rules::Events& events)
{
    QStringList found;
    for (const auto& e : events)
        found.append(e.id);
    return found;
}

// The same for tasks, by title.
QStringList titles(const Rules::Tasks& tasks)
{
    QStringList found;
    for (const IssueTask* task : tasks)
        found.append(task->title());
    return found;
}

TEST(CalendarPlacementRulesTest, EventsSitOnTheDaysTheirSpanTouches)
{
    // An end is exclusive: an all-day event from the 14th to the 16th sits on the 14th and 15th.
    // Without an end it sits on its start day alone; with an end equal to its start, or with no
    // start, it sits nowhere. A timed event sits only on the day it starts, even if it runs past
    // midnight.
    const Rules::Events events = {
        event("midnight to midnight", december(14), december(15), true),
        event("two days", december(14), december(16), true),
        event("no end", december(14), std::nullopt, true),
        event("ends as it starts", december(14), december(14), true),
        event("crosses midnight", december(14, 23), december(15, 1)),
        event("no start", std::nullopt, december(15), true),
        event("Monday to Thursday", december(14), december(17), true),
    };
    const struct {
        int day;
        QStringList shown;
    } cases[] = {
        {14,
         {"midnight to midnight", "two days", "no end", "crosses midnight", "Monday to Thursday"}},
        {15, {"two days", "Monday to Thursday"}},
        {16, {"Monday to Thursday"}},
        {17, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        // The day is passed as 10:00 rather than midnight, to show that any time within it names
        // the whole day.
        EXPECT_EQ(ids(Rules::eventsForDay(events, december(c.day, 10), saoPauloCalendar)), c.shown);
    }
    // The overload with an hour leaves all-day events out and places a timed one by its start, so
    // 23:00 to 01:00 is found in hour 23.
    EXPECT_EQ(ids(Rules::eventsForDay(events, december(14), 23, saoPauloCalendar)),
              QStringList({"crosses midnight"}));
    // The row above the hours follows the same exclusive end: "midnight to midnight" is already
    // over on the 15th.
    EXPECT_EQ(ids(Rules::allDayEventsForDay(events, december(15), saoPauloCalendar)),
              QStringList({"two days", "Monday to Thursday"}));
}

TEST(CalendarPlacementRulesTest, TheDayViewMixesAllDayEventsIntoItsFirstRowByStart)
{
    // "late" is listed before "all day" although it starts later, so the first row's order below
    // can only come from sorting.
    const Rules::Events day = {
        event("late", december(14, 0, 30), december(14, 1)),
        event("all day", december(14), december(15), true),
        event("tie a", december(14, 9), december(14, 10)),
        event("tie b", december(14, 9), december(14, 9, 30)),
    };
    // The hours the view has rows for. The first one also takes the all-day events; here that is
    // hour 0.
    const QList<int> hours = {0, 1, 2, 9};
    EXPECT_EQ(ids(Rules::eventsForHour(day, 0, hours, saoPauloCalendar)),
              QStringList({"all day", "late"}));
    // "tie b" ends sooner but stays second: the end does not break a tie. Hour 9 is not the first
    // row, so "all day" is absent.
    EXPECT_EQ(ids(Rules::eventsForHour(day, 9, hours, saoPauloCalendar)),
              QStringList({"tie a", "tie b"}))
        << "equal starts keep their order";
    EXPECT_EQ(ids(Rules::eventsForHour(day, 0, {}, saoPauloCalendar)), QStringList({"late"}))
        << "no first row: no all-day event";
}

class CalendarTaskRulesTest : public ::testing::Test {
protected:
    // Builds a task from the records' usual fields and sets those the rules read. An empty day key
    // means no day, and zero seconds means no planned time or estimate.
    const IssueTask* task(const char* title, const QString& status, const QString& dayKey,
                          std::optional<QDateTime> at, std::optional<QDateTime> completedAt = {},
                          qint64 planned = 0, qint64 estimate = 0)
    {
        IssueTask::Fields fields = records.taskFields(QString::fromUtf8(title));
        fields.statusRawValue = status;
        fields.scheduledDayKey = dayKey;
        fields.scheduledAt = at;
        fields.completedAt = completedAt;
        fields.plannedDurationSeconds = planned;
        fields.originalEstimateSeconds = estimate;
        return records.task(fields);
    }

    // Declared before the records, which are built on it.
    TestSupport::TestStore store;
    // The records' own time is 1 December, away from the days under test.
    TestSupport::TestRecords records{store, december(1, 9)};
    // Raw status values as stored: the first marks a task still open, the second a completed one.
    const QString open = QStringLiteral("Inbox");
    const QString done = QStringLiteral("Concluidos");
};

TEST_F(CalendarTaskRulesTest, TasksSitOnTheirDayAndTimedOnesInTheirHour)
{
    // "nine b" comes before "nine a" to tell list order from time order. "done elsewhere" is
    // planned for the 20th but was completed on the 14th. "done, undated" has a finished status
    // without a completion time, so it sits nowhere despite its day key, and neither does a key
    // that is not a date.
    const Rules::Tasks tasks = {
        task("date-only", open, "2026-12-14", std::nullopt),
        task("nine b", open, QString(), december(14, 9, 30)),
        task("nine a", open, QString(), december(14, 9)),
        task("done elsewhere", done, "2026-12-20", std::nullopt, december(14, 9, 45)),
        task("done, undated", done, "2026-12-14", std::nullopt),
        task("bad key", open, "amanhã", std::nullopt),
    };
    // The whole-day rule keeps the list's order, so 09:30 comes before 09:00 here.
    EXPECT_EQ(titles(Rules::tasksForDay(tasks, december(14), saoPauloCalendar)),
              QStringList({"date-only", "nine b", "nine a", "done elsewhere"}));
    // The hour rule sorts by time: 09:00, 09:30, then the completion at 09:45.
    EXPECT_EQ(titles(Rules::tasksForDay(tasks, december(14), 9, saoPauloCalendar)),
              QStringList({"nine a", "nine b", "done elsewhere"}));
    EXPECT_EQ(titles(Rules::unscheduledTasksForDay(tasks, december(14), saoPauloCalendar)),
              QStringList({"date-only"}));
    // Without a day the rule covers the whole list, yet it still leaves out the unreadable key and
    // the completed tasks.
    EXPECT_EQ(titles(Rules::unscheduledTasks(tasks)), QStringList({"date-only"}));
    EXPECT_TRUE(Rules::tasksForDay(tasks, december(20), saoPauloCalendar).isEmpty())
        << "a completed task sits at its completion";
}

TEST_F(CalendarTaskRulesTest, ABlockReadsItsTimeAndKnowsWhenItIsSelected)
{
    // The end is the start plus the planned duration, or plus the estimate when nothing is
    // planned: 1800 seconds from 09:00 gives 09:30. With neither, only the start is written.
    const struct {
        const char* name;
        const IssueTask* task;
        const char* text;
    } cases[] = {
        {"planned", task("a", open, QString(), december(14, 9), {}, 3600), "09:00-10:00"},
        {"estimated", task("b", open, QString(), december(14, 9), {}, 0, 1800), "09:00-09:30"},
        {"neither", task("c", open, QString(), december(14, 9)), "09:00"},
        {"date-only", task("d", open, "2026-12-14", std::nullopt), "sem horário"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rules::taskTimeText(*c.task, saoPauloCalendar), c.text);
    }
    const IssueTask& first = *cases[0].task;
    EXPECT_TRUE(Rules::isCardSelected(first.stableID(), first));
    // Identifiers are compared exactly, so the same one in lower case selects nothing.
    EXPECT_FALSE(Rules::isCardSelected(first.stableID().toLower(), first));
    EXPECT_FALSE(Rules::isCardSelected(std::nullopt, first));
}

// placeWeek must agree with the single-day and single-hour rules in every cell, so a change to
// either side has to be made in both.
TEST_F(CalendarTaskRulesTest, TheWholeWeekIsPlacedAsTheDayAndHourRulesPlaceIt)
{
    // These cover the week's edges: "no end" falls on the last day, and "late" crosses midnight
    // but belongs to hour 23 of the 14th only.
    const Rules::Events events = {
        event("two days", december(14), december(16), true),
        event("late", december(14, 23), december(15, 1)),
        event("tie a", december(15, 9), december(15, 10)),
        event("early", december(15, 9, 0), december(15, 9, 10)),
        event("no start", std::nullopt, december(15), true),
        event("no end", december(19), std::nullopt, true),
    };
    // "done" has a day key outside the week but was completed on the 16th at 09:45, so it belongs
    // in that day's hour 9.
    const Rules::Tasks tasks = {
        task("date-only", open, "2026-12-14", std::nullopt),
        task("nine b", open, QString(), december(15, 9, 30)),
        task("nine a", open, QString(), december(15, 9)),
        task("done", done, "2026-12-20", std::nullopt, december(16, 9, 45)),
    };
    // Sunday the 13th to Saturday the 19th, so index d is day 13 + d.
    QList<QDateTime> days;
    for (int day = 13; day <= 19; ++day)
        days.append(december(day));
    const QList<Rules::WeekDay> week = Rules::placeWeek(events, tasks, days, saoPauloCalendar);
    // Stops the test on a wrong size, since the loop below indexes the week by day.
    ASSERT_EQ(week.size(), 7);
    for (qsizetype d = 0; d < days.size(); ++d) {
        SCOPED_TRACE(days[d].toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ids(week[d].allDay),
                  ids(Rules::allDayEventsForDay(events, days[d], saoPauloCalendar)));
        EXPECT_EQ(titles(week[d].unscheduled),
                  titles(Rules::unscheduledTasksForDay(tasks, days[d], saoPauloCalendar)));
        for (int hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE(hour);
            EXPECT_EQ(ids(week[d].events[hour]),
                      ids(Rules::eventsForDay(events, days[d], hour, saoPauloCalendar)));
            EXPECT_EQ(titles(week[d].tasks[hour]),
                      titles(Rules::tasksForDay(tasks, days[d], hour, saoPauloCalendar)));
        }
    }
    // Index 2 is the 15th. Fixed values here keep the comparison above from passing on empty cells
    // alone; "early" ends first but keeps its listed place.
    EXPECT_EQ(ids(week[2].events[9]), QStringList({"tie a", "early"}));
    // Tasks are sorted by time within the hour, unlike their order in the list.
    EXPECT_EQ(titles(week[2].tasks[9]), QStringList({"nine a", "nine b"}));
}

TEST(CalendarPlacementRulesTest, AMonthCellNamesItsMonthOnTheFirstCellAndOnEveryFirst)
{
    const QList<QDateTime> days = {december(15), december(31), inSaoPaulo(2027, 1, 1, 0),
                                   inSaoPaulo(2027, 1, 2, 0)};
    // Matches days by index: the 15th is named as the first cell, 1 January as the first of a
    // month, and the other two are neither.
    const bool expected[] = {true, false, true, false};
    for (qsizetype i = 0; i < days.size(); ++i)
        EXPECT_EQ(Rules::shouldShowMonth(days, days[i], saoPauloCalendar), expected[i]) << i;
    // With no cells there is no label, even for a first of the month.
    EXPECT_FALSE(Rules::shouldShowMonth({}, december(1), saoPauloCalendar));
}

} // namespace placementrules

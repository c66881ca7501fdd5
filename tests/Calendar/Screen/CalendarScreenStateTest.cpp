// The calendar screen's period and filter: the week from the calendar's first weekday, the
// rolling month from the selected day, which dates each mode shows, the stored mode, and the
// calendar filter with its names.
#include "Calendar/Screen/CalendarScreenState.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;

namespace screenstate {

// Builds an event of thirty minutes (1800 seconds). The calendar name is passed on as given, with
// its blanks, because trimming is part of what the filter test checks.
CalendarEventSummary inCalendar(const char* id, const char* calendar, const QDateTime& start)
{
    CalendarEventSummary event;
    event.id = QString::fromUtf8(id);
    event.calendarName = QString::fromUtf8(calendar);
    event.start = start;
    event.end = start.addSecs(1800);
    return event;
}

// Gives each test empty in-memory defaults, so a new state starts in the default mode, and a store
// for the tasks. The store is declared before the records that are built on it.
class CalendarScreenStateTest : public ::testing::Test {
protected:
    // A day key without a start makes a date-only task; an empty key with a start makes a timed
    // one.
    const IssueTask* task(const char* title, const QString& dayKey,
                          const std::optional<QDateTime>& start = std::nullopt)
    {
        IssueTask::Fields fields = records.taskFields(QString::fromUtf8(title));
        fields.scheduledDayKey = dayKey;
        fields.scheduledAt = start;
        return records.task(fields);
    }

    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, inSaoPaulo(2026, 12, 1, 9)};
};

TEST_F(CalendarScreenStateTest, TheWeekFollowsTheFirstWeekdayAndTheMonthRollsFromTheDay)
{
    const TaskCalendar mondays(TestSupport::saoPaulo, Qt::Monday);
    // December 13, 2026 is a Sunday. With Sunday weeks it opens the week that holds Wednesday the
    // 16th; with Monday weeks it closes the week that began on the 7th. The rows hold references,
    // so both calendars must outlive the table.
    const struct {
        const char* name;
        const TaskCalendar& calendar;
        QDateTime selected;
        QDateTime firstOfWeek;
    } weeks[] = {
        {"Sunday weeks", saoPauloCalendar, inSaoPaulo(2026, 12, 16, 15),
         inSaoPaulo(2026, 12, 13, 0)},
        {"Monday weeks", mondays, inSaoPaulo(2026, 12, 13, 15), inSaoPaulo(2026, 12, 7, 0)},
    };
    for (const auto& c : weeks) {
        SCOPED_TRACE(c.name);
        const CalendarScreenState state(*defaults, c.calendar, c.selected);
        const QList<QDateTime> days = state.daysInSelectedWeek();
        ASSERT_EQ(days.size(), 7);
        // The selected times are at 15:00, but the days of the week are given as midnights.
        EXPECT_EQ(days.first(), c.firstOfWeek);
        EXPECT_EQ(days.last(), c.firstOfWeek.addDays(6));
    }
    // The period ends the day before the same date of the next month, cut to that month's length.
    // January 31, 2027 plus a month is February 28, so the last day is the 27th; in the leap year
    // 2028 it is February 29, so the last day is the 28th. From March 15 it runs to April 14.
    const struct {
        QDateTime selected;
        QDateTime last;
    } months[] = {
        {inSaoPaulo(2027, 1, 31, 10), inSaoPaulo(2027, 2, 27, 0)},
        {inSaoPaulo(2028, 1, 31, 10), inSaoPaulo(2028, 2, 28, 0)},
        {inSaoPaulo(2026, 3, 15, 10), inSaoPaulo(2026, 4, 14, 0)},
    };
    for (const auto& c : months) {
        SCOPED_TRACE(c.selected.toString(Qt::ISODate).toStdString());
        const QList<QDateTime> days =
            CalendarScreenState(*defaults, saoPauloCalendar, c.selected).monthDays();
        // The first day is the selected day itself at midnight, not the first of its month.
        EXPECT_EQ(days.first(), inSaoPaulo(c.selected.date().year(), c.selected.date().month(),
                                           c.selected.date().day(), 0));
        EXPECT_EQ(days.last(), c.last);
    }
}

TEST_F(CalendarScreenStateTest, EachModeShowsItsDatesAndTheModeIsStored)
{
    CalendarScreenState state(*defaults, saoPauloCalendar, inSaoPaulo(2026, 12, 16, 15));
    EXPECT_EQ(state.displayMode(), CalendarDisplayMode::week);
    // From Wednesday, December 16, the week covers the 13th to the 19th, and the month runs to
    // January 15. So Saturday the 19th is in the week, Monday the 21st only in the month, and
    // January 16 falls one day after every period.
    const struct {
        CalendarDisplayMode mode;
        bool sameDay, laterThisWeek, nextWeek, nextMonth;
    } cases[] = {
        {CalendarDisplayMode::day, true, false, false, false},
        {CalendarDisplayMode::week, true, true, false, false},
        {CalendarDisplayMode::month, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.mode).toStdString());
        state.setDisplayMode(c.mode);
        // The setter writes the raw value to the defaults at once, with no separate save step.
        EXPECT_EQ(defaults->stringValue("calendar.displayMode"), rawValue(c.mode));
        // The selection is at 15:00 and this date at 23:00: day mode compares days, not instants.
        EXPECT_EQ(state.isVisibleDate(inSaoPaulo(2026, 12, 16, 23)), c.sameDay);
        EXPECT_EQ(state.isVisibleDate(inSaoPaulo(2026, 12, 19, 8)), c.laterThisWeek);
        EXPECT_EQ(state.isVisibleDate(inSaoPaulo(2026, 12, 21, 8)), c.nextWeek);
        EXPECT_EQ(state.isVisibleDate(inSaoPaulo(2027, 1, 16, 8)), c.nextMonth);
    }
}

TEST_F(CalendarScreenStateTest, TheFilterNarrowsTheEventsAndADeadFilterIsDropped)
{
    CalendarScreenState state(*defaults, saoPauloCalendar, inSaoPaulo(2026, 12, 16, 15));
    const QDateTime at = inSaoPaulo(2026, 12, 16, 9);
    const CalendarScreenState::Events events = {
        inCalendar("a", "Trabalho", at), inCalendar("b", " casa ", at), inCalendar("c", "", at),
        inCalendar("d", "Trabalho", at)};
    // Names are trimmed, the empty one is left out and the repeated "Trabalho" appears once.
    // "casa" comes before "Trabalho", so the sort ignores case.
    EXPECT_EQ(state.calendarNames(events), QStringList({"casa", "Trabalho"}));
    state.setSelectedCalendarName(QStringLiteral("Trabalho"));
    EXPECT_EQ(state.filteredEvents(events).size(), 2);
    // All four events lie on this day, so a result of two shows that the day's list goes through
    // the filter as well.
    EXPECT_EQ(state.eventsForDay(events, at).size(), 2);
    // The filter stays as long as some event still carries its name.
    state.resetMissingCalendarFilter(events);
    EXPECT_EQ(state.selectedCalendarName(), "Trabalho");
    // No event here is from "Trabalho". Keeping that filter would leave an empty screen, so it
    // goes back to none, and the check below sees all four events again, the one without a
    // calendar name included.
    state.resetMissingCalendarFilter({inCalendar("b", " casa ", at)});
    EXPECT_EQ(state.selectedCalendarName(), std::nullopt);
    EXPECT_EQ(state.filteredEvents(events).size(), 4);
}

TEST_F(CalendarScreenStateTest, OnlyTasksOfTheShownPeriodAreVisible)
{
    // The state below stays in its default week mode, December 13 to 19. That takes in Wednesday
    // and Saturday, leaves out Monday the 21st, and a task with no date belongs to no period.
    const CalendarScreenState::Tasks tasks = {task("quarta", "2026-12-16"),
                                              task("sábado", "2026-12-19"),
                                              task("segunda", "2026-12-21"), task("sem data", "")};
    CalendarScreenState state(*defaults, saoPauloCalendar, inSaoPaulo(2026, 12, 16, 15));
    QStringList visible;
    for (const IssueTask* t : state.visibleTasks(CalendarTaskDays(tasks, saoPauloCalendar)))
        visible.append(t->title());
    EXPECT_EQ(visible, QStringList({"quarta", "sábado"}));
    // This asks about a given day, whatever period is shown: the 21st is outside the week, and its
    // task is still found.
    EXPECT_EQ(state.tasksForDay(tasks, inSaoPaulo(2026, 12, 21, 0)).size(), 1);
}

TEST_F(CalendarScreenStateTest, TheWeeksEdgesHoldTheirFirstInstantAndNotTheNextWeeks)
{
    // The day key is left empty, so the start alone places the task.
    const auto at = [&](const char* title, const QDateTime& start) {
        return task(title, {}, start);
    };
    // Given in no order of time: the week keeps the order the tasks came in.
    const CalendarScreenState::Tasks tasks = {
        at("último instante", inSaoPaulo(2026, 12, 20, 0).addMSecs(-1)),
        at("semana anterior", inSaoPaulo(2026, 12, 13, 0).addMSecs(-1)),
        at("próxima semana", inSaoPaulo(2026, 12, 20, 0)),
        at("primeiro instante", inSaoPaulo(2026, 12, 13, 0)),
        at("em UTC", QDateTime(QDate(2026, 12, 20), QTime(2, 59, 59), Qt::UTC))};
    // The week runs from midnight of the 13th up to, but not including, midnight of the 20th, in
    // São Paulo time. The UTC task carries the date of the 20th, but 02:59:59 UTC is 23:59:59 on
    // the 19th there, so it belongs to this week.
    CalendarScreenState state(*defaults, saoPauloCalendar, inSaoPaulo(2026, 12, 16, 15));
    state.setDisplayMode(CalendarDisplayMode::week);
    // Built once from the tasks and the calendar and then used for both modes and three selected
    // dates, so it depends on neither the mode nor the selection.
    const CalendarTaskDays days(tasks, saoPauloCalendar);
    QStringList visible;
    for (const IssueTask* t : state.visibleTasks(days))
        visible.append(t->title());
    EXPECT_EQ(visible, QStringList({"último instante", "primeiro instante", "em UTC"}));

    state.setSelectedDate(inSaoPaulo(2026, 12, 20, 0));
    state.setDisplayMode(CalendarDisplayMode::day);
    visible.clear();
    for (const IssueTask* t : state.visibleTasks(days))
        visible.append(t->title());
    // The task given in UTC stays out here too, although its own date reads the 20th: days are
    // those of the calendar's time zone.
    EXPECT_EQ(visible, QStringList({"próxima semana"}));
    EXPECT_TRUE(state.hasVisibleTasks(days));
    state.setSelectedDate(inSaoPaulo(2026, 12, 21, 12));
    EXPECT_FALSE(state.hasVisibleTasks(days));
}

} // namespace screenstate

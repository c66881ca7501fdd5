/*
 * Turns a selected date, a display mode and an optional calendar name into the days, events and
 * tasks to show. Nothing derived is stored: each query works from the current values, so there is
 * nothing to refresh after a change. The mode picks a list of days, that list is folded into one
 * span of instants, and date checks and task lookups both go through that span. Events and the
 * calendar filter take a separate path and compare trimmed names. The setters store first and then
 * emit, so a listener that reads back gets the new value.
 */
#include "Calendar/Screen/CalendarScreenState.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/DateRanges/CalendarDays.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QCollator>
#include <algorithm>

CalendarScreenState::CalendarScreenState(Platform::UserDefaults& defaults,
                                         const TaskCalendar& calendar, const QDateTime& now,
                                         QObject* parent)
    : QObject(parent), m_defaults(defaults), m_calendar(calendar), m_selectedDate(now)
{
}

void CalendarScreenState::setSelectedDate(const QDateTime& date)
{
    m_selectedDate = date;
    // Emitted even when the date is the same, so a listener that sets the date from here must
    // compare first or it recurses.
    emit changed();
}

CalendarDisplayMode CalendarScreenState::displayMode() const
{
    // Read from the defaults on every call, so a value written there by other code counts at the
    // next query.
    return CalendarDisplayModes::stored(m_defaults.stringValue(CalendarDisplayModes::defaultsKey));
}

void CalendarScreenState::setDisplayMode(CalendarDisplayMode mode)
{
    m_defaults.setString(CalendarDisplayModes::defaultsKey, rawValue(mode));
    emit changed();
}

void CalendarScreenState::setSelectedCalendarName(const std::optional<QString>& name)
{
    m_calendarName = name;
    emit changed();
}

void CalendarScreenState::resetMissingCalendarFilter(const Events& events)
{
    if (!m_calendarName)
        return;
    // Only the event's name is trimmed, so the filter must already be a trimmed name, as
    // calendarNames() gives them. An empty event list finds nothing and drops the filter too.
    const bool found = std::any_of(events.begin(), events.end(), [&](const auto& event) {
        return event.calendarName.trimmed() == *m_calendarName;
    });
    if (!found)
        setSelectedCalendarName(std::nullopt);
}

QList<QDateTime> CalendarScreenState::daysInSelectedWeek() const
{
    const auto week = m_calendar.week(m_selectedDate);
    if (!week)
        return {m_selectedDate};
    // Steps by calendar date, not by 24 hours, so a day of 23 or 25 hours at a clock change cannot
    // shift the days after it.
    const QDate first = CalendarDays::dateIn(week->start, m_calendar);
    QList<QDateTime> days;
    for (int i = 0; i < 7; ++i)
        days.append(CalendarDays::startOf(first.addDays(i), m_calendar));
    return days;
}

QList<QDateTime> CalendarScreenState::monthDays() const
{
    return RollingCalendarLogic::forwardMonthDays(m_selectedDate, m_calendar);
}

TaskCalendar::Day CalendarScreenState::visibleSpan() const
{
    QList<QDateTime> days;
    switch (displayMode()) {
    case CalendarDisplayMode::day:
        days = {m_selectedDate};
        break;
    case CalendarDisplayMode::week:
        days = daysInSelectedWeek();
        break;
    case CalendarDisplayMode::month:
        days = monthDays();
        break;
    }
    // front() and back() below need at least one day.
    if (days.isEmpty())
        return {};
    // The days follow one another: from the first instant of the first to the end of the last.
    TaskCalendar::Day span = m_calendar.dayContaining(days.front());
    // For a week from the 3rd to the 9th, the start stays that of the 3rd and the end becomes that
    // of the 9th.
    span.endMs = m_calendar.dayContaining(days.back()).endMs;
    return span;
}

bool CalendarScreenState::isVisibleDate(const QDateTime& date) const
{
    return visibleSpan().contains(date);
}

CalendarScreenState::Events CalendarScreenState::filteredEvents(const Events& events) const
{
    if (!m_calendarName)
        return events;
    Events found;
    for (const CalendarEventSummary& event : events)
        if (event.calendarName.trimmed() == *m_calendarName)
            found.append(event);
    return found;
}

QStringList CalendarScreenState::calendarNames(const Events& events) const
{
    QStringList names;
    for (const CalendarEventSummary& event : events) {
        const QString name = event.calendarName.trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in case both stay in the list and compare equal here, so their mutual
    // order is not fixed.
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}

CalendarScreenState::Tasks CalendarScreenState::visibleTasks(const CalendarTaskDays& tasks) const
{
    return tasks.within(visibleSpan());
}

bool CalendarScreenState::hasVisibleTasks(const CalendarTaskDays& tasks) const
{
    return tasks.anyWithin(visibleSpan());
}

CalendarScreenState::Events CalendarScreenState::eventsForDay(const Events& events,
                                                              const QDateTime& day) const
{
    // The calendar filter applies to events only; tasksForDay() passes its tasks on unfiltered.
    return CalendarPlacementRules::eventsForDay(filteredEvents(events), day, m_calendar);
}

CalendarScreenState::Tasks CalendarScreenState::tasksForDay(const Tasks& tasks,
                                                            const QDateTime& day) const
{
    return CalendarPlacementRules::tasksForDay(tasks, day, m_calendar);
}

#include "moc_CalendarScreenState.cpp"

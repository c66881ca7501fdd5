// What the calendar screen shows of the loaded events and the host's tasks: the selected
// date's day, week (from the calendar's first weekday) or rolling month from that day, the
// stored display mode, and the calendar filter, which a load that leaves its calendar
// without events drops. Moving or switching never loads; it only filters.
#pragma once

#include "Calendar/Screen/CalendarDisplayMode.h"
#include "Calendar/Screen/CalendarPlacementRules.h"
#include "Calendar/Screen/CalendarTaskDays.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QObject>

namespace Platform {
class UserDefaults;
}

class CalendarScreenState : public QObject {
    Q_OBJECT
public:
    using Events = CalendarPlacementRules::Events;
    using Tasks = CalendarPlacementRules::Tasks;

    CalendarScreenState(Platform::UserDefaults& defaults, const TaskCalendar& calendar,
                        const QDateTime& now, QObject* parent = nullptr);

    const QDateTime& selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime& date);
    CalendarDisplayMode displayMode() const;
    void setDisplayMode(CalendarDisplayMode mode);
    const std::optional<QString>& selectedCalendarName() const { return m_calendarName; }
    void setSelectedCalendarName(const std::optional<QString>& name);
    // After a load: a filter whose calendar has no event left is dropped.
    void resetMissingCalendarFilter(const Events& events);

    // The seven days of the selected date's week.
    QList<QDateTime> daysInSelectedWeek() const;
    // Every day from the selected one up to the same day a month later, not included.
    QList<QDateTime> monthDays() const;
    bool isVisibleDate(const QDateTime& date) const;

    // A calendar's events by its trimmed name, as the filter bar names it.
    Events filteredEvents(const Events& events) const;
    // The loaded events' calendars, trimmed, once each, in the user's collation.
    QStringList calendarNames(const Events& events) const;
    Tasks visibleTasks(const CalendarTaskDays& tasks) const;
    bool hasVisibleTasks(const CalendarTaskDays& tasks) const;
    Events eventsForDay(const Events& events, const QDateTime& day) const;
    Tasks tasksForDay(const Tasks& tasks, const QDateTime& day) const;

signals:
    void changed();

private:
    // The shown days of the display mode as one span of instants.
    TaskCalendar::Day visibleSpan() const;

    Platform::UserDefaults& m_defaults;
    TaskCalendar m_calendar;
    QDateTime m_selectedDate;
    std::optional<QString> m_calendarName;
};

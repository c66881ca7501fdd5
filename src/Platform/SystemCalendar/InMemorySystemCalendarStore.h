// A calendar store held in memory, for logic that is tested without the desktop's services:
// its calendars and events are set directly, events in the store's own order (a repeating
// event is set as its occurrences), while no call of the store runs. Saving tells the
// listener; events set directly do not.
#pragma once

#include "Platform/SystemCalendar/SystemCalendarStore.h"

class InMemorySystemCalendarStore final : public SystemCalendarStore {
public:
    QList<SystemCalendarInfo> calendarList;
    std::optional<QString> defaultCalendar;
    QList<SystemCalendarEvent> storedEvents;
    // When set, every save fails with this message.
    std::optional<QString> saveFailure;

    QList<SystemCalendarInfo> calendars() override { return calendarList; }
    std::optional<QString> defaultCalendarIdentifier() override { return defaultCalendar; }
    QList<SystemCalendarEvent> events(const QDateTime& from, const QDateTime& to,
                                      const std::optional<QStringList>& calendars) override;
    std::optional<SystemCalendarEvent> event(const QString& identifier) override;
    std::optional<QString> save(SystemCalendarEvent& event) override;

private:
    int m_created = 0;
};

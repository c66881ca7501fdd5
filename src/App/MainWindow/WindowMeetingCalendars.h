// What a window's timelines write meetings with and show: the desktop's calendar and the
// connected Google and Microsoft calendars, reached through the process's connected services.
// The desktop's calendar store lives on its worker's thread, made and closed with the window;
// what the window asks of it while it is made waits until `begin()`, once its first frame is
// painted (the store loads the calendar services' module and connects to them on its first
// call). The connected calendars' destinations, read from the keychain's stored tokens, are first
// read then too. An isolated window makes none, so it offers no calendar.
#pragma once

#include "Tasks/Planning/CalendarDayEvents.h"

#include <QFuture>
#include <memory>

class ConnectedMeetingCalendars;
class ConnectedServices;
class SystemCalendarClient;
class FeedCalendarDaySource;
class SystemCalendarWorker;
struct ProcessFlags;
class QDateTime;
class QObject;

class WindowMeetingCalendars {
public:
    WindowMeetingCalendars(ConnectedServices& services, const ProcessFlags& flags);
    ~WindowMeetingCalendars();

    // Starts the desktop calendar's worker on what was asked of it so far, and the first read of
    // the destinations.
    void begin();

    ConnectedMeetingCalendars& calendars() { return *m_calendars; }
    // What the Today timeline and the upcoming planner show of these calendars.
    const FeedCalendarDaySource& days() const { return *m_days; }
    // What the calendar screen shows of the desktop's calendar.
    SystemCalendarClient& desktopCalendar() { return *m_systemCalendar; }
    // Today's events of these calendars, read afresh for the day organisation.
    QFuture<CalendarDayEvents> todayForPlanning(const QDateTime& now, QObject* context);

private:
    std::unique_ptr<SystemCalendarWorker> m_desktop;
    std::unique_ptr<SystemCalendarClient> m_systemCalendar;
    std::unique_ptr<ConnectedMeetingCalendars> m_calendars;
    std::unique_ptr<FeedCalendarDaySource> m_days;
};

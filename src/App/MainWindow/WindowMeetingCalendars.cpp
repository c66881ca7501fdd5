/*
 * Wires up a window's calendars as a chain: a worker for the desktop calendar, a client over it,
 * the connected calendars that take this client, and a day source over their feed. Construction
 * asks the worker to wait, and `begin()` sets it going and starts the first reload.
 */
#include "App/MainWindow/WindowMeetingCalendars.h"

#include "App/MainWindow/PlanningCalendarRead.h"
#include "Calendar/Meetings/ConnectedMeetingCalendars.h"
#include "Calendar/Meetings/FeedCalendarDaySource.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Platform/SystemCalendar/EvolutionCalendarModule.h"
#include "Platform/SystemCalendar/SystemCalendarWorker.h"

// Members are initialised in the header's order, and each step uses earlier ones: the client
// dereferences `m_desktop`, and the day source needs both the calendars' feed and the client.
// Reordering the members would dereference null pointers. Destruction runs in reverse, so users go
// before what they use.
WindowMeetingCalendars::WindowMeetingCalendars(ConnectedServices& services,
                                               const ProcessFlags& flags)
    : m_desktop(std::make_unique<SystemCalendarWorker>(std::make_unique<EvolutionCalendarModule>(),
                                                       SystemCalendarWorker::Start::whenBegun)),
      m_systemCalendar(std::make_unique<SystemCalendarClient>(
          *m_desktop, services.desktopCalendar(), services.defaults(), flags)),
      m_calendars(std::make_unique<ConnectedMeetingCalendars>(
          ConnectedMeetingCalendars::Services{services.credentials(),
                                              services.transport(),
                                              services.google(),
                                              services.microsoft(),
                                              CalendarClient::defaultApiBase(),
                                              {},
                                              m_systemCalendar.get(),
                                              flags})),
      m_days(std::make_unique<FeedCalendarDaySource>(m_calendars->feed(), m_systemCalendar.get(),
                                                     services.clock()))
{
}

// Defined here because `unique_ptr` needs complete types to delete, and the header only declares
// them.
WindowMeetingCalendars::~WindowMeetingCalendars() = default;

void WindowMeetingCalendars::begin()
{
    m_desktop->begin();
    (void)m_calendars->reload();
}

QFuture<CalendarDayEvents> WindowMeetingCalendars::todayForPlanning(const QDateTime& now,
                                                                    QObject* context)
{
    return PlanningCalendarRead::today(m_systemCalendar.get(), m_calendars->feed(), now, context);
}

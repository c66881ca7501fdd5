// What a window's timelines write meetings with and show: the desktop's calendar and the
// connected Google and Microsoft calendars, with the calendar store, keyring worker, HTTP
// transport and browser they need, made once per window. An isolated window makes none, so it
// offers no calendar.
#pragma once

#include <memory>

class ConnectedAppCredentials;
class ConnectedMeetingCalendars;
class DesktopCalendarConnection;
class EventKitClient;
class FeedCalendarDaySource;
class SystemCalendarStore;
struct ProcessFlags;
namespace Platform {
class Clock;
class NetworkHttpTransport;
class WebAuthBrowser;
} // namespace Platform

class WindowMeetingCalendars {
public:
    WindowMeetingCalendars(const Platform::Clock& clock, const ProcessFlags& flags);
    ~WindowMeetingCalendars();

    ConnectedMeetingCalendars& calendars() { return *m_calendars; }
    // What the Today timeline and the upcoming planner show of these calendars.
    const FeedCalendarDaySource& days() const { return *m_days; }

private:
    std::unique_ptr<Platform::NetworkHttpTransport> m_transport;
    std::unique_ptr<Platform::WebAuthBrowser> m_browser;
    std::unique_ptr<ConnectedAppCredentials> m_credentials;
    std::unique_ptr<SystemCalendarStore> m_store;
    std::unique_ptr<DesktopCalendarConnection> m_connection;
    std::unique_ptr<EventKitClient> m_apple;
    std::unique_ptr<ConnectedMeetingCalendars> m_calendars;
    std::unique_ptr<FeedCalendarDaySource> m_days;
};

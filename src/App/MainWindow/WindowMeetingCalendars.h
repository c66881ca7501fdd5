// What a window's timeline writes meetings with: the connected Google and Microsoft calendars,
// with the keyring worker, HTTP transport and browser their account services need, made once
// per window. An isolated window makes none, so it offers no calendar.
#pragma once

#include <memory>

class ConnectedAppCredentials;
class ConnectedMeetingCalendars;
namespace Platform {
class Clock;
class NetworkHttpTransport;
class WebAuthBrowser;
} // namespace Platform

class WindowMeetingCalendars {
public:
    explicit WindowMeetingCalendars(const Platform::Clock& clock);
    ~WindowMeetingCalendars();

    ConnectedMeetingCalendars& calendars() { return *m_calendars; }

private:
    std::unique_ptr<Platform::NetworkHttpTransport> m_transport;
    std::unique_ptr<Platform::WebAuthBrowser> m_browser;
    std::unique_ptr<ConnectedAppCredentials> m_credentials;
    std::unique_ptr<ConnectedMeetingCalendars> m_calendars;
};

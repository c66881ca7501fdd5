#include "App/MainWindow/WindowMeetingCalendars.h"

#include "Calendar/Meetings/ConnectedMeetingCalendars.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/WebAuth/DesktopWebAuthBrowser.h"

WindowMeetingCalendars::WindowMeetingCalendars(const Platform::Clock& clock)
    : m_transport(std::make_unique<Platform::NetworkHttpTransport>()),
      m_browser(std::make_unique<Platform::DesktopWebAuthBrowser>()),
      m_credentials(std::make_unique<ConnectedAppCredentials>(
          Platform::Keychain::standard(), Platform::UserDefaults::standard(), clock)),
      m_calendars(std::make_unique<ConnectedMeetingCalendars>(ConnectedMeetingCalendars::Services{
          *m_credentials, *m_transport, *m_browser, Platform::UserDefaults::standard(), clock}))
{
}

// The calendars go before the services they use.
WindowMeetingCalendars::~WindowMeetingCalendars()
{
    m_calendars.reset();
}

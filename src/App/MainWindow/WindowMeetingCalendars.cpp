#include "App/MainWindow/WindowMeetingCalendars.h"

#include "Calendar/Apple/EventKitClient.h"
#include "Calendar/Meetings/ConnectedMeetingCalendars.h"
#include "Calendar/Meetings/FeedCalendarDaySource.h"
#include "Integrations/ConnectedApps/SessionBusCalendarConnection.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/SystemCalendar/EvolutionCalendarStore.h"
#include "Platform/WebAuth/DesktopWebAuthBrowser.h"

WindowMeetingCalendars::WindowMeetingCalendars(const Platform::Clock& clock,
                                               const ProcessFlags& flags)
    : m_transport(std::make_unique<Platform::NetworkHttpTransport>()),
      m_browser(std::make_unique<Platform::DesktopWebAuthBrowser>()),
      m_credentials(std::make_unique<ConnectedAppCredentials>(
          Platform::Keychain::standard(), Platform::UserDefaults::standard(), clock)),
      m_store(std::make_unique<EvolutionCalendarStore>()),
      m_connection(
          std::make_unique<SessionBusCalendarConnection>(Platform::UserDefaults::standard())),
      m_apple(std::make_unique<EventKitClient>(*m_store, *m_connection,
                                               Platform::UserDefaults::standard(), flags)),
      m_calendars(std::make_unique<ConnectedMeetingCalendars>(
          ConnectedMeetingCalendars::Services{*m_credentials,
                                              *m_transport,
                                              *m_browser,
                                              Platform::UserDefaults::standard(),
                                              clock,
                                              {},
                                              CalendarClient::defaultApiBase(),
                                              {},
                                              m_apple.get(),
                                              flags})),
      m_days(std::make_unique<FeedCalendarDaySource>(m_calendars->feed(), m_apple.get(), clock))
{
}

// The calendars go before the services they use.
WindowMeetingCalendars::~WindowMeetingCalendars()
{
    m_days.reset();
    m_calendars.reset();
}

#include "Integrations/Services/ConnectedServices.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionFactory.h"
#include "Integrations/ConnectedApps/SessionBusCalendarConnection.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleDataCache.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/WebAuth/DesktopWebAuthBrowser.h"
#include "Timeline/CalendarEventSummary.h"

namespace {

template <class Interface, class Default, class... Args>
Interface& givenOrOwn(Interface* given, std::unique_ptr<Interface>& own, Args&... args)
{
    if (given)
        return *given;
    own = std::make_unique<Default>(args...);
    return *own;
}

} // namespace

ConnectedServices::ConnectedServices(Parts parts)
    : m_defaults(parts.defaults), m_clock(parts.clock), m_readsProcessKeychain(!parts.keychain),
      m_connections(std::make_unique<ConnectedAppLifecycle>()),
      m_calendarEvents(std::make_unique<GoogleDataCache<CalendarEventSummary>>()),
      m_browser(givenOrOwn<Platform::WebAuthBrowser, Platform::DesktopWebAuthBrowser>(
          parts.browser, m_ownBrowser)),
      m_desktopCalendar(givenOrOwn<DesktopCalendarConnection, SessionBusCalendarConnection>(
          parts.desktopCalendar, m_ownDesktopCalendar, parts.defaults, *m_connections)),
      m_transport(std::make_unique<Platform::NetworkHttpTransport>()),
      m_credentials(std::make_unique<ConnectedAppCredentials>(
          parts.keychain ? *parts.keychain : Platform::Keychain::standard(), m_defaults, m_clock,
          *m_connections)),
      m_google(std::make_unique<GoogleAuth>(GoogleAuth::Services{
          *m_transport, m_browser, *m_credentials, m_defaults, m_clock, parts.googleEndpoints})),
      m_microsoft(std::make_unique<MicrosoftAuth>(MicrosoftAuth::Services{
          *m_transport, m_browser, *m_credentials, m_defaults, m_clock, parts.microsoftEndpoints})),
      // Isolated, the imported tasks read nothing, unless the caller chose the keyring (a
      // test's, with its own providers).
      m_externalTasks(std::make_unique<ExternalTaskServices>(ExternalTaskServices::Parts{
          *m_credentials, *m_transport, m_browser, m_defaults, m_clock,
          ProcessFlags::current().isIsolated() && m_readsProcessKeychain, parts.externalTasks}))
{
    m_accountSession =
        parts.liveAccountSession
            ? AccountSessionFactory::makeLive(
                  {parts.keychain ? *parts.keychain : Platform::Keychain::standard(), *m_transport,
                   m_browser, m_clock, parts.timers ? *parts.timers : Platform::Timers::system(),
                   parts.forumBackend, parts.accountFolder, !parts.accountSessionWaitsForTheWindow})
            : AccountSessionFactory::makeAutomationIsolated(parts.arguments, m_clock);
    if (parts.accountSessionWaitsForTheWindow && m_accountSession->isAvailable())
        startAccountSession();
    // The web sign-in is offered a URL first; it takes only its own, once.
    m_callbacks.addFirst([&session = *m_accountSession](const QUrl& url) {
        return !session.receiveCallback(url).has_value();
    });
    m_callbacks.add([&coordinator = m_externalTasks->coordinator()](const QUrl& url) {
        return coordinator.offerCallback(url);
    });
}

// The account session and the sign-ins go first, then the worker, then the transport they use.
ConnectedServices::~ConnectedServices() = default;

void ConnectedServices::startAccountSession() const
{
    m_accountSession->start();
}

Platform::HttpTransport& ConnectedServices::transport() const
{
    return *m_transport;
}

// What every screen reaches the connected services through, made once for the process: one
// HTTP transport, the credentials' worker on the keyring, the Google and Microsoft browser
// sign-ins, the browser they open, the desktop calendar, the Jira and Asana tasks, the receivers
// of the URLs the desktop hands over on the application's schemes, and the account session
// once there is one. The screens take them from here and make none of their own. Main thread only;
// it outlives every window.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskServices.h"
#include "Integrations/Google/GoogleConfig.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Integrations/OAuth/AppSchemeCallbackDispatch.h"

#include <memory>

class AccountSessionController;
class ConnectedAppCredentials;
class DesktopCalendarConnection;
class GoogleAuth;
class MicrosoftAuth;
namespace Platform {
class Clock;
class HttpTransport;
class Keychain;
class NetworkHttpTransport;
class UserDefaults;
class WebAuthBrowser;
} // namespace Platform

class ConnectedServices {
public:
    struct Parts {
        Platform::UserDefaults& defaults;
        // Stamps the connection dates.
        const Platform::Clock& clock;
        // None: the process's keyring.
        Platform::Keychain* keychain = nullptr;
        // None: the user's own browser.
        Platform::WebAuthBrowser* browser = nullptr;
        // None: the calendar on the session bus.
        DesktopCalendarConnection* desktopCalendar = nullptr;
        GoogleEndpoints googleEndpoints{};
        MicrosoftEndpoints microsoftEndpoints{};
        ExternalTaskServices::Options externalTasks{};
    };

    explicit ConnectedServices(Parts parts);
    ~ConnectedServices();
    ConnectedServices(const ConnectedServices&) = delete;
    ConnectedServices& operator=(const ConnectedServices&) = delete;

    Platform::HttpTransport& transport() const;
    ConnectedAppCredentials& credentials() const { return *m_credentials; }
    GoogleAuth& google() const { return *m_google; }
    MicrosoftAuth& microsoft() const { return *m_microsoft; }
    Platform::WebAuthBrowser& browser() const { return m_browser; }
    DesktopCalendarConnection& desktopCalendar() const { return m_desktopCalendar; }
    Platform::UserDefaults& defaults() const { return m_defaults; }
    ExternalTaskServices& externalTasks() const { return *m_externalTasks; }
    // The web sign-in is asked first, then the Jira or Asana consent.
    AppSchemeCallbackDispatch& callbacks() { return m_callbacks; }
    const Platform::Clock& clock() const { return m_clock; }
    // False when the caller chose the keyring, and with it which accounts there are.
    bool readsProcessKeychain() const { return m_readsProcessKeychain; }
    // Null until the account session exists.
    AccountSessionController* accountSession() const { return m_accountSession; }

private:
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    const bool m_readsProcessKeychain;
    std::unique_ptr<Platform::WebAuthBrowser> m_ownBrowser;
    Platform::WebAuthBrowser& m_browser;
    std::unique_ptr<DesktopCalendarConnection> m_ownDesktopCalendar;
    DesktopCalendarConnection& m_desktopCalendar;
    std::unique_ptr<Platform::NetworkHttpTransport> m_transport;
    std::unique_ptr<ConnectedAppCredentials> m_credentials;
    std::unique_ptr<GoogleAuth> m_google;
    std::unique_ptr<MicrosoftAuth> m_microsoft;
    std::unique_ptr<ExternalTaskServices> m_externalTasks;
    AppSchemeCallbackDispatch m_callbacks;
    AccountSessionController* m_accountSession = nullptr;
};

// What every screen reaches the connected services through, made once for the process: one
// HTTP transport, the credentials' worker on the keyring, the Google and Microsoft browser
// sign-ins, the browser they open, the desktop calendar, the Jira and Asana tasks, the receivers
// of the URLs the desktop hands over on the application's schemes, and the one account session
// (with the backend client it signs in). The screens take them from here and make none of their
// own. Main thread only; it outlives every window.
#pragma once

#include "Integrations/Backend/ForumBackendConfiguration.h"
#include "Integrations/ExternalTasks/ExternalTaskServices.h"
#include "Integrations/Google/GoogleConfig.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Integrations/OAuth/AppSchemeCallbackDispatch.h"

#include <QStringList>
#include <memory>
#include <optional>

class AccountSession;
class ConnectedAppCredentials;
class ConnectedAppLifecycle;
struct CalendarEventSummary;
template <class Event> class GoogleDataCache;
class DesktopCalendarConnection;
class GoogleAuth;
class MicrosoftAuth;
namespace Platform {
class Clock;
class HttpTransport;
class Keychain;
class NetworkHttpTransport;
class Timers;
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
        // False: the isolated account session, which reaches no backend, keyring or browser.
        bool liveAccountSession = false;
        // A live session started now only where it can ask for the public name (a backend is
        // configured), which the first window then depends on; otherwise by the window once its
        // first frame is painted (`startAccountSession`), so that the frame asks the keyring
        // nothing.
        bool accountSessionWaitsForTheWindow = false;
        // The process's arguments, which the isolated session reads its QA switches from.
        QStringList arguments{};
        // None: this build's backend.
        std::optional<ForumBackendConfiguration::Resolution> forumBackend{};
        // None: Qt's timers.
        Platform::Timers* timers = nullptr;
        // Where the account's sign-out tombstone file goes; none: the application's folder.
        std::optional<QString> accountFolder{};
    };

    explicit ConnectedServices(Parts parts);
    ~ConnectedServices();
    ConnectedServices(const ConnectedServices&) = delete;
    ConnectedServices& operator=(const ConnectedServices&) = delete;

    Platform::HttpTransport& transport() const;
    // The revisions of every connection, which work that uses one checks its result against.
    ConnectedAppLifecycle& connections() const { return *m_connections; }
    // The calendar's last complete load, which the calendar screen shows again soon and the
    // connected apps' page forgets when a calendar account goes.
    GoogleDataCache<CalendarEventSummary>& calendarEvents() const { return *m_calendarEvents; }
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
    AccountSession& accountSession() const { return *m_accountSession; }
    // Starts the account session unless it has started.
    void startAccountSession() const;

private:
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    const bool m_readsProcessKeychain;
    const std::unique_ptr<ConnectedAppLifecycle> m_connections;
    const std::unique_ptr<GoogleDataCache<CalendarEventSummary>> m_calendarEvents;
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
    std::unique_ptr<AccountSession> m_accountSession;
};

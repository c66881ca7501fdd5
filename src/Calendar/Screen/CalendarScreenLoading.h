// The calendar screen's events: it reads the chosen Google account and every Microsoft calendar
// account for 45 days back and 90 ahead of the load, keeps a complete result for two minutes in
// the shared cache, and merges the desktop's calendar by start: its last events at once, and
// its events read afresh on every publish and whenever they change while the screen is shown,
// when that read lands (only the newest read merges). Every load is a request
// that publishes only while it is current: the screen's latest, under the same local account,
// for the same accounts. A load that could not read everything shows what it read with the
// partial-data message and is not cached; an account it could not read keeps the events it
// showed before. Main thread only.
#pragma once

#include "Calendar/Google/CalendarClient.h"
#include "Calendar/Screen/CalendarCredentialAccess.h"
#include "Calendar/Screen/CalendarLoadRequest.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Google/GoogleToken.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Integrations/Microsoft/MicrosoftToken.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Async/RequestGeneration.h"
#include "Timeline/CalendarEventSummary.h"

#include <QFuture>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

class SystemCalendarClient;
template <class Event> class GoogleDataCache;
class GoogleAuth;
class MicrosoftAuth;
namespace Platform {
class Clock;
class HttpTransport;
class UserDefaults;
} // namespace Platform

class CalendarScreenLoading : public QObject {
    Q_OBJECT
public:
    static constexpr int daysBack = 45;
    static constexpr int daysAhead = 90;
    static inline const QString partialPrefix = QStringLiteral("Dados parciais da agenda. ");
    static inline const QString googleFallback =
        QStringLiteral("Falha ao carregar a agenda do Google.");

    struct Services {
        CalendarCredentialAccess credentialAccess;
        // Any change of a setting may have chosen another calendar account.
        Platform::UserDefaults& defaults;
        ConnectedAppCredentials& credentials;
        // The events of the last complete load, which the connected apps' page clears.
        GoogleDataCache<CalendarEventSummary>& eventCache;
        GoogleAuth& googleAuth;
        MicrosoftAuth& microsoftAuth;
        Platform::HttpTransport& transport;
        const Platform::Clock& clock;
        TaskCalendar calendar;
        QUrl googleApiBase = CalendarClient::defaultApiBase();
        MicrosoftEndpoints microsoftEndpoints{};
        // None where the desktop has no calendar.
        SystemCalendarClient* desktopCalendar = nullptr;
    };

    explicit CalendarScreenLoading(Services services, QObject* parent = nullptr);

    const QList<CalendarEventSummary>& events() const { return m_events; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool isConnected() const { return m_isConnected; }
    const std::optional<QString>& displayedScope() const { return m_displayedScope; }

    // The screen is shown: fresh cached events of the same accounts, or a load. Finishes when
    // the load has published or stopped.
    QFuture<void> show();
    // The refresh control, or changed accounts: always reads, never the cache.
    QFuture<void> startManualLoad();
    // Settings or connections changed (both notices arrive by themselves while shown): a new
    // load when the accounts are no longer the shown ones.
    void accountsMayHaveChanged();
    // The screen left the window: no running load is current any more.
    void hide();

signals:
    void changed();
    // Another set of accounts: the host drops its selected event and calendar filter.
    void scopeChanged();

private:
    struct Run;

    QFuture<CalendarLoadRequest> makeRequest();
    // Whether the request may still publish.
    QFuture<bool> isCurrent(const CalendarLoadRequest& request);
    QFuture<void> loadIfNeeded(const CalendarLoadRequest& request);
    QFuture<void> load(const CalendarLoadRequest& request);
    void prepareForRequest(const CalendarLoadRequest& request);
    // Takes the request in and answers whether a calendar account is connected; without one
    // the screen shows no events and nothing is read.
    bool startRequest(const CalendarLoadRequest& request);
    QFuture<void> readGoogle(std::shared_ptr<Run> run);
    QFuture<void> readGoogleEvents(std::shared_ptr<Run> run, const GoogleToken& token,
                                   const ConnectedAppLifecycle::Snapshot& connection);
    QFuture<void> readMicrosoft(std::shared_ptr<Run> run, qsizetype index);
    QFuture<void> readMicrosoftEvents(std::shared_ptr<Run> run, const MicrosoftToken& token,
                                      const QString& email,
                                      const ConnectedAppLifecycle::Snapshot& connection,
                                      std::function<QFuture<void>()> next);
    // After a token call: on while the request and the account's connection are current.
    QFuture<void> whenStillCurrent(std::shared_ptr<Run> run,
                                   const ConnectedAppLifecycle::Snapshot& connection,
                                   std::function<QFuture<void>()> next);
    QFuture<void> finish(std::shared_ptr<Run> run);
    // After an account's read failed: its text, and the events it showed kept, unless the
    // request went stale meanwhile.
    QFuture<void> recordFailure(std::shared_ptr<Run> run, CalendarEventProvider provider,
                                const QString& email, QString text,
                                std::function<QFuture<void>()> next);
    QFuture<void> stop(const CalendarLoadRequest& request);
    bool desktopCalendarIsConnected() const;
    // Shows the accounts' events with the desktop calendar's last ones, by start, and reads
    // the desktop calendar's of the load's window again; done once that read merged.
    QFuture<void> publish(QList<CalendarEventSummary> accountEvents);
    // Only the newest read merges, and none after the screen is hidden.
    QFuture<void> readDesktopCalendar();
    void mergeDesktopEvents();

    Services m_services;
    // The accounts' events of the shown load, the desktop calendar's, and both.
    QList<CalendarEventSummary> m_accountEvents;
    QList<CalendarEventSummary> m_desktopEvents;
    QList<CalendarEventSummary> m_events;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    bool m_isConnected = false;
    std::optional<QString> m_displayedScope;
    QUuid m_loadRequestID = QUuid::createUuid();
    bool m_isShown = false;
    // Whether the shown events hold the desktop calendar's.
    bool m_showsDesktopCalendar = false;
    Platform::RequestGeneration m_desktopRead;
};

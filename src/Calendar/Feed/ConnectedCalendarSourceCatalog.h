// The feed's accounts from the stored tokens: the Google calendar accounts each once, the
// Microsoft calendar tokens as stored, read afresh on every call; moves go through the client
// of the event's account.
#pragma once

#include "Calendar/Feed/ExternalCalendarSource.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"

#include <QUrl>

class ConnectedAppCredentials;
class GoogleAuth;
class MicrosoftAuth;

namespace Platform {
class HttpTransport;
}

class ConnectedCalendarSourceCatalog final : public ExternalCalendarSourceCatalog {
public:
    struct Services {
        ConnectedAppCredentials& credentials;
        GoogleAuth& googleAuth;
        MicrosoftAuth& microsoftAuth;
        Platform::HttpTransport& transport;
        QUrl googleApiBase;
        MicrosoftEndpoints microsoftEndpoints{};
    };

    explicit ConnectedCalendarSourceCatalog(Services services) : m_services(std::move(services)) {}

    QFuture<QList<std::shared_ptr<ExternalCalendarSource>>>
    sources(ExternalCalendarProvider provider) override;
    // With a valid access token of the event's account, through that provider's client.
    QFuture<std::optional<ExternalCalendarMoveFailure>>
    reschedule(ExternalCalendarProvider provider, const CalendarEventSummary& event,
               const TimelineInterval& interval, LocalAccountLifecycle::Snapshot local,
               ConnectedAppLifecycle::Snapshot connection) override;

private:
    Services m_services;
};

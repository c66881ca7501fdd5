// The feed's accounts from the stored tokens: the Google calendar accounts each once, the
// Microsoft calendar tokens as stored, read afresh on every call.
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

private:
    Services m_services;
};

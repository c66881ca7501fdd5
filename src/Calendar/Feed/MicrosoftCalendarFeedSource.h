// One connected Microsoft account as the feed reads it: its default calendar through the
// Graph calendar view, in pages of 100, at most 1,000 events in 10 pages. A read that reaches
// those limits with pages left fails, and so counts as a failed account.
#pragma once

#include "Calendar/Feed/ExternalCalendarSource.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"

class ConnectedAppCredentials;
class MicrosoftAuth;

namespace Platform {
class HttpTransport;
}

class MicrosoftCalendarFeedSource final : public ExternalCalendarSource {
public:
    MicrosoftCalendarFeedSource(QString account, MicrosoftAuth& auth,
                                ConnectedAppCredentials& credentials,
                                Platform::HttpTransport& transport, MicrosoftEndpoints endpoints);

    ExternalCalendarProvider provider() const override
    {
        return ExternalCalendarProvider::microsoft;
    }
    QString account() const override { return m_account; }
    QFuture<std::optional<ExternalCalendarSourceRead>>
    read(const QDateTime& from, const QDateTime& to, LocalAccountLifecycle::Snapshot local,
         ConnectedAppLifecycle::Snapshot connection) override;

private:
    QString m_account;
    MicrosoftAuth& m_auth;
    ConnectedAppCredentials& m_credentials;
    Platform::HttpTransport& m_transport;
    MicrosoftEndpoints m_endpoints;
};

// The maker's OAuth broker, which holds the client secrets: it turns the ticket of a finished
// consent, or a refresh token, into tokens. The body carries the credential; no authorisation
// header is sent. Every defect of a successful answer is `unsafeScopes`.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskBrokerGrant.h"
#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthConfiguration.h"
#include "Platform/Http/HttpRequest.h"

#include <QFuture>
#include <QJsonObject>

namespace Platform {
template <class T, class E> class Result;
class Clock;
class HttpTransport;
} // namespace Platform

class ExternalTaskOAuthBrokerClient {
public:
    using Reply = Platform::Result<ExternalTaskBrokerGrant, ExternalTaskError>;

    static constexpr qint64 longestLifetimeSeconds = 86400;
    static const QString exchangePath;
    static const QString refreshPath;

    // `transport` and `clock` must outlive the client.
    ExternalTaskOAuthBrokerClient(Platform::HttpTransport& transport, const Platform::Clock& clock);

    // A JSON POST to `path` on the broker's origin, 60 seconds at most.
    static Platform::Result<Platform::HttpRequest, ExternalTaskTransportError>
    request(const ExternalTaskOAuthProviderConfiguration& configuration, const QString& path,
            const QJsonObject& body);
    QFuture<Reply>
    perform(Platform::Result<Platform::HttpRequest, ExternalTaskTransportError> request,
            ExternalTaskProvider provider) const;

    // The ticket of the consent, with the PKCE verifier where the provider's flow has one.
    QFuture<Reply> exchange(const ExternalTaskOAuthProviderConfiguration& configuration,
                            const QString& ticket,
                            const std::optional<QString>& codeVerifier) const;
    QFuture<Reply> refresh(const ExternalTaskOAuthProviderConfiguration& configuration,
                           const QString& refreshToken) const;

private:
    Platform::HttpTransport& m_transport;
    const Platform::Clock& m_clock;
};

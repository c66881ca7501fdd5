/*
 * Sends a ticket or a refresh token to the broker as a JSON POST and turns the answer into a grant
 * with an absolute expiry time. exchange() and refresh() differ in body and path; both go through
 * request(), which builds and checks the HTTP request, and perform(), which sends it and validates
 * the reply. Failures travel as values in the Result, from the building of the request to the
 * finished future.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthBrokerClient.h"

#include "Integrations/ExternalTasks/ExternalTaskOAuthScopePolicy.h"
#include "Integrations/ExternalTasks/ExternalTaskReadOnlyRequest.h"
#include "Integrations/ExternalTasks/ExternalTaskSecureScheme.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Integrations/ExternalTasks/ExternalTaskWireJson.h"
#include "Platform/Core/Clock.h"

#include <QJsonDocument>

using Platform::failure;
using Platform::JsonDecoder;

const QString ExternalTaskOAuthBrokerClient::exchangePath =
    QStringLiteral("/v1/external-oauth/exchange");
const QString ExternalTaskOAuthBrokerClient::refreshPath =
    QStringLiteral("/v1/external-oauth/refresh");

namespace {

// The broker's answer as decoded, before its contents are checked. It becomes an
// ExternalTaskBrokerGrant once perform() has accepted it.
struct TokenEnvelope {
    QString accessToken;
    std::optional<QString> refreshToken;
    qint64 expiresIn = 0;
    QStringList scopes;
};

} // namespace

ExternalTaskOAuthBrokerClient::ExternalTaskOAuthBrokerClient(Platform::HttpTransport& transport,
                                                             const Platform::Clock& clock)
    : m_transport(transport), m_clock(clock)
{
}

Platform::Result<Platform::HttpRequest, ExternalTaskTransportError>
ExternalTaskOAuthBrokerClient::request(const ExternalTaskOAuthProviderConfiguration& configuration,
                                       const QString& path, const QJsonObject& body)
{
    QUrl url = configuration.brokerBaseURL;
    // Replaces any path of the base URL, so a prefix there would be lost. The configuration
    // therefore accepts a broker URL without a path of its own.
    url.setPath(path);
    // Checked before the request exists, because the body will carry a credential.
    if (!url.isValid() || !ExternalTaskSecureScheme::carriesTokens(url))
        return failure(
            ExternalTaskTransportError::of(ExternalTaskTransportError::Kind::invalidRequest));
    Platform::HttpRequest request;
    request.method = Platform::HttpMethod::post;
    request.url = url;
    request.timeLimit = ExternalTaskReadOnlyRequest::timeLimit;
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

QFuture<ExternalTaskOAuthBrokerClient::Reply> ExternalTaskOAuthBrokerClient::perform(
    Platform::Result<Platform::HttpRequest, ExternalTaskTransportError> request,
    ExternalTaskProvider provider) const
{
    // The continuation holds the clock's pointer and not the client, so it needs the clock, not
    // this object, to be alive when the reply comes.
    const Platform::Clock* clock = &m_clock;
    return ExternalTaskReadOnlyRequest::send(m_transport, std::move(request), m_clock)
        .then(QtFuture::Launch::Sync,
              [clock, provider](const ExternalTaskReadOnlyRequest::Response& sent) -> Reply {
                  // A failed sending keeps its own error; unsafeScopes is for answers that arrived
                  // but cannot be used.
                  if (!sent)
                      return failure(sent.error());
                  // Read before decoding, so the lifetime counts from the arrival. An answer at
                  // 12:00:00 with expiresIn 3600 expires at 13:00:00.
                  const QDateTime arrived = clock->now();
                  const auto envelope = ExternalTaskWireJson::decode<TokenEnvelope>(
                      sent->body, [](const JsonDecoder& in) {
                          return TokenEnvelope{
                              in.member(u"accessToken").string(),
                              ExternalTaskWireJson::optionalString(in, u"refreshToken"),
                              in.member(u"expiresIn").integer(), in.member(u"scopes").strings()};
                      });
                  // The envelope is tested first because the other conditions read from it. A
                  // lifetime of 1 to 86400 seconds passes, while 0 and 86401 are refused. An
                  // access token of blanks is refused too, but an accepted one is passed on
                  // untrimmed. A missing refresh token is no reason to refuse.
                  if (!envelope || ExternalTaskText::trimmed(envelope->accessToken).isEmpty() ||
                      envelope->expiresIn < 1 || envelope->expiresIn > longestLifetimeSeconds ||
                      !ExternalTaskOAuthScopePolicy::accepts(envelope->scopes, provider))
                      return failure(ExternalTaskError(ExternalTaskOAuthError::unsafeScopes));
                  return ExternalTaskBrokerGrant{envelope->accessToken, envelope->refreshToken,
                                                 arrived.addSecs(envelope->expiresIn),
                                                 envelope->scopes};
              });
}

QFuture<ExternalTaskOAuthBrokerClient::Reply>
ExternalTaskOAuthBrokerClient::exchange(const ExternalTaskOAuthProviderConfiguration& configuration,
                                        const QString& ticket,
                                        const std::optional<QString>& codeVerifier) const
{
    QJsonObject body{
        {QStringLiteral("provider"), ExternalTaskProviders::rawValue(configuration.provider)},
        {QStringLiteral("ticket"), ticket}};
    // Without a verifier the key is left out of the body, not sent as null or empty.
    if (codeVerifier)
        body.insert(QStringLiteral("codeVerifier"), *codeVerifier);
    // A request that could not be built is handed on as a failed Result, so the caller has one
    // future to look at for both kinds of failure.
    return perform(request(configuration, exchangePath, body), configuration.provider);
}

QFuture<ExternalTaskOAuthBrokerClient::Reply>
ExternalTaskOAuthBrokerClient::refresh(const ExternalTaskOAuthProviderConfiguration& configuration,
                                       const QString& refreshToken) const
{
    const QJsonObject body{
        {QStringLiteral("provider"), ExternalTaskProviders::rawValue(configuration.provider)},
        {QStringLiteral("refreshToken"), refreshToken}};
    // The answer passes the same checks as that of an exchange, including the scopes.
    return perform(request(configuration, refreshPath, body), configuration.provider);
}

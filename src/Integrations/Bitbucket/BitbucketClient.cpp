/*
 * Sends the token to the current-user endpoint and maps the answer to a display name or a
 * BitbucketError. The status code alone decides whether the token is accepted; the body only
 * supplies the name, with a fallback text when it cannot.
 */
#include "Integrations/Bitbucket/BitbucketClient.h"

#include "Integrations/OAuth/OAuthEndpoint.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpTransport.h"

#include <QJsonDocument>
#include <QJsonObject>

using Platform::failure;

namespace {
constexpr std::chrono::milliseconds bitbucketTimeLimit{60000};
}

// Keeps only the transport's address, so the transport must outlive the calls made through this
// client.
BitbucketClient::BitbucketClient(QString token, Platform::HttpTransport& transport, QUrl apiBase)
    : m_token(std::move(token)), m_transport(&transport), m_apiBase(std::move(apiBase))
{
}

QFuture<Platform::Result<QString, BitbucketError>> BitbucketClient::validateToken() const
{
    Platform::HttpRequest request;
    request.url = OAuthEndpoint::at(m_apiBase, QStringLiteral("/2.0/user"));
    request.timeLimit = bitbucketTimeLimit;
    request.headers = {{"Authorization", "Bearer " + m_token.toUtf8()},
                       {"Accept", "application/json"}};
    // The continuation runs directly in the thread that finishes the reply, or in the caller's if
    // it is already finished. It captures nothing, so it does not need the client to be alive by
    // then.
    return m_transport->send(std::move(request))
        .then(QtFuture::Launch::Sync,
              [](const Platform::HttpResult& sent) -> Platform::Result<QString, BitbucketError> {
                  // No HTTP answer arrived, so there is no status to inspect.
                  if (!sent)
                      return failure(BitbucketError::network(sent.error().reason()));
                  switch (sent->statusCode) {
                  case 200:
                      return decodeDisplayName(sent->body);
                  case 401:
                      return failure(BitbucketError::of(BitbucketError::Kind::unauthorized));
                  case 403:
                      return failure(BitbucketError::of(BitbucketError::Kind::forbidden));
                  // Any other status is an error, even another success code such as 204.
                  default:
                      return failure(BitbucketError::http(sent->statusCode));
                  }
              });
}

QString BitbucketClient::decodeDisplayName(const QByteArray& body)
{
    const QString fallback = QStringLiteral("conta Bitbucket");
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return fallback;
    const QJsonObject user = document.object();
    // All three keys are checked before one is chosen: {"display_name":"Ana","username":5} gives
    // the fallback, although the first name is usable.
    for (const char* key : {"display_name", "nickname", "username"}) {
        const QJsonValue value = user.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isNull() && !value.isString())
            return fallback; // a key of another type: the body is not a user
    }
    for (const char* key : {"display_name", "nickname", "username"}) {
        const QJsonValue value = user.value(QLatin1String(key));
        // Null passes the check above but is skipped here, so
        // {"display_name":null,"nickname":"ana"} gives "ana".
        if (value.isString())
            return value.toString();
    }
    return fallback;
}

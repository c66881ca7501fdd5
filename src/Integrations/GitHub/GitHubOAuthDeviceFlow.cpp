#include "Integrations/GitHub/GitHubOAuthDeviceFlow.h"

#include "Integrations/GitHub/GitHubOAuthConfig.h"
#include "Integrations/OAuth/OAuthEndpoint.h"
#include "Platform/Async/SuspendAwareClock.h"
#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpTransport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <algorithm>

using Platform::failure;
using FlowErrorKind = GitHubOAuthDeviceFlowError::Kind;

namespace {

constexpr std::chrono::milliseconds deviceFlowTimeLimit{60000};
constexpr qint64 slowDownStepSeconds = 5;
// GitHub gives a device code 15 minutes; the flow never waits longer, whatever the answer says.
constexpr std::chrono::seconds longestCodeLife = std::chrono::minutes(15);

template <class T>
GitHubOAuthDeviceFlow::Outcome<T>
settledDeviceFlowStep(Platform::Result<T, GitHubOAuthDeviceFlow::Failure> result)
{
    QPromise<Platform::Result<T, GitHubOAuthDeviceFlow::Failure>> promise;
    promise.start();
    promise.addResult(std::move(result));
    promise.finish();
    return promise.future();
}

GitHubOAuthDeviceFlow::Failure flowError(FlowErrorKind kind)
{
    return GitHubOAuthDeviceFlow::Failure::of(GitHubOAuthDeviceFlowError::of(kind));
}

std::optional<QString> optionalText(const QJsonObject& object, const char* key, bool& readable)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    readable = readable && value.isString();
    return value.toString();
}

std::optional<qint64> seconds(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const auto checked = Platform::CheckedNumber::clampedSeconds(
        value.toDouble(), std::chrono::seconds(0), longestCodeLife);
    if (!checked)
        return std::nullopt;
    return checked.value().count();
}

std::optional<GitHubDeviceCode> decodedDeviceCode(const QByteArray& body)
{
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QJsonValue device = object.value(QStringLiteral("device_code"));
    const QJsonValue user = object.value(QStringLiteral("user_code"));
    const QJsonValue page = object.value(QStringLiteral("verification_uri"));
    const auto expiresIn = seconds(object.value(QStringLiteral("expires_in")));
    const QJsonValue intervalValue = object.value(QStringLiteral("interval"));
    const auto interval = seconds(intervalValue);
    if (!device.isString() || !user.isString() || !page.isString() || !expiresIn ||
        (!intervalValue.isUndefined() && !intervalValue.isNull() && !interval))
        return std::nullopt;
    // The page is opened in the user's browser: only a web address on its own host will do.
    const QUrl verification(page.toString(), QUrl::StrictMode);
    if (!verification.isValid() || verification.scheme() != QLatin1String("https") ||
        verification.host().isEmpty())
        return std::nullopt;
    return GitHubDeviceCode{device.toString(), user.toString(), verification, *expiresIn,
                            interval.value_or(5)};
}

} // namespace

struct GitHubOAuthDeviceFlow::Poll {
    QPromise<Platform::Result<QString, Failure>> promise;
    GitHubDeviceCode code;
    std::chrono::nanoseconds deadline{};
    qint64 waitSeconds = 1;

    void end(Platform::Result<QString, Failure> result)
    {
        promise.addResult(std::move(result));
        promise.finish();
    }
};

GitHubOAuthDeviceFlow::GitHubOAuthDeviceFlow(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
}

GitHubOAuthDeviceFlow::~GitHubOAuthDeviceFlow()
{
    m_cancellation.cancel();
}

void GitHubOAuthDeviceFlow::cancel()
{
    m_cancellation.cancel();
}

bool GitHubOAuthDeviceFlow::isCurrent() const
{
    return !m_cancellation.isCancelled() &&
           (!m_services.requireCurrent || m_services.requireCurrent());
}

QFuture<Platform::Result<QByteArray, GitHubOAuthDeviceFlow::Failure>>
GitHubOAuthDeviceFlow::post(const QString& path, const Platform::FormBody::Fields& fields)
{
    Platform::HttpRequest request;
    request.method = Platform::HttpMethod::post;
    request.url = OAuthEndpoint::at(m_services.webBase, path);
    request.timeLimit = deviceFlowTimeLimit;
    request.headers = {{"Accept", "application/json"},
                       {"Content-Type", Platform::FormBody::contentType}};
    request.body = Platform::FormBody::encode(fields);
    request.cancellation = m_cancellation.token();
    return m_services.transport.send(std::move(request))
        .then(QtFuture::Launch::Sync,
              [](const Platform::HttpResult& sent) -> Platform::Result<QByteArray, Failure> {
                  if (!sent) {
                      if (sent.error().kind == Platform::HttpError::Kind::cancelled)
                          return failure(Failure::cancelled());
                      return failure(
                          Failure::of(GitHubOAuthDeviceFlowError::network(sent.error().reason())));
                  }
                  if (sent->statusCode < 200 || sent->statusCode > 299)
                      return failure(
                          Failure::of(GitHubOAuthDeviceFlowError::http(sent->statusCode)));
                  return sent->body;
              });
}

GitHubOAuthDeviceFlow::Outcome<GitHubDeviceCode> GitHubOAuthDeviceFlow::requestDeviceCode()
{
    using Answer = Platform::Result<GitHubDeviceCode, Failure>;
    if (!isCurrent())
        return settledDeviceFlowStep<GitHubDeviceCode>(failure(Failure::cancelled()));
    const QString clientID = GitHubOAuthConfig::clientID(m_services.defaults).trimmed();
    if (clientID.isEmpty())
        return settledDeviceFlowStep<GitHubDeviceCode>(
            failure(flowError(FlowErrorKind::missingClientID)));
    return post(QStringLiteral("/login/device/code"),
                {{QStringLiteral("client_id"), clientID},
                 {QStringLiteral("scope"), QStringLiteral("read:user")}})
        .then(this, [this](const Platform::Result<QByteArray, Failure>& reply) -> Answer {
            if (!reply)
                return failure(reply.error());
            if (!isCurrent())
                return failure(Failure::cancelled());
            if (auto code = decodedDeviceCode(reply.value()))
                return *code;
            return failure(flowError(FlowErrorKind::invalidResponse));
        });
}

GitHubOAuthDeviceFlow::Outcome<QString>
GitHubOAuthDeviceFlow::pollForAccessToken(const GitHubDeviceCode& deviceCode)
{
    auto poll = std::make_shared<Poll>();
    poll->promise.start();
    Outcome<QString> outcome = poll->promise.future();
    if (!isCurrent()) {
        poll->end(failure(Failure::cancelled()));
        return outcome;
    }
    poll->code = deviceCode;
    const qint64 longest = longestCodeLife.count();
    poll->deadline = m_services.clock.elapsed() +
                     std::chrono::seconds(std::clamp<qint64>(deviceCode.expiresIn, 0, longest));
    poll->waitSeconds = std::clamp<qint64>(deviceCode.interval, 1, longest);
    pollOnce(poll);
    return outcome;
}

void GitHubOAuthDeviceFlow::pollOnce(const std::shared_ptr<Poll>& poll)
{
    if (m_services.clock.elapsed() >= poll->deadline)
        return poll->end(failure(flowError(FlowErrorKind::expired)));
    if (!isCurrent())
        return poll->end(failure(Failure::cancelled()));
    // The last pause ends at the deadline, so the whole wait stays within the code's life.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(poll->deadline - m_services.clock.elapsed());
    m_services.clock
        .sleep(std::min<std::chrono::milliseconds>(std::chrono::seconds(poll->waitSeconds), left),
               m_cancellation.token())
        .then(this, [this, poll](bool slept) {
            if (!slept || !isCurrent())
                return poll->end(failure(Failure::cancelled()));
            post(QStringLiteral("/login/oauth/access_token"),
                 {{QStringLiteral("client_id"), GitHubOAuthConfig::clientID(m_services.defaults)},
                  {QStringLiteral("device_code"), poll->code.deviceCode},
                  {QStringLiteral("grant_type"),
                   QStringLiteral("urn:ietf:params:oauth:grant-type:device_code")}})
                .then(this, [this, poll](const Platform::Result<QByteArray, Failure>& reply) {
                    if (!reply)
                        return poll->end(failure(reply.error()));
                    if (!isCurrent())
                        return poll->end(failure(Failure::cancelled()));
                    decide(poll, reply.value());
                });
        });
}

void GitHubOAuthDeviceFlow::decide(const std::shared_ptr<Poll>& poll, const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject object = document.object();
    bool readable = document.isObject();
    const auto token = optionalText(object, "access_token", readable);
    const auto error = optionalText(object, "error", readable);
    const auto description = optionalText(object, "error_description", readable);
    if (!readable)
        return poll->end(failure(flowError(FlowErrorKind::invalidResponse)));
    if (token && !token->isEmpty())
        return poll->end(*token);
    if (!error)
        return poll->end(failure(flowError(FlowErrorKind::invalidResponse)));
    if (*error == QLatin1String("authorization_pending"))
        return pollOnce(poll);
    if (*error == QLatin1String("slow_down")) {
        poll->waitSeconds =
            std::min<qint64>(poll->waitSeconds + slowDownStepSeconds, longestCodeLife.count());
        return pollOnce(poll);
    }
    if (*error == QLatin1String("expired_token"))
        return poll->end(failure(flowError(FlowErrorKind::expired)));
    if (*error == QLatin1String("access_denied"))
        return poll->end(failure(flowError(FlowErrorKind::accessDenied)));
    if (*error == QLatin1String("incorrect_client_credentials"))
        return poll->end(failure(flowError(FlowErrorKind::incorrectClientCredentials)));
    poll->end(failure(Failure::of(GitHubOAuthDeviceFlowError::github(
        description.value_or(QStringLiteral("Falha no OAuth do GitHub."))))));
}

#include "Integrations/GitHub/GitHubClient.h"

#include "Integrations/GitHub/GitHubPath.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>

using Platform::failure;
using Platform::Result;

namespace {

constexpr int gitHubTimeoutMs = 60000;

Result<QByteArray, GitHubError> classifiedReply(QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (reply.error() != QNetworkReply::NoError)
            return failure(GitHubError::network(reply.errorString()));
        return failure(GitHubError::network(QStringLiteral("resposta inválida")));
    }
    switch (status.toInt()) {
    case 200:
        return reply.readAll();
    case 401:
        return failure(GitHubError::of(GitHubError::Kind::unauthorized));
    case 403:
        return failure(GitHubError::of(GitHubError::Kind::forbidden));
    case 404:
        return failure(GitHubError::of(GitHubError::Kind::notFound));
    default:
        return failure(GitHubError::http(status.toInt()));
    }
}

template <class T> GitHubClient::Reply<T> decodedReply(GitHubClient::Reply<QByteArray> body)
{
    return body.then(QtFuture::Launch::Sync,
                     [](const Result<QByteArray, GitHubError>& fetched) -> Result<T, GitHubError> {
                         if (!fetched)
                             return failure(fetched.error());
                         auto decoded = T::decode(fetched.value());
                         if (!decoded)
                             return failure(
                                 GitHubError::network(QStringLiteral("resposta ilegível")));
                         return std::move(*decoded);
                     });
}

} // namespace

GitHubClient::GitHubClient(QString token, QNetworkAccessManager& session, QUrl apiBase)
    : m_token(std::move(token)), m_session(&session), m_apiBase(std::move(apiBase))
{
}

GitHubClient::Reply<GitHubUser> GitHubClient::currentUser() const
{
    return decodedReply<GitHubUser>(get(GitHubPath::join({QStringLiteral("user")})));
}

GitHubClient::Reply<GitHubPullRequest>
GitHubClient::pullRequest(const QString& owner, const QString& repo, qint64 number) const
{
    return decodedReply<GitHubPullRequest>(get(GitHubPath::join(
        {QStringLiteral("repos"), owner, repo, QStringLiteral("pulls"), QString::number(number)})));
}

GitHubClient::Reply<GitHubCombinedStatus>
GitHubClient::combinedStatus(const QString& owner, const QString& repo, const QString& ref) const
{
    return decodedReply<GitHubCombinedStatus>(
        get(GitHubPath::join({QStringLiteral("repos"), owner, repo, QStringLiteral("commits"), ref,
                              QStringLiteral("status")})));
}

GitHubClient::Reply<QByteArray> GitHubClient::get(const std::optional<QString>& path) const
{
    auto promise = std::make_shared<QPromise<Result<QByteArray, GitHubError>>>();
    Reply<QByteArray> future = promise->future();
    promise->start();
    QUrl url = m_apiBase;
    if (path)
        url.setPath(url.path(QUrl::FullyEncoded) + *path, QUrl::StrictMode);
    if (!path || !url.isValid()) {
        promise->addResult(failure(GitHubError::network(QStringLiteral("URL inválida"))));
        promise->finish();
        return future;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(gitHubTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
    request.setRawHeader("Accept", "application/vnd.github+json");
    request.setRawHeader("X-GitHub-Api-Version", "2022-11-28");
    request.setRawHeader("User-Agent", "OrvVelmo");
    QNetworkReply* reply = m_session->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise] {
        promise->addResult(classifiedReply(*reply));
        promise->finish();
        reply->deleteLater();
    });
    return future;
}

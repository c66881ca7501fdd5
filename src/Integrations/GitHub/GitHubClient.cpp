#include "Integrations/GitHub/GitHubClient.h"

#include "Integrations/GitHub/GitHubPath.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpTransport.h"

#include <QPromise>
#include <chrono>

using Platform::failure;
using Platform::HttpResult;
using Platform::Result;

namespace {

constexpr std::chrono::milliseconds gitHubTimeLimit{60000};

// A transport failure is a network error in the client's words; every status but 200 is the
// API's own refusal.
Result<QByteArray, GitHubError> classifiedGitHubReply(const HttpResult& sent)
{
    if (!sent)
        return failure(GitHubError::network(sent.error().reason()));
    switch (sent->statusCode) {
    case 200:
        return sent->body;
    case 401:
        return failure(GitHubError::of(GitHubError::Kind::unauthorized));
    case 403:
        return failure(GitHubError::of(GitHubError::Kind::forbidden));
    case 404:
        return failure(GitHubError::of(GitHubError::Kind::notFound));
    default:
        return failure(GitHubError::http(sent->statusCode));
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

GitHubClient::GitHubClient(QString token, Platform::HttpTransport& transport, QUrl apiBase)
    : m_token(std::move(token)), m_transport(&transport), m_apiBase(std::move(apiBase))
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
    QUrl url = m_apiBase;
    if (path)
        url.setPath(url.path(QUrl::FullyEncoded) + *path, QUrl::StrictMode);
    if (!path || !url.isValid()) {
        QPromise<Result<QByteArray, GitHubError>> refused;
        refused.start();
        refused.addResult(failure(GitHubError::network(QStringLiteral("URL inválida"))));
        refused.finish();
        return refused.future();
    }
    Platform::HttpRequest request;
    request.url = url;
    request.timeLimit = gitHubTimeLimit;
    request.headers = {{"Authorization", "Bearer " + m_token.toUtf8()},
                       {"Accept", "application/vnd.github+json"},
                       {"X-GitHub-Api-Version", "2022-11-28"},
                       {"User-Agent", "OrvVelmo"}};
    return m_transport->send(std::move(request)).then(QtFuture::Launch::Sync, classifiedGitHubReply);
}

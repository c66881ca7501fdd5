// A read-only client of GitHub's REST API, authenticated with the user's access token. It keeps
// nothing between calls; every call is one GET sent through the transport, whose result
// arrives on the transport's thread. Names from outside (owner, repository, ref) are encoded
// as path segments, so they can never change which resource is asked for.
#pragma once

#include "Integrations/GitHub/GitHubError.h"
#include "Integrations/GitHub/GitHubReplies.h"

#include <QFuture>
#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
} // namespace Platform

class GitHubClient {
public:
    template <class T> using Reply = QFuture<Platform::Result<T, GitHubError>>;

    static QUrl defaultApiBase() { return QUrl(QStringLiteral("https://api.github.com")); }

    GitHubClient(QString token, Platform::HttpTransport& transport,
                 QUrl apiBase = defaultApiBase());

    Reply<GitHubUser> currentUser() const;
    Reply<GitHubPullRequest> pullRequest(const QString& owner, const QString& repo,
                                         qint64 number) const;
    Reply<GitHubCombinedStatus> combinedStatus(const QString& owner, const QString& repo,
                                               const QString& ref) const;

private:
    // The body of a 200 reply to `path` under the base, or the call's error; a refused path
    // fails as an invalid address.
    Reply<QByteArray> get(const std::optional<QString>& path) const;

    QString m_token;
    Platform::HttpTransport* m_transport;
    QUrl m_apiBase;
};

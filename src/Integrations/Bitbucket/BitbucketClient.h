// Checks a pasted Bitbucket Cloud token with one call of the REST API 2.0, the current user,
// and gives the name to show for the account. Nothing else of Bitbucket is read.
#pragma once

#include "Integrations/Bitbucket/BitbucketError.h"

#include <QFuture>
#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
} // namespace Platform

class BitbucketClient {
public:
    static QUrl defaultApiBase() { return QUrl(QStringLiteral("https://api.bitbucket.org")); }

    BitbucketClient(QString token, Platform::HttpTransport& transport,
                    QUrl apiBase = defaultApiBase());

    // The account's name; a 200 whose body cannot be read still counts as a valid token.
    QFuture<Platform::Result<QString, BitbucketError>> validateToken() const;

    // "display_name", else "nickname", else "username", whichever is present first (even
    // empty); "conta Bitbucket" when none is or the body is not a user.
    static QString decodeDisplayName(const QByteArray& body);

private:
    QString m_token;
    Platform::HttpTransport* m_transport;
    QUrl m_apiBase;
};

/*
 * Turns the setting's free text into a bare server address or a reason to show. It adds a missing
 * scheme, refuses whatever is more than a server, and leaves the choice of permitted destinations
 * to Platform::HttpDestination.
 */
#include "Bible/Feature/BibleDownloadServer.h"

#include "Platform/Core/Result.h"
#include "Platform/Http/HttpDestination.h"

namespace BibleDownloadServer {

Platform::Result<QUrl, QString> fromSetting(const QString& setting)
{
    const QString given = setting.trimmed();
    if (given.isEmpty())
        return Platform::failure(noServerText);
    const QUrl url(given.contains(QLatin1String("://")) ? given
                                                        : QStringLiteral("https://") + given,
                   QUrl::StrictMode);
    const bool bare = url.path().isEmpty() || url.path() == QLatin1String("/");
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || !bare ||
        url.hasQuery() || url.hasFragment() || Platform::HttpDestination::refusal(url))
        return Platform::failure(QStringLiteral("o servidor de traduções “") + given +
                                 QStringLiteral("” não é um endereço https válido."));
    QUrl server;
    server.setScheme(url.scheme());
    server.setHost(url.host());
    server.setPort(url.port());
    return server;
}

} // namespace BibleDownloadServer

// An endpoint under a configurable base address: the base's own path, then the endpoint's.
#pragma once

#include <QUrl>

namespace OAuthEndpoint {

inline QUrl at(const QUrl& base, const QString& path)
{
    QUrl url = base;
    QString prefix = base.path();
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    url.setPath(prefix + path);
    return url;
}

} // namespace OAuthEndpoint

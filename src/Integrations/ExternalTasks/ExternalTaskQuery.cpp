/*
 * Builds request URLs by joining text that is already percent-encoded and handing it to `QUrl` in
 * strict mode, which does not repair malformed input.
 */
#include "Integrations/ExternalTasks/ExternalTaskQuery.h"

#include <QStringList>

namespace ExternalTaskQuery {

QUrl withQuery(QUrl url, const QList<std::pair<QString, QString>>& items)
{
    QStringList pairs;
    // Encoding both sides before joining keeps "=" and "&" as separators only: a value "a+b&c"
    // goes out as "a%2Bb%26c".
    for (const auto& [name, value] : items)
        pairs.push_back(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' +
                                            QUrl::toPercentEncoding(value)));
    url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

QUrl withPath(const QUrl& base, const QStringList& segments)
{
    QString path = base.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // A "/" inside a segment becomes "%2F", so an identifier cannot add a path level.
    for (const QString& segment : segments)
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    QUrl url = base;
    url.setPath(path, QUrl::StrictMode);
    return url;
}

QUrl withFixedPath(const QUrl& base, const QString& path)
{
    QString joined = base.path(QUrl::FullyEncoded);
    while (joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    // Unlike segments, the fixed path is not encoded here, so it must arrive in valid encoded
    // form.
    joined += path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
    QUrl url = base;
    url.setPath(joined, QUrl::StrictMode);
    return url;
}

} // namespace ExternalTaskQuery

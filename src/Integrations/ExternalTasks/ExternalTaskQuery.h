// A URL's query from items in order, every reserved character of a value percent-encoded
// ("+" included, which servers would read as a space).
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

namespace ExternalTaskQuery {

QUrl withQuery(QUrl url, const QList<std::pair<QString, QString>>& items);
// `base` with its own path followed by `segments`, each percent-encoded as one component.
QUrl withPath(const QUrl& base, const QStringList& segments);
// `base` with its own path followed by a fixed path of the service, "/" separating the two.
QUrl withFixedPath(const QUrl& base, const QString& path);

} // namespace ExternalTaskQuery

/*
 * Collects the decoded query items and gives up at the first repeated name; an address without a
 * query gives an empty hash.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInQuery.h"

#include <QUrlQuery>

namespace ForumBrowserSignInQuery {

std::optional<QHash<QString, QString>> uniqueItems(const QUrl& url)
{
    QHash<QString, QString> items;
    const QUrlQuery query(url);
    // Names are compared decoded, so "state" and "%73tate" count as a repeat.
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (items.contains(name))
            return std::nullopt;
        items.insert(name, value);
    }
    return items;
}

} // namespace ForumBrowserSignInQuery

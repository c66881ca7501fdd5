// The query of an address as one value per name: none when a name repeats. An item without a
// value reads as the empty text.
#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <optional>

namespace ForumBrowserSignInQuery {

std::optional<QHash<QString, QString>> uniqueItems(const QUrl& url);

} // namespace ForumBrowserSignInQuery

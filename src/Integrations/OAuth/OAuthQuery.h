// The value of the first query item of a callback address with a name: none when the item is
// missing or has no value.
#pragma once

#include <QUrl>
#include <optional>

namespace OAuthQuery {

std::optional<QString> firstValue(const QUrl& url, const QString& name);

} // namespace OAuthQuery

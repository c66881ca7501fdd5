// API paths built from outside text: every piece is percent-encoded on its own, so a "/",
// "?" or "#" in a name stays inside its segment, and the pieces "." and ".." (which would
// climb the path) are refused.
#pragma once

#include <QStringList>
#include <optional>

namespace GitHubPath {

// False for an empty piece, "." and "..".
bool isSegment(const QString& piece);
// "/" + each piece encoded, joined by "/"; none when a piece is refused.
std::optional<QString> join(const QStringList& pieces);

} // namespace GitHubPath

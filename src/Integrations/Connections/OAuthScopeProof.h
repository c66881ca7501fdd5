// The scopes a token endpoint reports as granted: split at white space, empty pieces dropped,
// each scope once (the first of those that differ only in letter case wins), in order.
#pragma once

#include <QStringList>
#include <optional>

namespace OAuthScopeProof {

// None for no text, and for a text with no scope in it.
std::optional<QStringList> parse(const std::optional<QString>& text);

} // namespace OAuthScopeProof

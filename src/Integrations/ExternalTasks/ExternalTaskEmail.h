// The comparable form of an e-mail address, which proves that a task is the user's.
#pragma once

#include <QString>
#include <optional>

namespace ExternalTaskEmail {

// Trimmed, composed and lower-cased; none unless it is one "@" with text on both sides and
// no white space inside.
std::optional<QString> normalized(const QString& text);

} // namespace ExternalTaskEmail

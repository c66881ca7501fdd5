// One sender text ("Ana <Ana@X.com>", a bare address, a mailto path) reduced to the lower-case
// address it names, the form in which newsletter senders are stored and compared.
#pragma once

#include <QString>
#include <optional>

namespace NewsletterSenderIdentity {

// None when the text names no address with exactly one "@", text on both sides and no white
// space. The last bracketed part wins when it is valid; else the first address-like run.
std::optional<QString> normalizedAddress(const QString& from);

} // namespace NewsletterSenderIdentity

// The senders the user marked as newsletters, kept in the user defaults as a sorted array of
// normalised addresses. The set only grows; entries written in another form are normalised on
// every read and rewritten on the next addition.
#pragma once

#include <QSet>
#include <QString>

namespace Platform {
class UserDefaults;
}

namespace NewsletterSenderStore {

inline constexpr auto key = "inbox.newsletterSenders.v1";

QSet<QString> all(const Platform::UserDefaults& defaults);
// True when the sender's address was added; false for a text without an address or an
// address already in the set (nothing is written then).
bool assign(const QString& sender, Platform::UserDefaults& defaults);

} // namespace NewsletterSenderStore

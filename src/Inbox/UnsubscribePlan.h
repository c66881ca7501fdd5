// The safe way to leave a newsletter, read from its "List-Unsubscribe" and
// "List-Unsubscribe-Post" headers: https addresses that point to no local or private host,
// and mailto addresses that name a valid address. Made once per message; never changes.
#pragma once

#include "Inbox/UnsubscribeMethod.h"

#include <QString>
#include <optional>

struct UnsubscribePlan {
    std::optional<UnsubscribeMethod> method;
    // Empty with a method; else why unsubscribing is not offered.
    QString unavailableReason;

    static UnsubscribePlan unavailable();
    // An absent header is an empty text.
    static UnsubscribePlan from(const QString& listUnsubscribe, const QString& listUnsubscribePost);

    // True for an https address with a host that is no local name and no private literal.
    static bool isSafeWebAddress(const QUrl& url);

    bool operator==(const UnsubscribePlan&) const = default;
};

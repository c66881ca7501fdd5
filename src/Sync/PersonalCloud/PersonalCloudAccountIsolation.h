// Whether the personal cloud account signed in now is the one this computer's data was first
// tied to, judged from the stored marker. A pure computation that never fails (the digests are compared in constant time): a damaged
// marker or one of another format is `unreadableMarker`.
#pragma once

#include "Sync/PersonalCloud/PersonalCloudAccountMarker.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <variant>

namespace PersonalCloudAccountIsolation {

struct FirstAccount {
    // The marker to store: this account becomes the computer's.
    PersonalCloudAccountMarker marker;
    bool operator==(const FirstAccount&) const = default;
};
struct SameAccount {
    bool operator==(const SameAccount&) const = default;
};
struct DifferentAccount {
    bool operator==(const DifferentAccount&) const = default;
};
struct UnreadableMarker {
    bool operator==(const UnreadableMarker&) const = default;
};
using Verdict = std::variant<FirstAccount, SameAccount, DifferentAccount, UnreadableMarker>;

// 32 bytes from the system's secure random source.
QByteArray makeSalt();
Verdict evaluate(const QString& recordName, const std::optional<PersonalCloudAccountMarker>& marker,
                 const QDateTime& now, const std::function<QByteArray()>& newSalt = makeSalt);
// HMAC-SHA-256 of the name's UTF-8 bytes keyed with the salt, URL-safe Base64 unpadded.
QString digest(const QString& recordName, const QByteArray& salt);

} // namespace PersonalCloudAccountIsolation

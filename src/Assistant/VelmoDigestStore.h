// The daily cache of the inbox digest: at most one digest, in the user defaults, for one
// local calendar day and one scope. "inbox.velmoDigest" holds the record's JSON and
// "inbox.velmoDigest.day" its day ("yyyy-MM-dd"); both are written and removed together.
// A digest of another day, scope or format is never returned, and stays until replaced.
// An isolated process reads the cache but never writes or clears it.
#pragma once

#include "Assistant/VelmoDigestCacheScope.h"
#include "Assistant/VelmoInboxDigest.h"
#include "Platform/Core/ProcessFlags.h"

#include <QDateTime>

#include <optional>

namespace Platform {
class UserDefaults;
}

namespace Assistant::VelmoDigestStore {

inline const QString digestKey = QStringLiteral("inbox.velmoDigest");
inline const QString dayKey = QStringLiteral("inbox.velmoDigest.day");
inline constexpr qint64 formatVersion = 2;

// The date of `now` in the local time zone.
QString dayKeyOf(const QDateTime& now);

// The cached digest when it was saved on the day of `now` for `scope`; never writes.
std::optional<VelmoInboxDigest> today(const VelmoDigestCacheScope& scope, const QDateTime& now,
                                      const Platform::UserDefaults& defaults);
// Replaces whatever was cached.
void save(const VelmoInboxDigest& digest, const VelmoDigestCacheScope& scope, const QDateTime& now,
          Platform::UserDefaults& defaults, const ProcessFlags& flags = ProcessFlags::current());
// The local account's deletion.
void clear(Platform::UserDefaults& defaults, const ProcessFlags& flags = ProcessFlags::current());
// An e-mail account's disconnection: removes the cache when it covers any of the accounts or
// cannot be read; blank keys alone leave it. Its callers check the isolation flags.
void clear(const QStringList& accounts, Platform::UserDefaults& defaults);

} // namespace Assistant::VelmoDigestStore

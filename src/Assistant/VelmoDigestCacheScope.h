// What a cached inbox digest covers: the connected e-mail accounts and a fingerprint of the
// lines it summarises. Account keys are "google:" or "microsoft:" followed by the address;
// they are compared trimmed and in lower case, without repeats and in any order.
#pragma once

#include "Platform/Core/ProcessFlags.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Assistant {

struct VelmoDigestCacheScope {
    // 64 lower-case hexadecimal digits; changes with the accounts or the fingerprint.
    QString storageKey;
    // One hash per distinct normalised account key, in ascending order of the keys.
    QStringList accountHashes;

    VelmoDigestCacheScope(const QStringList& accounts, const QString& fingerprint);

    // The scope of the e-mail accounts connected now, as `emailAccountKeys` reads them (the
    // inbox screen reads the token stores of the e-mail feature); an isolated process has no
    // accounts and reads nothing.
    static VelmoDigestCacheScope current(const QString& fingerprint,
                                         const std::function<QStringList()>& emailAccountKeys,
                                         const ProcessFlags& flags = ProcessFlags::current());

    // The hashes of the normalised, distinct keys, in ascending order of the keys.
    static QStringList accountHashesOf(const QStringList& accounts);
    // The fingerprint of exactly the lines handed to the digest skill, group by group.
    static QString contentFingerprint(const QStringList& newsletterLines,
                                      const QStringList& briefingLines);
    // SHA-256, in lower-case hexadecimal, of the list's compact JSON array.
    static QString hash(const QStringList& texts);

    bool operator==(const VelmoDigestCacheScope&) const = default;
};

} // namespace Assistant

// The backend's challenge for one sign-in with Apple: the state Apple must hand back
// unchanged, the raw nonce (only its digest goes to Apple) and the instant before which the
// challenge holds.
#pragma once

#include "Integrations/ForumIdentity/ForumIdentityError.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

struct ForumIdentitySignInChallenge {
    QString state;
    QString rawNonce;
    QDateTime expiresAt;

    // SHA-256 of the raw nonce as 64 lower-case hexadecimal digits.
    QString nonceClaim() const;
    // `expiredChallenge` unless it holds at `now` (an expiry equal to now has passed), then
    // `invalidState` unless the returned state is the same bytes, compared in constant time.
    Platform::Result<void, ForumIdentityError> validate(const std::optional<QString>& returnedState,
                                                        const QDateTime& now) const;

    bool operator==(const ForumIdentitySignInChallenge&) const = default;
};

// Where the Apple identity service keeps the signed-in state: the keychain, or memory for an
// isolated process.
#pragma once

#include "Integrations/AppleIdentity/AppleIdentityError.h"
#include "Integrations/AppleIdentity/StoredAppleAuthorizationState.h"
#include "Platform/Core/Result.h"

#include <optional>

class AppleIdentityStoring {
public:
    virtual ~AppleIdentityStoring() = default;
    virtual Platform::Result<std::optional<StoredAppleAuthorizationState>, AppleIdentityError>
    loadState() = 0;
    virtual Platform::Result<void, AppleIdentityError>
    saveState(const StoredAppleAuthorizationState& state) = 0;
    virtual Platform::Result<void, AppleIdentityError> clearState() = 0;
    // A sign-out in two steps, so the stored bearer can be revoked before it is deleted: the
    // tombstone first (from then on no load brings the state back), then the deletion, which
    // leaves the tombstone when asked to (the revocation was not confirmed).
    virtual Platform::Result<void, AppleIdentityError> markLogoutPending() { return {}; }
    enum class Tombstone { remove, keep };
    virtual Platform::Result<void, AppleIdentityError> finishLogout(Tombstone tombstone)
    {
        (void)tombstone;
        return clearState();
    }
};

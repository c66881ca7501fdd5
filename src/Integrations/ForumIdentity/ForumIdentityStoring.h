// Where the Apple identity service keeps the signed-in state: the keychain, or memory for an
// isolated process.
#pragma once

#include "Integrations/ForumIdentity/ForumIdentityError.h"
#include "Integrations/ForumIdentity/StoredForumIdentityState.h"
#include "Platform/Core/Result.h"

#include <optional>

class ForumIdentityStoring {
public:
    virtual ~ForumIdentityStoring() = default;
    virtual Platform::Result<std::optional<StoredForumIdentityState>, ForumIdentityError>
    loadState() = 0;
    virtual Platform::Result<void, ForumIdentityError>
    saveState(const StoredForumIdentityState& state) = 0;
    virtual Platform::Result<void, ForumIdentityError> clearState() = 0;
    // A sign-out in two steps, so the stored bearer can be revoked before it is deleted: the
    // tombstone first (from then on no load brings the state back), then the deletion, which
    // leaves the tombstone when asked to (the revocation was not confirmed).
    virtual Platform::Result<void, ForumIdentityError> markLogoutPending() { return {}; }
    enum class Tombstone { remove, keep };
    virtual Platform::Result<void, ForumIdentityError> finishLogout(Tombstone tombstone)
    {
        (void)tombstone;
        return clearState();
    }
};

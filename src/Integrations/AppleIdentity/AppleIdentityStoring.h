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
};

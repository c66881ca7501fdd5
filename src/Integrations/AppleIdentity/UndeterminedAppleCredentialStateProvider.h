// The credential check of this desktop: it has no Apple ID interface to ask, so every
// credential's state could not be determined, and the backend's own check decides.
#pragma once

#include "Integrations/AppleIdentity/AppleCredentialStateProviding.h"

class UndeterminedAppleCredentialStateProvider final : public AppleCredentialStateProviding {
public:
    QFuture<Platform::Result<AppleIdentityCredentialState, AppleIdentityError>>
    credentialState(const QString& userIdentifier) override;
};

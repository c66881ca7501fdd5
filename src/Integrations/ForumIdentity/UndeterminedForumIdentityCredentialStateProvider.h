// The credential check of this desktop: it has no Apple ID interface to ask, so every
// credential's state could not be determined, and the backend's own check decides.
#pragma once

#include "Integrations/ForumIdentity/ForumIdentityCredentialStateProviding.h"

class UndeterminedForumIdentityCredentialStateProvider final
    : public ForumIdentityCredentialStateProviding {
public:
    QFuture<Platform::Result<ForumIdentityCredentialState, ForumIdentityError>>
    credentialState(const QString& userIdentifier) override;
};

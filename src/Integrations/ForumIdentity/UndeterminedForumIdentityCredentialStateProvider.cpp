#include "Integrations/ForumIdentity/UndeterminedForumIdentityCredentialStateProvider.h"

#include "Platform/Core/Result.h"

QFuture<Platform::Result<ForumIdentityCredentialState, ForumIdentityError>>
UndeterminedForumIdentityCredentialStateProvider::credentialState(const QString&)
{
    return QtFuture::makeReadyFuture(
        Platform::Result<ForumIdentityCredentialState, ForumIdentityError>(
            ForumIdentityCredentialState::couldNotDetermine));
}

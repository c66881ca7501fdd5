/*
 * Answers with an already finished future holding couldNotDetermine as a success value, so callers
 * see no error and no wait.
 */
#include "Integrations/AppleIdentity/UndeterminedAppleCredentialStateProvider.h"

#include "Platform/Core/Result.h"

QFuture<Platform::Result<AppleIdentityCredentialState, AppleIdentityError>>
UndeterminedAppleCredentialStateProvider::credentialState(const QString&)
{
    return QtFuture::makeReadyFuture(
        Platform::Result<AppleIdentityCredentialState, AppleIdentityError>(
            AppleIdentityCredentialState::couldNotDetermine));
}

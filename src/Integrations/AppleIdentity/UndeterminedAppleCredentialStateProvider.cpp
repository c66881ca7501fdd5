#include "Integrations/AppleIdentity/UndeterminedAppleCredentialStateProvider.h"

QFuture<Platform::Result<AppleIdentityCredentialState, AppleIdentityError>>
UndeterminedAppleCredentialStateProvider::credentialState(const QString&)
{
    return QtFuture::makeReadyFuture(
        Platform::Result<AppleIdentityCredentialState, AppleIdentityError>(
            AppleIdentityCredentialState::couldNotDetermine));
}

// Asks Apple whether a stored credential still holds.
#pragma once

#include "Integrations/AppleIdentity/AppleIdentityCredentialState.h"
#include "Integrations/AppleIdentity/AppleIdentityError.h"
#include "Platform/Core/Result.h"

#include <QFuture>
#include <QString>

class AppleCredentialStateProviding {
public:
    virtual ~AppleCredentialStateProviding() = default;
    virtual QFuture<Platform::Result<AppleIdentityCredentialState, AppleIdentityError>>
    credentialState(const QString& userIdentifier) = 0;
};

// Asks Apple whether a stored credential still holds.
#pragma once

#include "Integrations/AppleIdentity/AppleIdentityCredentialState.h"
#include "Integrations/AppleIdentity/AppleIdentityError.h"

#include <QFuture>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

class AppleCredentialStateProviding {
public:
    virtual ~AppleCredentialStateProviding() = default;
    virtual QFuture<Platform::Result<AppleIdentityCredentialState, AppleIdentityError>>
    credentialState(const QString& userIdentifier) = 0;
};

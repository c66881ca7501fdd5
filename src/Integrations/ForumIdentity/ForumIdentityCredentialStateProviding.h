// Asks Apple whether a stored credential still holds.
#pragma once

#include "Integrations/ForumIdentity/ForumIdentityCredentialState.h"
#include "Integrations/ForumIdentity/ForumIdentityError.h"

#include <QFuture>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

class ForumIdentityCredentialStateProviding {
public:
    virtual ~ForumIdentityCredentialStateProviding() = default;
    // A check that fails arrives as the error inside the future's result, while couldNotDetermine
    // arrives as a value; a caller has to handle both as undecided.
    virtual QFuture<Platform::Result<ForumIdentityCredentialState, ForumIdentityError>>
    credentialState(const QString& userIdentifier) = 0;
};

// Where the provisional identity is kept: the keyring, or memory for an isolated process.
#pragma once

#include "Integrations/AccountSession/ProvisionalForumIdentityError.h"
#include "Integrations/AccountSession/StoredProvisionalForumIdentity.h"

namespace Platform {
template <class T, class E> class Result;
}

class ProvisionalForumIdentityStoring {
public:
    virtual ~ProvisionalForumIdentityStoring() = default;
    virtual Platform::Result<std::optional<StoredProvisionalForumIdentity>,
                             ProvisionalForumIdentityError>
    load() = 0;
    virtual Platform::Result<void, ProvisionalForumIdentityError>
    save(const StoredProvisionalForumIdentity& identity) = 0;
    // Removing an identity that is not there is no error.
    virtual Platform::Result<void, ProvisionalForumIdentityError> clear() = 0;
};

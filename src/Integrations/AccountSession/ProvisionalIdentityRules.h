// The rules of a provisional identity: the public name and the device secret.
#pragma once

#include "Integrations/AccountSession/ProvisionalForumIdentityError.h"

#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

namespace ProvisionalIdentityRules {

// The name in compatibility form (NFKC), trimmed: 1 to 60 characters as the user sees them,
// no control character and neither "<" nor ">"; `invalidName` otherwise.
Platform::Result<QString, ProvisionalForumIdentityError> validatedName(const QString& typed);
// 32 bytes of the system's secure random source in unpadded base64url: 43 characters.
Platform::Result<QString, ProvisionalForumIdentityError> makeDeviceSecret();

} // namespace ProvisionalIdentityRules

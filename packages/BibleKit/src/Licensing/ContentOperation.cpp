/*
 * Decides from the policy alone whether an operation is permitted; personal-only content allows
 * everything but bundling, and a value outside the four policies is refused.
 */
#include "BibleKit/Licensing/ContentOperation.h"

namespace BibleKit {

bool permits(LicensePolicy policy, ContentOperation operation)
{
    switch (policy) {
    case LicensePolicy::bundledAllowed:
        return true;
    case LicensePolicy::remoteOnly:
        return operation == ContentOperation::remoteFetch;
    case LicensePolicy::personalOnly:
        return operation != ContentOperation::bundle;
    case LicensePolicy::blocked:
        return false;
    }
    return false;
}

} // namespace BibleKit

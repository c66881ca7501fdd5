// A use of a dataset asked of the licence registry, and which policy permits it.
#pragma once

#include "BibleKit/Licensing/LicensePolicy.h"

namespace BibleKit {

enum class ContentOperation {
    // Ship inside the application.
    bundle,
    // Install on this computer.
    localInstall,
    // Fetch from the source when needed.
    remoteFetch
};

bool permits(LicensePolicy policy, ContentOperation operation);

} // namespace BibleKit

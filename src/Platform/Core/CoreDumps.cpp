/*
 * Lowers RLIMIT_CORE; without privilege, a lowered hard limit cannot be raised again.
 */
#include "Platform/Core/CoreDumps.h"

#include <sys/resource.h>

namespace Platform::CoreDumps {

bool disable()
{
    const rlimit none{0, 0};
    return ::setrlimit(RLIMIT_CORE, &none) == 0;
}

} // namespace Platform::CoreDumps

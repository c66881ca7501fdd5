#include "Platform/Core/LargeAllocations.h"

#include <malloc.h>

namespace Platform::LargeAllocations {

bool mapEachOfTheirOwn()
{
    // Setting it, even to the value glibc starts with, turns its raising off.
    return ::mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
}

} // namespace Platform::LargeAllocations

// glibc raises its threshold for mapping a block of its own each time such a block is freed, so
// that after the first large read is let go, later large blocks (a month of segments, a list of
// every task) come from the threads' arenas instead. Freed there, between smaller blocks still in
// use, they stay resident: the heap's trim gives back only whole free pages. A fixed threshold
// keeps every large block in a mapping of its own, returned to the system when it is freed.
#pragma once

namespace Platform::LargeAllocations {

// Fixes the threshold at glibc's starting value; false when the allocator refused.
bool mapEachOfTheirOwn();

} // namespace Platform::LargeAllocations

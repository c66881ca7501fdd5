#include "Platform/Core/LargeAllocations.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void* volatile kept = nullptr;

// In a child, so that this suite's allocator keeps its own threshold: after a large block was
// freed, a smaller one that is still large must get a mapping of its own, which its freeing
// gives back, rather than a place in the arena.
TEST(LargeAllocationsTest, ALargeBlockAfterALargerOneFreedIsMappedOfItsOwn)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!Platform::LargeAllocations::mapEachOfTheirOwn())
            ::_exit(2);
        kept = std::malloc(8 << 20);
        std::free(kept);
        const std::size_t mappedBefore = ::mallinfo2().hblks;
        kept = std::malloc(1 << 20);
        const bool ownMapping = ::mallinfo2().hblks == mappedBefore + 1;
        std::free(kept);
        ::_exit(ownMapping && ::mallinfo2().hblks == mappedBefore ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace

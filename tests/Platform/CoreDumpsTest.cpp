#include "Platform/Core/CoreDumps.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In a child, so that this suite keeps its own limit: the child turns dumps off and reports
// the limits it then has.
TEST(CoreDumpsTest, TurnsCoreDumpsOffSoftAndHard)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit after{1, 1};
        const bool off = Platform::CoreDumps::disable() && ::getrlimit(RLIMIT_CORE, &after) == 0 &&
                         after.rlim_cur == 0 && after.rlim_max == 0;
        ::_exit(off ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace

/*
 * Sends real termination signals to the test process itself and checks that the listener turns
 * each into a call made later by the event loop. It also checks that a second listener stays
 * inactive while the first exists, and that the default handling returns once both are gone.
 */
#include "Platform/Core/TerminationSignals.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

TEST(TerminationSignals, EachSignalOfASessionEndingBecomesOneCallOnTheEventLoop)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        int calls = 0;
        Platform::TerminationSignals termination([&] { ++calls; });
        ASSERT_TRUE(termination.isInstalled());
        // raise() returns after the handler has run, so a count still at 0 on the next line shows
        // that the callback was put off to the event loop.
        ASSERT_EQ(::raise(signal), 0) << "the process is still here: the signal was handled";
        EXPECT_EQ(calls, 0) << "nothing runs inside the handler";
        EXPECT_TRUE(TestSupport::waitFor([&] { return calls == 1; }, TestSupport::patienceMs));
    }
}

TEST(TerminationSignals, OnlyOneInstanceListensAndItGivesTheHandlingBack)
{
    struct sigaction current {};
    {
        Platform::TerminationSignals first([] {});
        const Platform::TerminationSignals second([] {});
        EXPECT_TRUE(first.isInstalled());
        EXPECT_FALSE(second.isInstalled());
        ::sigaction(SIGHUP, nullptr, &current);
        EXPECT_NE(current.sa_handler, SIG_DFL);
    }
    ::sigaction(SIGHUP, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

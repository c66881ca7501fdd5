/*
 * Checks which message comes back when a meeting is saved or retried through actions built with no
 * calendars behind them. The answer depends on the destination's prefix, on what follows that
 * prefix and on whether an account reset is running.
 */
#include "Tasks/TodayTimeline/TimelineMeetingActions.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "TestWait.h"
#include "Timeline/Creation/TimelineMeetingSaveFailurePolicy.h"

#include <gtest/gtest.h>

namespace {

TimelineMeetingSaveResult savedTo(const QString& destinationID)
{
    const TimelineMeetingActions actions;
    QFuture<TimelineMeetingSaveResult> result = actions.saveTimelineMeeting(
        {.creationAttemptID = QUuid::createUuid(),
         .title = QStringLiteral("Alinhamento"),
         .interval = {QDateTime::currentDateTime(), QDateTime::currentDateTime().addSecs(1800)},
         .destinationID = destinationID});
    // result() blocks this thread, so the refusal has to arrive without the help of this thread's
    // event loop.
    return result.result();
}

} // namespace

TEST(TimelineMeetingActionsTest, NoDraftIsSentWhileNoCalendarAcceptsWrites)
{
    struct Case {
        const char* name;
        QString destinationID;
        QString message;
    };
    const Case cases[] = {
        {"a Google account", QStringLiteral("google:ana@exemplo.com.br"),
         TimelineMeetingActions::notWritableMessage},
        {"a Microsoft account", QStringLiteral("microsoft:ana@exemplo.com.br"),
         TimelineMeetingActions::notWritableMessage},
        {"an Apple calendar with no identifier", QStringLiteral("apple-calendar:"),
         TimelineMeetingActions::notWritableMessage},
        {"a pinned Apple calendar", QStringLiteral("apple-calendar:ABC-123"),
         TimelineMeetingActions::systemCalendarNotConnectedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(savedTo(c.destinationID), TimelineMeetingSaveResult::unavailable(c.message));
    }

    // A running reset outranks the destination: the identifier that gave the not-connected message
    // above now gives the reset message.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    EXPECT_EQ(savedTo(QStringLiteral("apple-calendar:ABC-123")),
              TimelineMeetingSaveResult::unavailable(TimelineMeetingActions::resetMessage));
    // Actions built anywhere in the process see the reset, so it has to end before other tests
    // save. The check above is an EXPECT so that a mismatch still reaches this line.
    LocalAccountLifecycle::finishReset(*lease);
}

TEST(TimelineMeetingActionsTest, RetryOfAnAttemptThatMayHaveArrivedIsInconclusive)
{
    const TimelineMeetingActions actions;
    const TimelineMeetingDraft draft{
        .creationAttemptID = QUuid::createUuid(),
        .title = QStringLiteral("Alinhamento"),
        .interval = {QDateTime::currentDateTime(), QDateTime::currentDateTime().addSecs(1800)},
        .destinationID = QStringLiteral("google:ana@exemplo.com.br")};
    // A first save to this destination is refused as not writable. A retry cannot rule out that
    // the earlier attempt arrived, so its answer is inconclusive instead.
    QFuture<TimelineMeetingSaveResult> retried = actions.retryTimelineMeeting(draft);
    ASSERT_TRUE(TestSupport::waitUntilFinished(retried));
    EXPECT_EQ(retried.result(), TimelineMeetingSaveResult::unavailable(
                                    TimelineMeetingSaveFailurePolicy::inconclusiveMessage));
}

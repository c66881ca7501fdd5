/*
 * Runs one deduplicator through a sequence of reminders, where each answer depends on the steps
 * accepted before it. The state is just the last accepted trigger and its time.
 */
#include "Activity/NoActiveTaskNotificationDeduplicator.h"

#include <gtest/gtest.h>

TEST(NoActiveTaskNotificationDeduplicator, RefusesTheSameTriggerWithinTheWindow)
{
    using T = NoActiveTaskNotificationTrigger;
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    const struct {
        const char* name;
        T trigger;
        qint64 atMs;
        // The order of the rows matters. The refusal at 4999 ms leaves the start at 0, so 6000
        // passes. Launch passes again at 7500, 1.5 seconds after its last acceptance, because
        // recorderResume was accepted in between. Going back to 1000 restarts the window, and 6000
        // is then exactly 5 seconds later, which is enough.
        bool accepted;
    } steps[] = {
        {"first", T::launch, 0, true},
        {"3 s later", T::launch, 3000, false},
        {"refused ones do not move the window", T::launch, 4999, false},
        {"6 s after the first", T::launch, 6000, true},
        {"another trigger 1 s later", T::recorderResume, 7000, true},
        {"back to the first trigger", T::launch, 7500, true},
        {"a clock gone back never blocks", T::launch, 1000, true},
        {"exactly at the window", T::launch, 6000, true},
    };
    NoActiveTaskNotificationDeduplicator deduplicator;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(deduplicator.reserve(step.trigger, t0.addMSecs(step.atMs), 5), step.accepted);
    }
    EXPECT_EQ(deduplicator.lastTrigger, T::launch);
    EXPECT_EQ(deduplicator.lastAcceptedAt, t0.addMSecs(6000));
}

/*
 * Checks how a settings record, or its absence, becomes a tracking snapshot made of a state, three
 * flags and an idle threshold in seconds. Both tables build an AppSettings, pass its address to
 * make and compare the result, so no store is involved.
 */
#include "Activity/ActivityTrackingSnapshot.h"
#include "Model/Settings/AppSettings.h"

#include <gtest/gtest.h>
#include <limits>

TEST(ActivityTrackingSnapshot, WithoutASettingsRecordTrackingIsPreparing)
{
    EXPECT_EQ(
        ActivityTrackingSnapshot::make(nullptr),
        (ActivityTrackingSnapshot{ActivityTrackingState::preparing, false, false, false, 180}));
}

TEST(ActivityTrackingSnapshot, OnlyTheActiveStateMayRecord)
{
    // The rows differ only in the tracking and private mode inputs. Both storage options are on
    // throughout, so the false flags in the paused and private rows come from the state alone,
    // while the five-minute threshold gives 300 seconds in every state.
    const struct {
        const char* name;
        bool tracking;
        bool privateMode;
        ActivityTrackingSnapshot expected;
    } cases[] = {
        {"active", true, false, {ActivityTrackingState::active, true, true, true, 300}},
        {"paused", false, false, {ActivityTrackingState::paused, false, false, false, 300}},
        {"private wins over tracking",
         true,
         true,
         {ActivityTrackingState::privateMode, false, false, false, 300}},
        {"private and paused",
         false,
         true,
         {ActivityTrackingState::privateMode, false, false, false, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings::Fields fields;
        fields.trackingEnabled = c.tracking;
        fields.privateModeEnabled = c.privateMode;
        fields.storeFullWindowTitles = true;
        fields.storeURLQueryStrings = true;
        fields.idleThresholdMinutes = 5;
        const AppSettings settings(fields);
        EXPECT_EQ(ActivityTrackingSnapshot::make(&settings), c.expected);
    }
}

TEST(ActivityTrackingSnapshot, AThresholdBeyondSecondsIsHeldAtTheLimit)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    // most / 60 is the largest minute count whose seconds still fit in qint64; one minute more
    // would overflow, so the result stops at the maximum. Negative minutes are converted and not
    // raised to zero: -2 gives -120, and the lower end stops at the type's minimum.
    const struct {
        qint64 minutes;
        qint64 seconds;
    } cases[] = {
        {0, 0},        {most / 60, most / 60 * 60}, {most / 60 + 1, most}, {most, most}, {-2, -120},
        {least, least}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        AppSettings settings;
        settings.setIdleThresholdMinutes(c.minutes);
        EXPECT_EQ(ActivityTrackingSnapshot::make(&settings).idleThresholdSeconds, c.seconds);
    }
}

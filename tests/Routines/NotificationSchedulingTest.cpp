/*
 * Checks the rules applied before a notification is posted: which authorization states permit it,
 * which sound a style gives, and when a one-shot trigger fires. The functions under test take all
 * they need as arguments, the current time included, so no clock or notification centre is set up.
 */
#include "Routines/NotificationScheduling.h"

#include "TestTime.h"
#include <gtest/gtest.h>

using TestSupport::utc;

TEST(NotificationScheduling, OnlyAuthorisedProvisionalAndEphemeralMayPost)
{
    using Platform::NotificationAuthorizationStatus;
    // The value 42 stands for no named state. It must come out as unknown and be refused, so that
    // a state added by the platform is not taken for permission.
    const std::pair<NotificationAuthorizationStatus, bool> cases[]{
        {NotificationAuthorizationStatus::NotDetermined, false},
        {NotificationAuthorizationStatus::Denied, false},
        {NotificationAuthorizationStatus::Authorized, true},
        {NotificationAuthorizationStatus::Provisional, true},
        {NotificationAuthorizationStatus::Ephemeral, true},
        {NotificationAuthorizationStatus(42), false},
    };
    for (const auto& [status, allowed] : cases) {
        SCOPED_TRACE(int(status));
        EXPECT_EQ(isAllowed(ritualAuthorizationStatus(status)), allowed);
    }
    EXPECT_EQ(ritualAuthorizationStatus(NotificationAuthorizationStatus(42)),
              RitualNotificationAuthorizationStatus::unknown);
    EXPECT_EQ(NotificationScheduling::sound(NotificationStyle::soundOnly),
              Platform::NotificationSound::Default);
    EXPECT_EQ(NotificationScheduling::sound(NotificationStyle::bannerSilent),
              Platform::NotificationSound::None);
}

// A fire date keeps the trigger of its minute while that minute is ahead; once the minute has
// begun (08:00:59 planned at 08:00:30), the trigger of 08:00 would lie behind and never fire,
// so the remaining seconds are waited instead.
TEST(NotificationScheduling, AOneShotTriggerFiresAtItsMinuteOrWhatIsLeftOfIt)
{
    // At 07:59:59 a fire date of 08:00:59 still goes to its minute and fires at 08:00:00, 59
    // seconds before the date itself. At exactly 08:00:00 the minute counts as begun, so a date of
    // 08:00:00.500 is reached by waiting half a second, milliseconds kept.
    const struct {
        QDateTime fireDate;
        QDateTime now;
        QDateTime fires;
    } cases[]{
        {utc(2026, 3, 10, 8, 0, 59), utc(2026, 3, 10, 7, 59, 59), utc(2026, 3, 10, 8, 0)},
        {utc(2026, 3, 10, 8, 0, 59), utc(2026, 3, 10, 8, 0, 30), utc(2026, 3, 10, 8, 0, 59)},
        {utc(2026, 3, 10, 8, 0, 0, 500), utc(2026, 3, 10, 8, 0), utc(2026, 3, 10, 8, 0, 0, 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODateWithMs).toStdString());
        const auto trigger = NotificationScheduling::oneShotTrigger(c.fireDate, c.now);
        EXPECT_FALSE(trigger.repeats());
        // Even the half-second wait of the third case has to pass as a valid trigger.
        EXPECT_FALSE(trigger.validationError());
        // The fire date is worked out from the same `now` the trigger was made with, because a
        // trigger that waits counts from the moment it is given.
        EXPECT_EQ(trigger.firstFireDate(c.now).toUTC(), c.fires);
    }
}

#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "NotificationTestSupport.h"
#include "Platform/Core/Result.h"

#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Platform;
using namespace TestSupport;

namespace {

const ManualClock centreClock(QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone::utc()));

} // namespace

TEST(RecordingNotificationCenterTest, KeepsPendingRequestsAndRecordsEveryCall)
{
    RecordingNotificationCenter center(centreClock);
    const auto later = NotificationTrigger::timeInterval(600, false);
    ASSERT_TRUE(center.add(taskRequest("a", later, "Primeira")).ok());
    ASSERT_TRUE(center.add(taskRequest("a", later, "Segunda")).ok());
    ASSERT_TRUE(center.add(taskRequest("b", later)).ok());
    ASSERT_TRUE(center.add(taskRequest("now")).ok());
    EXPECT_FALSE(center.add(taskRequest("")).ok());

    ASSERT_EQ(center.pendingRequests().size(), 2);
    EXPECT_EQ(center.pendingRequests().front().content.title, QStringLiteral("Segunda"));
    EXPECT_EQ(center.addedRequests().size(), 4);

    center.removePendingRequests({"b", "unknown"});
    center.removeDeliveredNotifications({"now"});
    EXPECT_EQ(center.pendingRequests().size(), 1);
    EXPECT_EQ(center.removedPendingIdentifiers(), (QStringList{"b", "unknown"}));
    EXPECT_EQ(center.removedDeliveredIdentifiers(), QStringList{"now"});

    center.setAddFailure(QStringLiteral("cheio"));
    const auto refused = center.add(taskRequest("c", later));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, QStringLiteral("cheio"));
    EXPECT_EQ(center.addedRequests().size(), 4);
}

TEST(RecordingNotificationCenterTest, PermissionIsDecidedByTheFirstRequest)
{
    const struct {
        const char* name;
        std::optional<NotificationAuthorizationStatus> preset;
        bool grants;
        bool allowed;
        NotificationAuthorizationStatus after;
    } cases[] = {
        {"granted", std::nullopt, true, true, NotificationAuthorizationStatus::Authorized},
        {"refused", std::nullopt, false, false, NotificationAuthorizationStatus::Denied},
        {"denied before stays denied", NotificationAuthorizationStatus::Denied, true, false,
         NotificationAuthorizationStatus::Denied},
        {"provisional is allowed", NotificationAuthorizationStatus::Provisional, false, true,
         NotificationAuthorizationStatus::Provisional},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingNotificationCenter center(centreClock);
        EXPECT_EQ(center.authorizationStatus().result(),
                  NotificationAuthorizationStatus::NotDetermined);
        if (c.preset)
            center.setAuthorizationStatus(*c.preset);
        center.setGrantsAuthorization(c.grants);
        EXPECT_EQ(center.requestAuthorization().result(), c.allowed);
        EXPECT_EQ(center.authorizationStatus().result(), c.after);
        EXPECT_EQ(center.authorizationRequestCount(), 1);
    }
}

// Each answer is delivered at the centre's clock's now, as the live centre stamps it.
TEST(RecordingNotificationCenterTest, AnswersGoToTheDelegateAsTheLiveCentreSendsThem)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone::utc()));
    RecordingNotificationCenter center(clock);
    RecordingDelegate delegate;
    EXPECT_TRUE(center.add(taskRequest("t")).ok());
    EXPECT_TRUE(center.respond("t", openAction)) << "no delegate yet: nothing happens";

    center.setDelegate(&delegate);
    center.setNotificationCategories(testCategories());
    EXPECT_FALSE(center.respond("unknown", openAction));
    ASSERT_TRUE(center.respond("t", openAction));
    clock.advance(90);
    ASSERT_TRUE(center.respond("t", snoozeAction));
    ASSERT_TRUE(center.respond("t", UserNotificationCenter::dismissActionIdentifier));
    ASSERT_EQ(delegate.responses.size(), 3);
    EXPECT_EQ(delegate.responses.at(0).request, taskRequest("t"));
    EXPECT_TRUE(delegate.responses.at(0).activatesApplication);
    EXPECT_FALSE(delegate.responses.at(1).activatesApplication);
    EXPECT_EQ(delegate.responses.at(2).actionIdentifier, QStringLiteral("dismiss"));
    EXPECT_EQ(delegate.responses.at(0).deliveredAt,
              QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone::utc()));
    EXPECT_EQ(delegate.responses.at(1).deliveredAt, clock.now());
    EXPECT_EQ(delegate.responses.at(2).deliveredAt, clock.now());
}

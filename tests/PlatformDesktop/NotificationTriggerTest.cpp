#include "Platform/Notifications/NotificationTrigger.h"
#include "Platform/Notifications/NotificationRequest.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

QDateTime local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

} // namespace

// A one-shot trigger added within its minute fires at once; a repeating one comes next after
// the moment it was added, so planning it again never delivers the same minute twice.
TEST(NotificationTriggerTest, CalendarTriggersFireAtTheStartOfTheirMinute)
{
    const auto oneShot = NotificationTrigger::calendar({2026, 1, 5, 8, 0}, false);
    const auto daily =
        NotificationTrigger::calendar({std::nullopt, std::nullopt, std::nullopt, 8, 0}, true);
    const auto leapDay = NotificationTrigger::calendar({std::nullopt, 2, 29, 9, 30}, true);
    const struct {
        const char* name;
        NotificationTrigger trigger;
        QDateTime addedAt;
        QDateTime first;
    } cases[] = {
        {"one-shot ahead", oneShot, local(2026, 1, 4, 23, 10), local(2026, 1, 5, 8, 0)},
        {"one-shot in its own minute fires at once", oneShot, local(2026, 1, 5, 8, 0, 59),
         local(2026, 1, 5, 8, 0)},
        {"one-shot whose minute is over never fires", oneShot, local(2026, 1, 5, 8, 1),
         QDateTime()},
        {"daily later today", daily, local(2026, 3, 10, 7, 59, 30), local(2026, 3, 10, 8, 0)},
        {"daily already past today", daily, local(2026, 3, 10, 8, 1), local(2026, 3, 11, 8, 0)},
        {"daily planned again within its own minute waits a day", daily,
         local(2026, 3, 10, 8, 0, 20), local(2026, 3, 11, 8, 0)},
        {"daily planned at the very start of its minute waits a day", daily,
         local(2026, 3, 10, 8, 0), local(2026, 3, 11, 8, 0)},
        {"yearly on a leap day", leapDay, local(2026, 3, 1, 0, 0), local(2028, 2, 29, 9, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.trigger.firstFireDate(c.addedAt), c.first);
    }
}

TEST(NotificationTriggerTest, RepeatingTriggersMoveOnAfterFiring)
{
    const auto daily =
        NotificationTrigger::calendar({std::nullopt, std::nullopt, std::nullopt, 8, 0}, true);
    const auto hourly = NotificationTrigger::timeInterval(3600, true);
    const struct {
        const char* name;
        NotificationTrigger trigger;
        QDateTime fired;
        QDateTime now;
        QDateTime next;
    } cases[] = {
        {"daily, on time", daily, local(2026, 3, 10, 8, 0), local(2026, 3, 10, 8, 0, 0),
         local(2026, 3, 11, 8, 0)},
        {"daily, fired late after days away", daily, local(2026, 3, 10, 8, 0),
         local(2026, 3, 14, 12, 0), local(2026, 3, 15, 8, 0)},
        {"interval, on time", hourly, local(2026, 3, 10, 8, 0), local(2026, 3, 10, 8, 0),
         local(2026, 3, 10, 9, 0)},
        {"interval, missed ones skipped", hourly, local(2026, 3, 10, 8, 0),
         local(2026, 3, 10, 11, 30), local(2026, 3, 10, 12, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.trigger.fireDateAfter(c.fired, c.now), c.next);
    }
    EXPECT_EQ(NotificationTrigger::timeInterval(5, false).firstFireDate(local(2026, 1, 1, 0, 0)),
              local(2026, 1, 1, 0, 0, 5));
}

TEST(NotificationTriggerTest, RequestsThatCanNeverWorkAreRefused)
{
    NotificationRequest valid{
        QStringLiteral("ok"), {}, NotificationTrigger::timeInterval(60, true)};
    valid.content.userInfo = {{"text", QStringLiteral("a")}, {"number", 1.5}};
    EXPECT_FALSE(valid.validationError().has_value());

    auto with = [&](auto change) {
        NotificationRequest request = valid;
        change(request);
        return request;
    };
    const struct {
        const char* name;
        NotificationRequest request;
    } cases[] = {
        {"empty identifier", with([](auto& r) { r.identifier.clear(); })},
        {"interval of zero",
         with([](auto& r) { r.trigger = NotificationTrigger::timeInterval(0, false); })},
        {"repeating under a minute",
         with([](auto& r) { r.trigger = NotificationTrigger::timeInterval(59, true); })},
        {"hour 24", with([](auto& r) {
             r.trigger = NotificationTrigger::calendar(
                 {std::nullopt, std::nullopt, std::nullopt, 24, 0}, false);
         })},
        {"month 13", with([](auto& r) {
             r.trigger = NotificationTrigger::calendar({2026, 13, 1, 8, 0}, false);
         })},
        {"integer user info", with([](auto& r) { r.content.userInfo.insert("n", 3); })},
        {"infinite user info", with([](auto& r) { r.content.userInfo.insert("n", qInf()); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = c.request.validationError();
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(error->message.isEmpty());
    }
}

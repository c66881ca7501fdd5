/*
 * Pins down the daily rituals in two stages: preferences become a list of moments with hour and
 * minute, and that list becomes repeating requests in the centre plus dated records in the
 * response archive. Scheduling, switching off and the test ritual work on the same centre and
 * archive, so the tests run them one after another and check both.
 */
#include "Routines/LocalRitualNotificationScheduler.h"
#include "SchedulingFixture.h"

#include "Routines/NotificationPreferences.h"
#include "Routines/RitualPreferencesStore.h"

using namespace TestSupport;
namespace RitualScheduler = LocalRitualNotificationScheduler;

namespace {

class RitualSchedulerTest : public SchedulingFixture {};

} // namespace

TEST(RitualPlanning, PlansEnabledMomentsAtTheirTimesBroughtIntoRange)
{
    // An empty map means the defaults, with all four moments on, not a day without rituals.
    EXPECT_EQ(RitualScheduler::plannedRituals({}),
              (QList<PlannedRitual>{{RitualNotificationMoment::morning, 6, 30},
                                    {RitualNotificationMoment::reading, 7, 10},
                                    {RitualNotificationMoment::afternoon, 15, 0},
                                    {RitualNotificationMoment::evening, 21, 15}}));
    // Hours and minutes are clamped, not rejected: 25:75 becomes 23:59 and hour -1 becomes 0. The
    // disabled reading drops out. The evening is not in the map, so mid(0, 2) keeps the comparison
    // to the moments that are.
    EXPECT_EQ(
        RitualScheduler::plannedRituals({{RitualNotificationMoment::morning, {true, 25, 75}},
                                         {RitualNotificationMoment::reading, {false, 7, 0}},
                                         {RitualNotificationMoment::afternoon, {true, -1, 0}}})
            .mid(0, 2),
        (QList<PlannedRitual>{{RitualNotificationMoment::morning, 23, 59},
                              {RitualNotificationMoment::afternoon, 0, 0}}));
}

TEST_F(RitualSchedulerTest, SchedulesDailyRequestsAndRecordsTheirComingDays)
{
    // 08:30: the morning (06:30) and reading (07:10) rituals are past today.
    const auto status = await(RitualScheduler::scheduleDailyRitualsIfAllowed(context()));
    ASSERT_TRUE(status.ok());
    // The 4 counts requests, one repeating request per ritual, not the days they will fire on.
    EXPECT_EQ(status.value(),
              (RitualNotificationStatus{RitualNotificationAuthorizationStatus::authorized, 4}));
    const Platform::NotificationRequest* evening =
        pending(QStringLiteral("ovvelmo.ritual.evening"));
    ASSERT_TRUE(evening);
    EXPECT_TRUE(evening->trigger->repeats());
    EXPECT_EQ(evening->trigger->calendarMatch().hour, 21);
    EXPECT_EQ(evening->content.categoryIdentifier, QStringLiteral("ovvelmo.routine"));
    EXPECT_EQ(evening->content.title, QStringLiteral("Fechar o dia"));
    QHash<QString, int> days;
    for (const auto& record : archive().records)
        ++days[record.routineID];
    // One repeating request stands for many days, yet answers are kept per day, hence the dated
    // records. Over the 10th to the 17th the evening at 21:15 gets all 8 days; the morning at
    // 06:30 has already missed the 10th and gets 7.
    EXPECT_EQ(days.value(QStringLiteral("ovvelmo.ritual.morning")), 7);
    EXPECT_EQ(days.value(QStringLiteral("ovvelmo.ritual.evening")), 8);

    // A second run replaces rather than adds; "off" withdraws them and the test request.
    ASSERT_TRUE(await(RitualScheduler::sendTestRitual(context())).ok());
    ASSERT_TRUE(await(RitualScheduler::scheduleDailyRitualsIfAllowed(context())).ok());
    // Morning and reading have 7 records each, afternoon and evening 8 each, which makes 30; the
    // test ritual adds one. Duplicates from the second run would show here.
    EXPECT_EQ(archive().records.size(), 31);
    defaults->setString(NotificationPreferences::ritualStyleKey, QStringLiteral("off"));
    ASSERT_TRUE(await(RitualScheduler::scheduleDailyRitualsIfAllowed(context())).ok());
    EXPECT_TRUE(center.pendingRequests().isEmpty());
    // Only the test's pending record is left: it was not planned by the schedule.
    EXPECT_EQ(archive().records.size(), 1);
}

TEST_F(RitualSchedulerTest, TheTestAsksOnlyWhenNeverAskedAndFailsWhenRefused)
{
    // Never asked before: the test ritual puts the question itself and, once allowed, goes on to
    // add its request.
    center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::NotDetermined);
    ASSERT_TRUE(await(RitualScheduler::sendTestRitual(context())).ok());
    EXPECT_EQ(center.authorizationRequestCount(), 1);
    const Platform::NotificationRequest* test = pending(QStringLiteral("ovvelmo.ritual.test"));
    ASSERT_TRUE(test);
    EXPECT_EQ(test->content.userInfo.value(QStringLiteral("ovvelmo.routine.name")),
              QStringLiteral("Teste de rotina"));
    // The test is recorded like a real occurrence, so its buttons have a record to answer.
    EXPECT_EQ(archive().records.size(), 1);

    center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Denied);
    const auto refused = await(RitualScheduler::sendTestRitual(context()));
    // A refusal comes back as an error with a text for the user, since the test was asked for by
    // hand. The request count stays at 1 because a refused user is not asked again.
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().description(), QStringLiteral("Notificações bloqueadas para o "
                                                            "Orv-Velmo. Ative em Configurações "
                                                            "do sistema > Notificações."));
    EXPECT_EQ(center.authorizationRequestCount(), 1);
}

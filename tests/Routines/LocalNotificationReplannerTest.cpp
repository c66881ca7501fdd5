#include "Routines/LocalNotificationReplanner.h"
#include "SchedulingFixture.h"

#include "Model/Routines/RoutineStore.h"
#include "Platform/Notifications/NotificationResponse.h"
#include "Routines/NotificationActionHandler.h"

using namespace TestSupport;

namespace {

class ReplannerTest : public SchedulingFixture {
protected:
    LocalNotificationReplanner replanner{context(), [this] { return switchedOn; }};
    bool switchedOn = true;

    QStringList ritualAndRoutineRequests() const
    {
        return pendingIdentifiers().filter(
            QRegularExpression(QStringLiteral("^ovvelmo\\.(ritual|routine)\\.")));
    }
};

} // namespace

// "Rituais locais" off: nothing of the rituals and routines is left pending, snoozed copies
// included, and neither the start-up, a routine change nor a settings reset schedules them.
TEST_F(ReplannerTest, WithTheSwitchOffNoPathSchedulesRitualsOrRoutines)
{
    ASSERT_TRUE(await(replanner.restoreRituals()).ok());
    ASSERT_GT(ritualAndRoutineRequests().size(), 4);
    const Platform::NotificationRequest evening =
        *pending(QStringLiteral("ovvelmo.ritual.evening"));
    NotificationActionHandler::handle(
        {QStringLiteral("ovvelmo.action.routine.snooze"), evening, clock.now()}, center,
        clock.now(), saoPauloCalendar, *defaults);
    ASSERT_TRUE(pending(evening.identifier + QStringLiteral(".snooze.") +
                        QString::number(clock.now().toSecsSinceEpoch())));

    switchedOn = false;
    replanner.switchOff();
    EXPECT_TRUE(ritualAndRoutineRequests().isEmpty());
    // The coming ritual and routine occurrences are forgotten, not left to turn unanswered.
    for (const auto& record : archive().records)
        EXPECT_FALSE(record.state == RoutineResponseState::pending &&
                     record.pendingSource != RoutinePendingSource::snooze)
            << record.occurrenceID.toStdString();

    ASSERT_TRUE(await(replanner.restoreRituals()).ok());
    ASSERT_TRUE(await(replanner.replanRoutines(RoutineStore::all(*defaults))).ok());
    replanner.replanAfterSettingsReset({});
    QTest::qWait(0);
    EXPECT_TRUE(ritualAndRoutineRequests().isEmpty())
        << pendingIdentifiers().join(u' ').toStdString();
}

/*
 * Follows routines from their definition to pending notifications. The planner tests hand
 * routines, a moment and an archive of responses to one call and check which occurrences remain,
 * in what order and how many. The scheduler tests then synchronise against the fixture's centre,
 * defaults and clock, where requests and archive records have to change together. The occurrence
 * ID links the two sides: it is derived from routine and start, names the request and finds the
 * record.
 */
#include "Routines/LocalRoutineNotificationScheduler.h"
#include "SchedulingFixture.h"

#include "Model/Settings/NotificationStyle.h"
#include "Routines/NotificationActionContract.h"
#include "Routines/NotificationPreferences.h"
#include "Timeline/RoutineSchedule.h"

using namespace TestSupport;
namespace RoutineScheduler = LocalRoutineNotificationScheduler;

namespace {

// The name is the same for all, so the tests tell routines apart by ID. The fields are set first
// and then passed through make(), which returns the routine to use.
Routine routine(const QString& id, qint64 hour, qint64 minute,
                IntraDailyFrequency intraDaily = IntraDailyFrequency::once)
{
    Routine fields = Routine::newUserRoutine(QStringLiteral("Alongar"));
    fields.id = id;
    fields.startHour = hour;
    fields.startMinute = minute;
    fields.intraDaily = intraDaily;
    return Routine::make(fields);
}

// Fixes a window of seven days and the permission flag at true; one test below calls the planner
// directly to see what false does.
QList<RoutineNotificationPlan> plan(const QList<Routine>& routines, const QDateTime& now,
                                    const RoutineResponseArchive& archive = {}, int maximum = 40)
{
    return RoutineScheduler::plannedNotifications(routines, now, 7, maximum, true, saoPauloCalendar,
                                                  archive);
}

// The ID comes from the same function the scheduler's requests are checked against, so the record
// matches the occurrence at that start. Original and current time begin equal; a snooze moves just
// the latter.
RoutineNotificationRecord recordOf(const Routine& routine, const QDateTime& start,
                                   RoutineResponseState state)
{
    RoutineNotificationRecord record;
    record.occurrenceID = RoutineSchedule::occurrenceID(routine, start);
    record.routineID = routine.id;
    record.routineName = routine.name;
    record.originalScheduledAt = start;
    record.currentScheduledAt = start;
    record.state = state;
    return record;
}

class RoutineSchedulerTest : public SchedulingFixture {};

} // namespace

TEST(RoutineNotificationPlanner, PlansTheNextSevenDaysOfNotifyingRoutinesOnly)
{
    const QDateTime now = inSaoPauloMarch2026(10, 8, 30);
    // Two separate reasons to stay quiet: this routine runs without notifying, the next one does
    // not run at all.
    Routine silent = routine(QStringLiteral("silent"), 9, 0);
    silent.notify = false;
    Routine off = routine(QStringLiteral("off"), 9, 0);
    off.isEnabled = false;
    Routine later = routine(QStringLiteral("later"), 7, 0);
    later.recurrenceStartDayKey = QStringLiteral("2026-03-14");
    const auto plans = plan({silent, off, routine(QStringLiteral("a.b"), 8, 0), later}, now);

    // 08:00 today is past: tomorrow on, six days; "later" from the 14th, three days.
    QStringList ids;
    for (const auto& p : plans)
        ids.append(p.identifier);
    // The window is the 10th to the 16th, today included: the 11th to the 16th gives six, the 14th
    // to the 16th three.
    EXPECT_EQ(plans.size(), 9);
    // The dot in "a.b" becomes a hyphen, because dots separate the parts of the identifier. The
    // last part is the start in epoch seconds.
    EXPECT_EQ(plans.first().identifier, QStringLiteral("ovvelmo.routine.configured.a-b.%1")
                                            .arg(inSaoPauloMarch2026(11, 8, 0).toSecsSinceEpoch()));
    EXPECT_EQ(ids.filter(QStringLiteral(".later.")).size(), 3);
    EXPECT_EQ(
        ids.filter(QStringLiteral("silent")).size() + ids.filter(QStringLiteral("off")).size(), 0);
    // Without permission the plan is empty, although this 09:00 is still ahead of 08:30.
    EXPECT_TRUE(RoutineScheduler::plannedNotifications({routine("x", 9, 0)}, now, 7, 40, false,
                                                       saoPauloCalendar, {})
                    .isEmpty());
}

TEST(RoutineNotificationPlanner, KeepsTheEarliestFortyOrderedByTimeThenIdentifier)
{
    const QDateTime now = inSaoPauloMarch2026(10, 0, 0);
    // "b" is passed first, so finding "a" in front shows that the order comes from sorting and not
    // from the input.
    const auto plans = plan({routine(QStringLiteral("b"), 6, 0, IntraDailyFrequency::h1),
                             routine(QStringLiteral("a"), 6, 0, IntraDailyFrequency::h1)},
                            now);
    // The limit holds for all routines together, not for each.
    ASSERT_EQ(plans.size(), 40);
    EXPECT_TRUE(plans[0].identifier.contains(QStringLiteral(".a.")));
    EXPECT_TRUE(plans[1].identifier.contains(QStringLiteral(".b.")));
    EXPECT_EQ(plans[0].fireDate, plans[1].fireDate);
    // Hourly from 06:00 gives each routine 13 times a day, the last at 18:00. Two routines fill 26
    // places today; the 14 left are seven hours of tomorrow, 06:00 to 12:00.
    EXPECT_EQ(plans.last().fireDate, inSaoPauloMarch2026(11, 12, 0)); // 26 today, 14 tomorrow
}

TEST(RoutineNotificationPlanner, AnsweredOccurrencesAreSkippedAndSnoozedOnesKeepTheirTime)
{
    // Five minutes past the start: without the snooze, today's occurrence would already be over
    // and left out.
    const QDateTime now = inSaoPauloMarch2026(10, 9, 5);
    const Routine stretch = routine(QStringLiteral("stretch"), 9, 0);
    RoutineResponseArchive archive;
    // Today's 09:00 was snoozed to 09:15; tomorrow's was already answered.
    RoutineNotificationRecord snoozed =
        recordOf(stretch, inSaoPauloMarch2026(10, 9, 0), RoutineResponseState::pending);
    snoozed.currentScheduledAt = inSaoPauloMarch2026(10, 9, 15);
    snoozed.snoozedAt = {inSaoPauloMarch2026(10, 9, 0)};
    snoozed.pendingSource = RoutinePendingSource::snooze;
    archive.register_(
        {snoozed, recordOf(stretch, inSaoPauloMarch2026(11, 9, 0), RoutineResponseState::done)});
    const auto plans = plan({stretch}, now, archive);
    // Six remain of the days from the 10th to the 16th: the snoozed one today and the 12th to the
    // 16th. The 11th is answered.
    ASSERT_EQ(plans.size(), 6);
    // The moved occurrence keeps its ID and its original time, so a later answer still lands in
    // the record that was snoozed.
    EXPECT_EQ(plans[0].occurrenceID, snoozed.occurrenceID);
    EXPECT_EQ(plans[0].fireDate, inSaoPauloMarch2026(10, 9, 15));
    EXPECT_EQ(plans[0].originalScheduledAt, inSaoPauloMarch2026(10, 9, 0));
    EXPECT_EQ(plans[1].fireDate, inSaoPauloMarch2026(12, 9, 0));
}

TEST_F(RoutineSchedulerTest, SynchronisationReplacesRequestsAndRecordsWhatItAdds)
{
    const Routine stretch = routine(QStringLiteral("stretch"), 9, 0);
    RoutineResponseArchive earlier;
    // An occurrence from the day before, never answered, is stored before the first run to see
    // what becomes of it.
    earlier.register_(
        {recordOf(stretch, inSaoPauloMarch2026(9, 9, 0), RoutineResponseState::pending)});
    store(earlier);
    ASSERT_TRUE(
        await(RoutineScheduler::synchronizeIfAllowed(context(), {stretch}, clock.now())).ok());

    // At 08:30 today's 09:00 is still to come, so all seven days from the 10th to the 16th get a
    // request.
    ASSERT_EQ(center.pendingRequests().size(), 7);
    const Platform::NotificationRequest first = center.pendingRequests().first();
    const QDateTime nine = inSaoPauloMarch2026(10, 9, 0);
    EXPECT_EQ(first.identifier, RoutineSchedule::occurrenceID(stretch, nine));
    EXPECT_EQ(first.content.title, QStringLiteral("Alongar"));
    EXPECT_EQ(first.content.body, RoutineScheduler::body);
    EXPECT_EQ(first.content.categoryIdentifier, QStringLiteral("ovvelmo.routine"));
    EXPECT_EQ(first.content.sound, Platform::NotificationSound::Default);
    // The start travels in the notification as a number of epoch seconds, not as a date.
    EXPECT_EQ(first.content.userInfo.value(NotificationActionContract::scheduledAtKey).toDouble(),
              double(nine.toSecsSinceEpoch()));
    EXPECT_EQ(first.trigger->firstFireDate(clock.now()), nine);
    const RoutineResponseArchive after = archive();
    // Yesterday's unanswered occurrence is closed; every added one is pending.
    EXPECT_EQ(after.records.first().state, RoutineResponseState::ignored);
    // Seven new records join the old one, which is closed but kept.
    EXPECT_EQ(after.records.size(), 8);
    EXPECT_EQ(after.record(first.identifier)->pendingSource,
              RoutinePendingSource::scheduledNotification);

    // Switched to "off": the requests go, with the untouched records they had.
    defaults->setString(NotificationPreferences::ritualStyleKey, QStringLiteral("off"));
    ASSERT_TRUE(
        await(RoutineScheduler::synchronizeIfAllowed(context(), {stretch}, clock.now())).ok());
    EXPECT_TRUE(center.pendingRequests().isEmpty());
    // Yesterday's record stays: it is already closed as ignored, so it is not among the untouched
    // pending ones that leave with their requests.
    EXPECT_EQ(archive().records.size(), 1);
}

TEST_F(RoutineSchedulerTest, NothingChangesWithoutPermissionAndAResetStopsIt)
{
    const Routine stretch = routine(QStringLiteral("stretch"), 9, 0);
    center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Denied);
    // Missing permission is no error here: the call succeeds and leaves centre and archive as they
    // were.
    ASSERT_TRUE(
        await(RoutineScheduler::synchronizeIfAllowed(context(), {stretch}, clock.now())).ok());
    EXPECT_TRUE(center.pendingRequests().isEmpty());
    EXPECT_TRUE(archive().records.isEmpty());

    // Provisional permission is enough to go ahead, so the failure below comes from the reset and
    // not from the permission.
    center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Provisional);
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    const auto interrupted =
        await(RoutineScheduler::synchronizeIfAllowed(context(), {stretch}, clock.now()));
    // The reset state is shared by the whole process. It is ended before the assertions, because a
    // failing ASSERT would leave the test and carry the open reset into the next one.
    LocalAccountLifecycle::finishReset(*lease);
    ASSERT_FALSE(interrupted.ok());
    EXPECT_EQ(interrupted.error().kind, NotificationSchedulingError::Kind::cancelled);
    EXPECT_TRUE(center.pendingRequests().isEmpty());
}

/*
 * Turns the stored ritual preferences into repeating requests in the notification centre and keeps
 * the response archive in step with them. The scheduling entry points take a reset guard, read the
 * schedule and hand a callable to NotificationScheduling, which runs it depending on the
 * permission. That callable withdraws old requests, tidies the archive, adds each ritual with its
 * coming occurrences and reads the permission again for the returned status. The test ritual has
 * its own path, with a one-shot request and a single record. The guard is tested along the way,
 * and an interruption ends the run as cancelled.
 */
#include "Routines/LocalRitualNotificationScheduler.h"

#include "Model/Common/ClockTimeOnDay.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Routines/NotificationActionContract.h"
#include "Routines/NotificationPreferences.h"
#include "Routines/RitualPreferencesStore.h"
#include "Routines/VelmoNotificationCategory.h"

#include <QSet>
#include <algorithm>

namespace LocalRitualNotificationScheduler {

namespace {

using NotificationScheduling::ResetGuard;

// A snapshot taken before the permission is awaited, so one run uses one style and one set of
// times even if the settings change meanwhile.
struct Schedule {
    bool enabled = true;
    QList<PlannedRitual> rituals;
    Platform::NotificationSound sound = Platform::NotificationSound::Default;
};

// One style decides both the flag and the sound. Under "off" the list of rituals is still filled
// in, so callers must test `enabled` and not whether the list is empty.
Schedule currentSchedule(const Platform::UserDefaults& defaults)
{
    const NotificationStyle style = NotificationPreferences::ritualStyle(defaults);
    return {style != NotificationStyle::off, plannedRituals(RitualPreferencesStore::all(defaults)),
            NotificationScheduling::sound(style)};
}

// Leaves the test out, unlike `ritualIdentifiers`, so that a pending test is not counted as a
// daily ritual.
QSet<QString> momentIdentifiers()
{
    QSet<QString> identifiers;
    for (const RitualNotificationMoment moment : allCases<RitualNotificationMoment>())
        identifiers.insert(identifier(moment));
    return identifiers;
}

// Keeps the fraction: 1500 ms gives 1.5. The occurrence ids divide as integers instead, where the
// same value gives 1.
double secondsSince1970(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

// The identifier is the moment's own and stays the same from day to day, which is how a later run
// finds the request to withdraw. The user info names no occurrence or time, because one repeating
// request stands for many occurrences.
Platform::NotificationRequest request(const PlannedRitual& ritual,
                                      Platform::NotificationSound sound)
{
    const QString category = rawValue(VelmoNotificationCategory::routine);
    Platform::NotificationContent content;
    content.title = title(ritual.moment);
    content.body = body(ritual.moment);
    content.sound = sound;
    content.threadIdentifier = QStringLiteral("ovvelmo.ritual");
    content.categoryIdentifier = category;
    content.userInfo = {{NotificationActionContract::categoryKey, category},
                        {NotificationActionContract::routineIDKey, identifier(ritual.moment)},
                        {NotificationActionContract::routineNameKey, title(ritual.moment)}};
    // Only the hour and minute are set, without a date, so 8 and 30 match 08:30 on each day.
    Platform::CalendarMatch daily;
    daily.hour = int(ritual.hour);
    daily.minute = int(ritual.minute);
    return {identifier(ritual.moment), content,
            Platform::NotificationTrigger::calendar(daily, true)};
}

// A new record starts with equal original and current times. The remaining fields, the pending
// source among them, keep the defaults of the type.
RoutineNotificationRecord pendingRitualRecord(const QString& occurrenceID, const QString& routineID,
                                              const QString& routineName, const QDateTime& at)
{
    RoutineNotificationRecord record;
    record.occurrenceID = occurrenceID;
    record.routineID = routineID;
    record.routineName = routineName;
    record.originalScheduledAt = at;
    record.currentScheduledAt = at;
    return record;
}

// Today and the seven days after it, at the ritual's time, where still ahead of `now`.
QList<RoutineNotificationRecord>
comingOccurrences(const PlannedRitual& ritual, const QDateTime& now, const TaskCalendar& calendar)
{
    // Today comes from the calendar and not from `now.date()`, so that the dates and the time zone
    // used below belong together.
    const TaskScheduleDay day = calendar.day(now);
    const QDate today(int(day.year()), int(day.month()), int(day.day()));
    QList<RoutineNotificationRecord> records;
    // Offsets 0 to 7 give eight dates. At 10:00, a ritual set for 11:00 normally yields eight
    // records, and one set for 09:00 yields seven, as today's has passed.
    for (int offset = 0; offset <= 7; ++offset) {
        const auto at = clockTimeOnDay(today.addDays(offset), int(ritual.hour), int(ritual.minute),
                                       calendar.timeZone());
        // A day for which the clock time gives no result is skipped, and a time equal to `now`
        // already counts as past.
        if (!at || *at <= now)
            continue;
        // Built from the moment and the whole epoch seconds, so planning the same occurrence again
        // gives the same id: 1700000000000 ms ends in 1700000000. Another time of day gives
        // another id.
        const QString id = identifier(ritual.moment) + QLatin1Char('.') +
                           QString::number(at->toMSecsSinceEpoch() / 1000);
        records.append(
            pendingRitualRecord(id, identifier(ritual.moment), title(ritual.moment), *at));
    }
    return records;
}

// Withdrawal and cleanup come before the test of `enabled`, so that switching the style to "off"
// also clears what an earlier run left. Additions stop at the first failure, and the rituals added
// before it stay, with their records.
SchedulingResult<void> scheduleDailyRituals(const NotificationSchedulingContext& context,
                                            const Schedule& schedule, const ResetGuard& guard)
{
    if (guard.isInterrupted())
        return Platform::failure(NotificationSchedulingError::cancelled());
    context.center->removePendingRequests(ritualIdentifiers());
    const QDateTime now = context.clock.get().now();
    // Both steps share one update and one `now`, so past and future are divided at the same
    // instant.
    RoutineResponseStore::update(*context.defaults, [&](RoutineResponseArchive& archive) {
        archive.finalizeUnanswered(now, context.calendar);
        archive.discardFuturePending(momentIdentifiers(), now);
    });
    if (!schedule.enabled)
        return {};
    for (const PlannedRitual& ritual : schedule.rituals) {
        if (auto added =
                NotificationScheduling::addGuarded(context, guard, request(ritual, schedule.sound));
            !added.ok())
            return added;
        // Registered only once the request was accepted, so a failed addition leaves no pending
        // record for a ritual that will not fire.
        const QList<RoutineNotificationRecord> coming =
            comingOccurrences(ritual, now, context.calendar);
        RoutineResponseStore::update(
            *context.defaults, [&](RoutineResponseArchive& archive) { archive.register_(coming); });
    }
    return {};
}

// The count is read from the centre at this moment and is not derived from the rituals that were
// planned.
RitualNotificationStatus statusWith(const NotificationSchedulingContext& context,
                                    RitualNotificationAuthorizationStatus authorization)
{
    return {authorization, pendingRitualRequestCount(context)};
}

// Schedules, then reports the status read afresh.
QFuture<SchedulingResult<RitualNotificationStatus>>
scheduleAndReport(const NotificationSchedulingContext& context, const Schedule& schedule,
                  const ResetGuard& guard)
{
    using Outcome = SchedulingResult<RitualNotificationStatus>;
    if (auto scheduled = scheduleDailyRituals(context, schedule, guard); !scheduled.ok())
        return QtFuture::makeReadyFuture<Outcome>(Platform::failure(scheduled.error()));
    // The permission is read asynchronously, so the guard travels into the continuation and is
    // tested once more there before a status is reported.
    return NotificationScheduling::authorizationStatus(context).then(
        [context, guard](RitualNotificationAuthorizationStatus status) -> Outcome {
            if (guard.isInterrupted())
                return Platform::failure(NotificationSchedulingError::cancelled());
            return statusWith(context, status);
        });
}

SchedulingResult<void> addTestRitual(const NotificationSchedulingContext& context,
                                     const ResetGuard& guard)
{
    // The delay is stated twice, here for the record and in the trigger below. The two must stay
    // equal, or the recorded time would differ from the time of the notification.
    const QDateTime fireAt = context.clock.get().now().addSecs(5);
    // The seconds in the id give tests sent at different times records of their own, although they
    // share one request identifier.
    const QString occurrenceID =
        QStringLiteral("ovvelmo.ritual.test.") + QString::number(fireAt.toMSecsSinceEpoch() / 1000);
    const QString category = rawValue(VelmoNotificationCategory::routine);
    Platform::NotificationContent content;
    content.title = QStringLiteral("Orv-Velmo");
    content.body = QStringLiteral("Halo. Teste recebido. As notificações locais estão prontas.");
    content.sound = Platform::NotificationSound::Default;
    content.threadIdentifier = QStringLiteral("ovvelmo.ritual");
    content.categoryIdentifier = category;
    // This request fires once, so unlike a daily ritual it can name its exact occurrence and time.
    content.userInfo = {{NotificationActionContract::categoryKey, category},
                        {NotificationActionContract::routineIDKey, testIdentifier},
                        {NotificationActionContract::routineNameKey, testRoutineName},
                        {NotificationActionContract::routineOccurrenceIDKey, occurrenceID},
                        {NotificationActionContract::scheduledAtKey, secondsSince1970(fireAt)}};
    if (auto added = NotificationScheduling::addGuarded(
            context, guard,
            {testIdentifier, content, Platform::NotificationTrigger::timeInterval(5, false)});
        !added.ok())
        return added;
    RoutineResponseStore::update(*context.defaults, [&](RoutineResponseArchive& archive) {
        archive.register_(
            {pendingRitualRecord(occurrenceID, testIdentifier, testRoutineName, fireAt)});
    });
    return {};
}

} // namespace

QStringList ritualIdentifiers()
{
    QStringList identifiers;
    for (const RitualNotificationMoment moment : allCases<RitualNotificationMoment>())
        identifiers.append(identifier(moment));
    identifiers.append(testIdentifier);
    return identifiers;
}

QList<PlannedRitual>
plannedRituals(const QHash<RitualNotificationMoment, RitualPreference>& preferences)
{
    QList<PlannedRitual> rituals;
    for (const RitualNotificationMoment moment : allCases<RitualNotificationMoment>()) {
        const RitualPreference preference =
            preferences.value(moment, RitualPreferencesStore::defaultPreference(moment));
        if (!preference.isEnabled)
            continue;
        // Stored values out of range are pulled to the nearest limit: 27:75 becomes 23:59, and a
        // negative hour becomes 0. This also keeps the later narrowing to `int` from losing
        // anything.
        rituals.append({moment, std::clamp<qint64>(preference.hour, 0, 23),
                        std::clamp<qint64>(preference.minute, 0, 59)});
    }
    return rituals;
}

QFuture<RitualNotificationAuthorizationStatus>
notificationAuthorizationStatus(const NotificationSchedulingContext& context)
{
    return NotificationScheduling::authorizationStatus(context);
}

int pendingRitualRequestCount(const NotificationSchedulingContext& context)
{
    // Without a centre the count is zero. Identifiers are compared whole, so one that merely
    // begins with a moment's identifier is not counted.
    if (!context.center)
        return 0;
    const QSet<QString> moments = momentIdentifiers();
    const QList<Platform::NotificationRequest> pending = context.center->pendingRequests();
    return int(std::count_if(pending.cbegin(), pending.cend(), [&](const auto& request) {
        return moments.contains(request.identifier);
    }));
}

QFuture<SchedulingResult<RitualNotificationStatus>>
scheduleDailyRitualsIfAllowed(const NotificationSchedulingContext& context)
{
    using Outcome = SchedulingResult<RitualNotificationStatus>;
    // Taken before anything is read, so that the guard also spans the wait for the permission.
    const ResetGuard guard(context);
    if (!context.defaults)
        return NotificationScheduling::readyFailure<RitualNotificationStatus>(
            NotificationSchedulingError::cancelled());
    const Schedule schedule = currentSchedule(*context.defaults);
    // The first callable answers when scheduling is not allowed, giving the status and the current
    // count as a success; the second does the scheduling.
    return NotificationScheduling::scheduleIfAllowed<RitualNotificationStatus>(
        context, guard,
        [context](RitualNotificationAuthorizationStatus status) {
            return Outcome(statusWith(context, status));
        },
        [context, schedule, guard] { return scheduleAndReport(context, schedule, guard); });
}

QFuture<SchedulingResult<RitualNotificationStatus>>
requestAuthorizationAndSchedule(const NotificationSchedulingContext& context)
{
    const ResetGuard guard(context);
    if (!context.defaults)
        return NotificationScheduling::readyFailure<RitualNotificationStatus>(
            NotificationSchedulingError::cancelled());
    const Schedule schedule = currentSchedule(*context.defaults);
    // There is no callable for a refusal here, since that is reported as a failure and not as a
    // status.
    return NotificationScheduling::scheduleOnceGranted<RitualNotificationStatus>(
        context, guard,
        [context, schedule, guard] { return scheduleAndReport(context, schedule, guard); });
}

QFuture<SchedulingResult<void>> sendTestRitual(const NotificationSchedulingContext& context)
{
    // The test reads neither the ritual style nor the preferences: it uses the default sound even
    // when the style is "off".
    const ResetGuard guard(context);
    return NotificationScheduling::sendOnceAllowed(
        context, guard, [context, guard] { return addTestRitual(context, guard); });
}

} // namespace LocalRitualNotificationScheduler

/*
 * Carries out the effects of an answered notification. handle() records the decision and, for a
 * routine, updates the response archive and posts the snoozed copy within the same batch; the
 * other categories have their snooze handled after it. An action identifier that matches no known
 * action counts as unanswered for a routine and has no effect beyond the recorded decision
 * elsewhere.
 */
#include "Routines/NotificationActionHandler.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Notifications/NotificationResponse.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "Routines/NotificationActionContract.h"
#include "Routines/NotificationDecisionStore.h"
#include "Routines/VelmoNotificationAction.h"

#include <QUuid>

namespace NotificationActionHandler {

namespace {

using Action = VelmoNotificationAction;
namespace Keys = NotificationActionContract;

// Only a missing value or one that is not text gives the fallback; an empty text is returned as it
// is.
QString stringOr(const QVariantMap& userInfo, const char* key, const QString& fallback)
{
    const QVariant value = userInfo.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

// Works on a copy of the delivered content and keeps the answered identifier as the beginning of
// the new one, which is how the task scheduler still recognises the copy. An answer at
// 1700000000400 ms gives the scheduled time 1700000900.4 and the ending ".snooze.1700000000".
void snooze(const Platform::NotificationRequest& delivered,
            Platform::UserNotificationCenter& center, const QDateTime& now,
            const std::optional<QString>& occurrenceID)
{
    Platform::NotificationContent content = delivered.content;
    // Writes down the occurrence found for this answer, so that an answer to the copy names it
    // directly instead of searching by time again.
    if (occurrenceID)
        content.userInfo.insert(QLatin1String(Keys::routineOccurrenceIDKey), *occurrenceID);
    content.userInfo.insert(QLatin1String(Keys::scheduledAtKey),
                            double(now.toMSecsSinceEpoch()) / 1000.0 + snoozeSeconds);
    const QString identifier = delivered.identifier + QStringLiteral(".snooze.") +
                               QString::number(now.toMSecsSinceEpoch() / 1000);
    // A refused copy is dropped: there is no one to tell.
    (void)center.add(
        {identifier, content, Platform::NotificationTrigger::timeInterval(snoozeSeconds, false)});
}

// Keeps the two end dates exclusive: completedAt is set only when done, ignoredAt only when
// ignored, and a snooze clears both. Earlier snoozes stay in snoozedAt, so a new answer adds to
// that history.
void answer(RoutineNotificationRecord& record, const std::optional<Action>& action,
            const QDateTime& now)
{
    if (action == Action::routineDone) {
        record.state = RoutineResponseState::done;
        record.completedAt = now;
        record.ignoredAt.reset();
    } else if (action == Action::routineSnooze) {
        record.state = RoutineResponseState::pending;
        record.completedAt.reset();
        record.ignoredAt.reset();
        record.snoozedAt.append(now);
        // The same instant snooze() gives the posted copy, 900000 ms after the answer, so record
        // and notification agree.
        record.currentScheduledAt = now.addMSecs(qint64(snoozeSeconds * 1000));
        record.pendingSource = RoutinePendingSource::snooze;
    } else {
        record.state = RoutineResponseState::ignored;
        record.ignoredAt = now;
        record.completedAt.reset();
    }
}

void handleRoutine(const Platform::NotificationResponse& response,
                   Platform::UserNotificationCenter& center, const QDateTime& now,
                   const TaskCalendar& calendar, Platform::UserDefaults& defaults)
{
    const Platform::NotificationRequest& request = response.request;
    const QVariantMap& userInfo = request.content.userInfo;
    const QString routineID = stringOr(userInfo, Keys::routineIDKey, request.identifier);
    const QString routineName = stringOr(userInfo, Keys::routineNameKey, request.content.title);
    const QDateTime scheduledAt =
        date(userInfo.value(QLatin1String(Keys::scheduledAtKey)), response.deliveredAt);
    // An occurrence named in the notification wins; otherwise the nearest pending one within six
    // hours is taken, so a notification for 08:00 can match between 02:00 and 14:00; failing both,
    // the request's identifier serves. The search comes before the update below, which closes
    // earlier days' occurrences and would leave them no longer pending.
    const QVariant named = userInfo.value(QLatin1String(Keys::routineOccurrenceIDKey));
    const QString occurrenceID =
        named.typeId() == QMetaType::QString
            ? named.toString()
            : RoutineResponseStore::archive(defaults)
                  .nearestPendingOccurrenceID(routineID, scheduledAt, occurrenceTolerance)
                  .value_or(request.identifier);
    const auto action = fromRaw<Action>(response.actionIdentifier);
    RoutineResponseStore::update(defaults, [&](RoutineResponseArchive& archive) {
        // Closing comes before the answer, so answer() has the last word on the record it is
        // given.
        archive.finalizeUnanswered(now, calendar);
        // A full archive may drop the new record at once; the answer is then lost.
        if (const auto index =
                archive.ensureRecord(occurrenceID, routineID, routineName, scheduledAt))
            answer(archive.records[*index], action, now);
    });
    // Does not depend on the archive: the copy is posted even when no record was kept.
    if (action == Action::routineSnooze)
        snooze(request, center, now, occurrenceID);
}

} // namespace

NotificationActionOutcome handle(const Platform::NotificationResponse& response,
                                 Platform::UserNotificationCenter& center, const QDateTime& now,
                                 const TaskCalendar& calendar, Platform::UserDefaults& defaults)
{
    const auto category =
        fromRaw<VelmoNotificationCategory>(response.request.content.categoryIdentifier);
    if (!category || *category == VelmoNotificationCategory::biblePassage)
        return {};
    const bool isRoutine = *category == VelmoNotificationCategory::routine;
    // The decision and the routine's answer are one change of the preferences: a process that
    // ends between the two never keeps one without the other.
    defaults.batch([&] {
        NotificationDecisionStore::append({QUuid::createUuid(), response.request.identifier,
                                           rawValue(*category), response.actionIdentifier, now},
                                          defaults);
        if (isRoutine)
            handleRoutine(response, center, now, calendar, defaults);
    });
    // handleRoutine has already posted the copy of a snoozed routine, so the switch below is for
    // the other categories.
    if (isRoutine)
        return {};
    const auto action = fromRaw<Action>(response.actionIdentifier);
    if (!action)
        return {};
    switch (*action) {
    case Action::taskSnooze:
    case Action::focusSnooze:
    case Action::noTaskSnooze:
        // No occurrence is passed, so the copy keeps the user info it had, apart from the new
        // time.
        snooze(response.request, center, now, std::nullopt);
        return {};
    case Action::noTaskChoose:
        return {true};
    default:
        return {};
    }
}

QDateTime date(const QVariant& value, const QDateTime& fallback)
{
    bool isNumber = false;
    const double seconds = value.toDouble(&isNumber);
    const bool numeric =
        value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float ||
        value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::ULongLong;
    if (!numeric || !isNumber)
        return fallback;
    const QDateTime date = Platform::JsonForms::dateFromUnixSeconds(seconds);
    // A number that yields no valid date falls back as well, so the result is invalid only if the
    // fallback is.
    return date.isValid() ? date : fallback;
}

} // namespace NotificationActionHandler

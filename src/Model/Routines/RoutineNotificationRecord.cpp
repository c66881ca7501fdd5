/*
 * Writes one occurrence record as JSON and reads it back, passing each date through `JsonForms` in
 * the form the caller names. Both directions must be given the same form for the dates to survive
 * the trip. Reading returns a record even when something did not fit, so the decoder has to be
 * checked before the record is used.
 */
#include "Model/Routines/RoutineNotificationRecord.h"

#include "Model/Common/JsonRawCase.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

using Platform::JsonDateForm;
using Platform::JsonDecoder;
using Platform::JsonValue;
namespace JsonForms = Platform::JsonForms;

namespace {

void insertOptionalDate(JsonValue::Object& object, const char* key,
                        const std::optional<QDateTime>& date, JsonDateForm form)
{
    if (date)
        object.emplace_back(key, JsonForms::dateValue(*date, form));
}

// A key that is present and not null gives a set optional even when its date does not read; the
// fault is then found in the decoder, not in the result.
std::optional<QDateTime> optionalDate(const JsonDecoder& in, QStringView key, JsonDateForm form)
{
    const auto member = in.optionalMember(key);
    return member ? std::optional<QDateTime>(JsonForms::date(*member, form)) : std::nullopt;
}

} // namespace

JsonValue RoutineNotificationRecord::toJson(JsonDateForm form) const
{
    JsonValue::Object object{
        {"occurrenceID", occurrenceID},
        {"routineID", routineID},
        {"routineName", routineName},
        {"originalScheduledAt", JsonForms::dateValue(originalScheduledAt, form)},
        {"currentScheduledAt", JsonForms::dateValue(currentScheduledAt, form)},
    };
    // From here on the order of the appends sets the order of the keys, so a new field is added at
    // its place among the others.
    if (currentDurationMinutes)
        object.emplace_back("currentDurationMinutes", *currentDurationMinutes);
    if (pendingSource)
        object.emplace_back("pendingSource", rawValue(*pendingSource));
    object.emplace_back("state", rawValue(state));
    insertOptionalDate(object, "completedAt", completedAt, form);
    insertOptionalDate(object, "ignoredAt", ignoredAt, form);
    // Built even when there are no snoozes, because `fromJson` reads this key as a required one.
    JsonValue::Array snoozes;
    for (const QDateTime& snooze : snoozedAt)
        snoozes.push_back(JsonForms::dateValue(snooze, form));
    object.emplace_back("snoozedAt", std::move(snoozes));
    insertOptionalDate(object, "correctedAt", correctedAt, form);
    return object;
}

RoutineNotificationRecord RoutineNotificationRecord::fromJson(const JsonDecoder& in,
                                                              JsonDateForm form)
{
    RoutineNotificationRecord record;
    record.occurrenceID = in.member(u"occurrenceID").string();
    record.routineID = in.member(u"routineID").string();
    record.routineName = in.member(u"routineName").string();
    record.originalScheduledAt = JsonForms::date(in.member(u"originalScheduledAt"), form);
    record.currentScheduledAt = JsonForms::date(in.member(u"currentScheduledAt"), form);
    if (const auto duration = in.optionalMember(u"currentDurationMinutes"))
        record.currentDurationMinutes = duration->integer();
    // An unknown name leaves the source empty just as an absent key does, but only the unknown
    // name is recorded as a fault.
    if (const auto source = in.optionalMember(u"pendingSource"))
        record.pendingSource = decodeRawCase<RoutinePendingSource>(*source);
    // `pending` merely fills the field when the state names no case; such a record is already
    // marked as failed in the decoder.
    record.state = decodeRawCase<RoutineResponseState>(in.member(u"state"))
                       .value_or(RoutineResponseState::pending);
    record.completedAt = optionalDate(in, u"completedAt", form);
    record.ignoredAt = optionalDate(in, u"ignoredAt", form);
    const JsonDecoder snoozes = in.member(u"snoozedAt");
    for (qsizetype i = 0; i < snoozes.count(); ++i)
        record.snoozedAt.append(JsonForms::date(snoozes.element(i), form));
    record.correctedAt = optionalDate(in, u"correctedAt", form);
    return record;
}

/*
 * Writes a decision as a JSON object and reads it back member by member. Both functions must use
 * the same keys and the same date form, or records already stored no longer read back as they were
 * written.
 */
#include "Routines/NotificationDecisionRecord.h"

#include "Platform/Json/JsonDateForm.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

using Platform::JsonDateForm;
namespace JsonForms = Platform::JsonForms;

Platform::JsonValue NotificationDecisionRecord::toJson() const
{
    // The identifier is written in upper case and without braces.
    return Platform::JsonValue::Object{
        {"id", id.toString(QUuid::WithoutBraces).toUpper()},
        {"notificationID", notificationID},
        {"categoryRawValue", categoryRawValue},
        {"actionIdentifier", actionIdentifier},
        {"actedAt", JsonForms::dateValue(actedAt, JsonDateForm::ReferenceSeconds)},
    };
}

NotificationDecisionRecord NotificationDecisionRecord::fromJson(const Platform::JsonDecoder& in)
{
    NotificationDecisionRecord record;
    record.id = in.member(u"id").uuid();
    record.notificationID = in.member(u"notificationID").string();
    record.categoryRawValue = in.member(u"categoryRawValue").string();
    record.actionIdentifier = in.member(u"actionIdentifier").string();
    // Reading with another date form than toJson uses would shift the time of each stored
    // decision.
    record.actedAt = JsonForms::date(in.member(u"actedAt"), JsonDateForm::ReferenceSeconds);
    return record;
}

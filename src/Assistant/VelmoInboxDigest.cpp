/*
 * Converts the digest to and from the JSON object nested in the cache's record.
 */
#include "Assistant/VelmoInboxDigest.h"

#include "Platform/Json/JsonDateForm.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

namespace Assistant {

Platform::JsonValue VelmoInboxDigest::toJson() const
{
    Platform::JsonValue json = Platform::JsonValue::Object{
        {QStringLiteral("news"), news},
        {QStringLiteral("velmo"), velmo},
    };
    // The form written here must stay the one that `referenceDate()` reads back, or times would
    // shift.
    if (generatedAt)
        json.insert(
            QStringLiteral("generatedAt"),
            Platform::JsonForms::dateValue(*generatedAt, Platform::JsonDateForm::ReferenceSeconds));
    return json;
}

// Returns a digest even when a value did not fit, so the caller must check the decoder before
// using it, as the digest store does.
VelmoInboxDigest VelmoInboxDigest::fromJson(const Platform::JsonDecoder& in)
{
    VelmoInboxDigest digest;
    digest.news = in.member(u"news").string();
    digest.velmo = in.member(u"velmo").string();
    if (const auto generatedAt = in.optionalMember(u"generatedAt"))
        digest.generatedAt = generatedAt->referenceDate();
    return digest;
}

} // namespace Assistant

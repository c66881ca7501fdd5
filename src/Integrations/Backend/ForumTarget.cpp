/*
 * Converts the kind and id pair that names a forum item to and from JSON.
 */
#include "Integrations/Backend/ForumTarget.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

ForumTarget ForumTarget::decode(const Platform::JsonDecoder& decoder)
{
    // The braces fill the fields by position, so kind must stay before id.
    return {WireEnum::decode<ForumTargetKind>(decoder.member(u"kind")),
            decoder.member(u"id").uuid()};
}

Platform::JsonValue ForumTarget::encode() const
{
    return Platform::JsonValue::Object{{QStringLiteral("kind"), WireEnum::encode(kind)},
                                       {QStringLiteral("id"), WireCoding::uuid(id)}};
}

/*
 * Converts a moderator's command to JSON and back, leaving the idempotency key out in both
 * directions.
 */
#include "Integrations/Backend/ForumModerationRequest.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

ForumModerationRequest ForumModerationRequest::decode(const Platform::JsonDecoder& decoder)
{
    // Constructing the request already draws a new idempotency key, and nothing below replaces it.
    // Decoding the same JSON twice therefore gives two requests that compare equal but carry
    // different keys.
    ForumModerationRequest request;
    request.caseID = decoder.member(u"caseID").uuid();
    request.command = WireEnum::decode<ForumModerationCommand>(decoder.member(u"command"));
    request.reason = decoder.member(u"reason").string();
    request.expectedTargetVersion = decoder.member(u"expectedTargetVersion").integer();
    return request;
}

Platform::JsonValue ForumModerationRequest::encode() const
{
    return Platform::JsonValue::Object{
        {QStringLiteral("caseID"), WireCoding::uuid(caseID)},
        {QStringLiteral("command"), WireEnum::encode(command)},
        {QStringLiteral("reason"), reason},
        {QStringLiteral("expectedTargetVersion"), expectedTargetVersion}};
}

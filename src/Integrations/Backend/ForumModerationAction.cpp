/*
 * Converts one entry of the moderation log to and from JSON. The target, the moderator and the
 * audit data are nested objects that code themselves, while this code handles the plain members.
 * The nine keys are required in both directions, with no optional among them.
 */
#include "Integrations/Backend/ForumModerationAction.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

// Writes the nested object that ForumModerationAction::encode() places under "audit".
Platform::JsonValue ForumModerationAuditMetadata::encode() const
{
    return Platform::JsonValue::Object{{QStringLiteral("requestID"), WireCoding::uuid(requestID)},
                                       {QStringLiteral("source"), source}};
}

ForumModerationAction ForumModerationAction::decode(const Platform::JsonDecoder& decoder)
{
    // As with comments, the reads are not checked here and the caller asks the decoder whether
    // they succeeded.
    ForumModerationAction action;
    action.id = decoder.member(u"id").uuid();
    action.target = ForumTarget::decode(decoder.member(u"target"));
    action.moderator = ForumPublicAuthor::decode(decoder.member(u"moderator"));
    // The command is held to the cases of its enumeration. The previous and resulting states below
    // are plain strings, so this code accepts a state name it does not know and writes it back
    // unchanged.
    action.command = WireEnum::decode<ForumModerationActionKind>(decoder.member(u"command"));
    action.reason = decoder.member(u"reason").string();
    action.timestamp = WireCoding::date(decoder.member(u"timestamp"));
    action.previousState = decoder.member(u"previousState").string();
    action.resultingState = decoder.member(u"resultingState").string();
    action.audit = ForumModerationAuditMetadata::decode(decoder.member(u"audit"));
    return action;
}

Platform::JsonValue ForumModerationAction::encode() const
{
    // With no optional member, one initialiser list is enough, unlike in ForumComment::encode().
    return Platform::JsonValue::Object{{QStringLiteral("id"), WireCoding::uuid(id)},
                                       {QStringLiteral("target"), target.encode()},
                                       {QStringLiteral("moderator"), moderator.encode()},
                                       {QStringLiteral("command"), WireEnum::encode(command)},
                                       {QStringLiteral("reason"), reason},
                                       {QStringLiteral("timestamp"), WireCoding::date(timestamp)},
                                       {QStringLiteral("previousState"), previousState},
                                       {QStringLiteral("resultingState"), resultingState},
                                       {QStringLiteral("audit"), audit.encode()}};
}

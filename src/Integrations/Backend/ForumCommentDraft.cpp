/*
 * Reads and writes the JSON body of a request that creates a comment; the idempotency key is in
 * neither direction.
 */
#include "Integrations/Backend/ForumCommentDraft.h"

#include "Integrations/Backend/WireCoding.h"

ForumCommentDraft ForumCommentDraft::decode(const Platform::JsonDecoder& decoder)
{
    // The member's initialiser draws a new key here, so decoding the output of encode() gives an
    // equal draft with a different key.
    ForumCommentDraft draft;
    draft.body = decoder.member(u"body").string();
    draft.parentCommentID = WireCoding::optionalUuid(decoder, u"parentCommentID");
    return draft;
}

Platform::JsonValue ForumCommentDraft::encode() const
{
    Platform::JsonValue::Object object{{QStringLiteral("body"), body}};
    WireCoding::insertOptional(object, QStringLiteral("parentCommentID"), parentCommentID,
                               [](const QUuid& parent) { return WireCoding::uuid(parent); });
    return object;
}

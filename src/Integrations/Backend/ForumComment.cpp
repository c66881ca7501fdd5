/*
 * Converts a comment to and from its JSON object and answers two questions about its status.
 * Decoding reads the members one by one through the decoder, and encoding writes the same eleven
 * keys, so a key renamed on one side must be renamed on the other. The parent and the edit time
 * are optional and pass through helpers of their own in both directions.
 */
#include "Integrations/Backend/ForumComment.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

// Overlaps with isModerated(): a comment removed by moderation answers true to both, one hidden by
// moderation is no tombstone, and one deleted by its author is a tombstone but not moderated.
bool ForumComment::isTombstone() const
{
    return status == ForumCommentStatus::deletedByAuthor ||
           status == ForumCommentStatus::removedByModeration;
}

bool ForumComment::isModerated() const
{
    return status == ForumCommentStatus::hiddenByModeration ||
           status == ForumCommentStatus::removedByModeration;
}

ForumComment ForumComment::decode(const Platform::JsonDecoder& decoder)
{
    // No read is checked here. As errorCode() in the HTTP error mapping does, the caller asks the
    // decoder's ok() before relying on the result.
    ForumComment comment;
    comment.id = decoder.member(u"id").uuid();
    comment.postID = decoder.member(u"postID").uuid();
    comment.parentCommentID = WireCoding::optionalUuid(decoder, u"parentCommentID");
    comment.author = ForumPublicAuthor::decode(decoder.member(u"author"));
    comment.body = decoder.member(u"body").string();
    comment.status = WireEnum::decode<ForumCommentStatus>(decoder.member(u"status"));
    comment.createdAt = WireCoding::date(decoder.member(u"createdAt"));
    comment.updatedAt = WireCoding::date(decoder.member(u"updatedAt"));
    comment.editedAt = WireCoding::optionalDate(decoder, u"editedAt");
    comment.moderationVersion = decoder.member(u"moderationVersion").integer();
    comment.reactions = ForumReactionSummary::decode(decoder.member(u"reactions"));
    return comment;
}

Platform::JsonValue ForumComment::encode() const
{
    // Built in steps, not as one initialiser list, because the two optional members stand between
    // required ones and the appends set the order of the keys.
    Platform::JsonValue::Object object{{QStringLiteral("id"), WireCoding::uuid(id)},
                                       {QStringLiteral("postID"), WireCoding::uuid(postID)}};
    WireCoding::insertOptional(object, QStringLiteral("parentCommentID"), parentCommentID,
                               [](const QUuid& parent) { return WireCoding::uuid(parent); });
    object.emplace_back(QStringLiteral("author"), author.encode());
    object.emplace_back(QStringLiteral("body"), body);
    object.emplace_back(QStringLiteral("status"), WireEnum::encode(status));
    object.emplace_back(QStringLiteral("createdAt"), WireCoding::date(createdAt));
    object.emplace_back(QStringLiteral("updatedAt"), WireCoding::date(updatedAt));
    WireCoding::insertOptional(object, QStringLiteral("editedAt"), editedAt,
                               [](const QDateTime& instant) { return WireCoding::date(instant); });
    object.emplace_back(QStringLiteral("moderationVersion"), moderationVersion);
    object.emplace_back(QStringLiteral("reactions"), reactions.encode());
    return object;
}

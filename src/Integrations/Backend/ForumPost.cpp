/*
 * Converts a post to and from JSON and answers what its state allows. The three predicates combine
 * two separate fields, `status` and `visibility`, so a post can be withdrawn or restricted through
 * either one. The JSON side reads required members directly and sends optional ones through the
 * WireCoding helpers.
 */
#include "Integrations/Backend/ForumPost.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

bool ForumPost::isTombstone() const
{
    // One match is enough: an `active` post whose visibility is `tombstone` counts as a tombstone.
    // `hiddenByModeration` is absent here, so hiding alone does not make one.
    return status == ForumPostStatus::deletedByAuthor ||
           status == ForumPostStatus::removedByModeration ||
           visibility == ForumVisibility::tombstone;
}

bool ForumPost::isModerated() const
{
    // Overlaps with isTombstone: `removedByModeration` makes both true, while `deletedByAuthor` on
    // its own makes a post a tombstone but not moderated. Code that tells the two apart must
    // therefore mind which it asks first.
    return status == ForumPostStatus::hiddenByModeration ||
           status == ForumPostStatus::removedByModeration ||
           visibility == ForumVisibility::moderated;
}

bool ForumPost::acceptsComments() const
{
    // Both conditions must hold, unlike the alternatives above. An `active` post with `moderated`
    // visibility gives false, and whenever this is true, isTombstone and isModerated are both
    // false.
    return status == ForumPostStatus::active && visibility == ForumVisibility::publicVisible;
}

ForumPost ForumPost::decode(const Platform::JsonDecoder& decoder)
{
    ForumPost post;
    post.id = decoder.member(u"id").uuid();
    post.author = ForumPublicAuthor::decode(decoder.member(u"author"));
    post.category = WireEnum::decode<ForumCategory>(decoder.member(u"category"));
    post.title = decoder.member(u"title").string();
    post.body = decoder.member(u"body").string();
    post.status = WireEnum::decode<ForumPostStatus>(decoder.member(u"status"));
    post.visibility = WireEnum::decode<ForumVisibility>(decoder.member(u"visibility"));
    post.createdAt = WireCoding::date(decoder.member(u"createdAt"));
    post.updatedAt = WireCoding::date(decoder.member(u"updatedAt"));
    // From here on, members that a post may lack go through the optional helpers, which leaves an
    // unedited post's `editedAt` without a value instead of with an invented date.
    post.editedAt = WireCoding::optionalDate(decoder, u"editedAt");
    post.lockedAt = WireCoding::optionalDate(decoder, u"lockedAt");
    // Kept unchanged, since an edit has to quote this very number: a post loaded with 4 is updated
    // with `expectedVersion` 4.
    post.moderationVersion = decoder.member(u"moderationVersion").integer();
    post.appVersion = WireCoding::optionalString(decoder, u"appVersion");
    post.macOSVersion = WireCoding::optionalString(decoder, u"macOSVersion");
    post.linkURL = WireCoding::optionalUrl(decoder, u"linkUrl");
    post.counters = ForumPostCounters::decode(decoder.member(u"counters"));
    return post;
}

Platform::JsonValue ForumPost::encode() const
{
    // The lambda picks the QDateTime form of WireCoding::date, which is also called with a
    // decoder.
    const auto dateValue = [](const QDateTime& instant) { return WireCoding::date(instant); };
    const auto text = [](const QString& value) { return Platform::JsonValue(value); };
    Platform::JsonValue::Object object{{QStringLiteral("id"), WireCoding::uuid(id)},
                                       {QStringLiteral("author"), author.encode()},
                                       {QStringLiteral("category"), WireEnum::encode(category)},
                                       {QStringLiteral("title"), title},
                                       {QStringLiteral("body"), body},
                                       {QStringLiteral("status"), WireEnum::encode(status)},
                                       {QStringLiteral("visibility"), WireEnum::encode(visibility)},
                                       {QStringLiteral("createdAt"), WireCoding::date(createdAt)},
                                       {QStringLiteral("updatedAt"), WireCoding::date(updatedAt)}};
    WireCoding::insertOptional(object, QStringLiteral("editedAt"), editedAt, dateValue);
    WireCoding::insertOptional(object, QStringLiteral("lockedAt"), lockedAt, dateValue);
    object.emplace_back(QStringLiteral("moderationVersion"), moderationVersion);
    WireCoding::insertOptional(object, QStringLiteral("appVersion"), appVersion, text);
    WireCoding::insertOptional(object, QStringLiteral("macOSVersion"), macOSVersion, text);
    // FullyEncoded percent-encodes what a URL may not hold literally, so a path `/a b` is written
    // as `/a%20b`. The default form of toString is meant for display and can leave such characters
    // decoded.
    WireCoding::insertOptional(object, QStringLiteral("linkUrl"), linkURL, [](const QUrl& link) {
        return Platform::JsonValue(link.toString(QUrl::FullyEncoded));
    });
    object.emplace_back(QStringLiteral("counters"), counters.encode());
    return object;
}

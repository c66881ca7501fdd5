/*
 * Reads and writes the author record through the shared decoder, which gathers failures: decode
 * returns a record even when a field did not fit, so callers check the decoder before using it.
 */
#include "Integrations/Backend/ForumPublicAuthor.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

ForumPublicAuthor ForumPublicAuthor::decode(const Platform::JsonDecoder& decoder)
{
    ForumPublicAuthor author;
    author.id = decoder.member(u"id").uuid();
    author.displayName = decoder.member(u"displayName").string();
    author.role = WireEnum::decode<ForumRole>(decoder.member(u"role"));
    // An absent or null badge gives none, but an unknown badge text fails the document.
    author.badge = WireEnum::decodeOptional<ForumBadgeState>(decoder, u"badge");
    return author;
}

Platform::JsonValue ForumPublicAuthor::encode() const
{
    Platform::JsonValue::Object object{{QStringLiteral("id"), WireCoding::uuid(id)},
                                       {QStringLiteral("displayName"), displayName},
                                       {QStringLiteral("role"), WireEnum::encode(role)}};
    // A missing badge leaves its key out instead of writing null.
    WireCoding::insertOptional(object, QStringLiteral("badge"), badge,
                               WireEnum::encode<ForumBadgeState>);
    return object;
}

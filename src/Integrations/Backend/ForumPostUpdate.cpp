#include "Integrations/Backend/ForumPostUpdate.h"

#include "Integrations/Backend/ForumPostContent.h"

ForumPostUpdate ForumPostUpdate::decode(const Platform::JsonDecoder& decoder)
{
    const ForumPostContent::Fields fields = ForumPostContent::decode(decoder);
    return {fields.category,   fields.title,
            fields.body,       fields.sharesAppVersion,
            fields.appVersion, fields.macOSVersion,
            fields.linkURL,    decoder.member(u"expectedVersion").integer()};
}

Platform::JsonValue ForumPostUpdate::encode() const
{
    Platform::JsonValue::Object object = ForumPostContent::encode(
        {category, title, body, sharesAppVersion, appVersion, macOSVersion, linkURL});
    object.emplace_back(QStringLiteral("expectedVersion"), expectedVersion);
    return object;
}

/*
 * Adds the expected version to the shared post content, in the same flat JSON object.
 */
#include "Integrations/Backend/ForumPostUpdate.h"

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

ForumPostUpdate ForumPostUpdate::decode(const Platform::JsonDecoder& decoder)
{
    // The base class counts as the first element of the aggregate, so the shared content comes
    // before the version.
    return {ForumPostContent::decode(decoder), decoder.member(u"expectedVersion").integer()};
}

Platform::JsonValue ForumPostUpdate::encode() const
{
    Platform::JsonValue::Object object = ForumPostContent::encode(*this);
    object.emplace_back(QStringLiteral("expectedVersion"), expectedVersion);
    return object;
}

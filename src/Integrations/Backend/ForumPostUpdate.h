// The new content of an existing post, quoting the version the client last loaded
// (`expectedVersion`, the post's `moderationVersion`). It has no idempotency key.
#pragma once

#include "Integrations/Backend/ForumPostContent.h"

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumPostUpdate : ForumPostContent::Fields {
    qint64 expectedVersion = 0;

    static ForumPostUpdate decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPostUpdate&) const = default;
};

// A post's counters: the comments the backend counts and the post's own reactions.
#pragma once

#include "Integrations/Backend/ForumReactionSummary.h"

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumPostCounters {
    qint64 commentCount = 0;
    ForumReactionSummary reactions;

    static ForumPostCounters decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPostCounters&) const = default;
};

// The reactions on one post or comment as the requesting member sees them: the counts, and the
// kinds the member set itself (a set; a repeated kind counts once).
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"

#include <set>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumReactionSummary {
    qint64 supportCount = 0;
    qint64 usefulCount = 0;
    std::set<ForumReactionType> selected;

    static ForumReactionSummary decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumReactionSummary&) const = default;
};

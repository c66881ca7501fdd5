// What a report, a reaction or a moderation entry is about: a post, a comment or a profile.
#pragma once

#include "Integrations/Backend/ForumModerationVocabulary.h"

#include <QUuid>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumTarget {
    ForumTargetKind kind = ForumTargetKind::post;
    QUuid id;

    static ForumTarget decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumTarget&) const = default;
};

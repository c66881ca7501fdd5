// The public face of a member that comes with every post, comment, report case and moderation
// entry.
#pragma once

#include "Integrations/Backend/ForumIdentityVocabulary.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumPublicAuthor {
    QUuid id;
    QString displayName;
    ForumRole role = ForumRole::member;
    std::optional<ForumBadgeState> badge;

    static ForumPublicAuthor decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPublicAuthor&) const = default;
};

// The signed-in member's own profile as the backend returns it. `type` is the one field of the
// identity records with a default: absent or null reads as `user`.
#pragma once

#include "Integrations/Backend/ForumIdentityVocabulary.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumProfile {
    QUuid id;
    QString displayName;
    ForumRole role = ForumRole::member;
    ForumUserType type = ForumUserType::user;
    ForumAccountStatus accountStatus = ForumAccountStatus::active;
    ForumModerationStatus moderationStatus = ForumModerationStatus::clear;
    std::optional<ForumBadgeState> badge;
    QDateTime joinedAt;
    QDateTime updatedAt;

    static ForumProfile decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumProfile&) const = default;
};

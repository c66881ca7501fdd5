// One forum post as the backend delivers it. Its link travels under "linkUrl" (lower-case
// "rl"), the one key that is not its field's name; `moderationVersion` is what an edit or a
// deletion quotes back.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"
#include "Integrations/Backend/ForumPostCounters.h"
#include "Integrations/Backend/ForumPublicAuthor.h"

#include <QDateTime>
#include <QUrl>
#include <optional>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumPost {
    QUuid id;
    ForumPublicAuthor author;
    ForumCategory category = ForumCategory::other;
    QString title;
    QString body;
    ForumPostStatus status = ForumPostStatus::active;
    ForumVisibility visibility = ForumVisibility::publicVisible;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> editedAt;
    std::optional<QDateTime> lockedAt;
    qint64 moderationVersion = 0;
    std::optional<QString> appVersion;
    std::optional<QString> macOSVersion;
    std::optional<QUrl> linkURL;
    ForumPostCounters counters;

    // Deleted by its author or removed by moderation, or shown as a tombstone.
    bool isTombstone() const;
    // Hidden or removed by moderation, or shown as moderated.
    bool isModerated() const;
    // Active and public.
    bool acceptsComments() const;

    static ForumPost decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPost&) const = default;
};

// One comment or reply. A reply names its parent; the keys "postID" and "parentCommentID" end
// in upper-case "ID". Comments have no visibility and no lock time.
#pragma once

#include "Integrations/Backend/ForumContentVocabulary.h"
#include "Integrations/Backend/ForumPublicAuthor.h"
#include "Integrations/Backend/ForumReactionSummary.h"

#include <QDateTime>
#include <optional>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumComment {
    QUuid id;
    QUuid postID;
    std::optional<QUuid> parentCommentID;
    ForumPublicAuthor author;
    QString body;
    ForumCommentStatus status = ForumCommentStatus::active;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> editedAt;
    qint64 moderationVersion = 0;
    ForumReactionSummary reactions;

    bool isTombstone() const;
    bool isModerated() const;

    static ForumComment decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumComment&) const = default;
};

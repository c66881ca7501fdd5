// One entry of the moderation history: who did what to which target, why, and the target's
// state before and after.
#pragma once

#include "Integrations/Backend/ForumModerationAuditMetadata.h"
#include "Integrations/Backend/ForumPublicAuthor.h"
#include "Integrations/Backend/ForumTarget.h"

#include <QDateTime>

struct ForumModerationAction {
    QUuid id;
    ForumTarget target;
    ForumPublicAuthor moderator;
    ForumModerationActionKind command = ForumModerationActionKind::dismissReport;
    QString reason;
    QDateTime timestamp;
    QString previousState;
    QString resultingState;
    ForumModerationAuditMetadata audit;

    static ForumModerationAction decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumModerationAction&) const = default;
};

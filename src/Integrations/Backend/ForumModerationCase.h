// One entry of the moderation queue: a report with the context of its target, and the target's
// version as the backend counted it when serving the case. Its identity is its report's.
#pragma once

#include "Integrations/Backend/ForumPublicAuthor.h"
#include "Integrations/Backend/ForumReport.h"

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumModerationCase {
    ForumReport report;
    ForumTargetKind targetKind = ForumTargetKind::post;
    QString targetTitle;
    QString targetExcerpt;
    ForumPublicAuthor reportedAuthor;
    qint64 targetVersion = 0;

    QUuid id() const { return report.id; }

    static ForumModerationCase decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumModerationCase&) const = default;
};

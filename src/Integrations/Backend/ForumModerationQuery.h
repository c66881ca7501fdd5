// The filter of the moderation queue; a field without value restricts nothing. The queue's
// request sends it as query items, not in this JSON form.
#pragma once

#include "Integrations/Backend/ForumModerationVocabulary.h"

#include <QDateTime>
#include <optional>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumModerationQuery {
    std::optional<ForumReportStatus> status;
    std::optional<ForumReportReason> reason;
    std::optional<QDateTime> createdAfter;
    std::optional<QDateTime> createdBefore;

    static ForumModerationQuery decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumModerationQuery&) const = default;
};

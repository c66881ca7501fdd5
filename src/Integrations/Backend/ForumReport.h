// One report as the backend keeps it, with the moderator's decision once there is one.
#pragma once

#include "Integrations/Backend/ForumTarget.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct ForumReport {
    QUuid id;
    QUuid reporterID;
    ForumTarget target;
    ForumReportReason reason = ForumReportReason::other;
    std::optional<QString> details;
    QDateTime createdAt;
    ForumReportStatus status = ForumReportStatus::open;
    std::optional<QDateTime> reviewedAt;
    std::optional<QUuid> reviewerID;
    std::optional<QString> resolution;

    static ForumReport decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumReport&) const = default;
};

// What a provider said about its request budget.
#pragma once

#include <QDateTime>
#include <optional>

struct ExternalTaskRateLimit {
    std::optional<qint64> remaining;
    std::optional<QDateTime> resetsAt;

    bool operator==(const ExternalTaskRateLimit&) const = default;
};

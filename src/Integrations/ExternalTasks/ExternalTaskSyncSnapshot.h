// The result of one complete read of one account.
#pragma once

#include "Integrations/ExternalTasks/ExternalTask.h"
#include "Integrations/ExternalTasks/ExternalTaskRateLimit.h"

// Starts as Jira with no tasks, zero counts, no rate limit and an invalid completion time; two
// snapshots are equal only when all members match.
struct ExternalTaskSyncSnapshot {
    ExternalTaskProvider provider = ExternalTaskProvider::jira;
    QList<ExternalTask> tasks;
    qint64 pagesRead = 0;
    qint64 rejectedRecordCount = 0;
    std::optional<ExternalTaskRateLimit> lastRateLimit;
    QDateTime completedAt;

    bool operator==(const ExternalTaskSyncSnapshot&) const = default;
};

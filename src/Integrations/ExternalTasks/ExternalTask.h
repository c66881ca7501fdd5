// An imported task, read-only, as every screen and store sees it. Its id is the storage key
// of its scoped identity.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskScopedIdentity.h"
#include "Model/Tasks/TaskSchedule.h"

#include <QDateTime>
#include <QList>
#include <QUrl>

struct ExternalTask {
    static constexpr qint64 longestEstimateSeconds = 31'622'400; // 366 days

    ExternalTaskScopedIdentity scopedIdentity;
    QString title;
    std::optional<QString> details;
    std::optional<QString> projectName;
    std::optional<QString> statusName;
    // Only under a trusted origin of the account.
    std::optional<QUrl> webURL;
    // One per repository, in the order found.
    QList<QUrl> repositoryURLs;
    TaskSchedule providerSchedule;
    std::optional<qint64> estimatedDurationSeconds;
    std::optional<QDateTime> remoteUpdatedAt;

    QString id() const { return scopedIdentity.storageKey(); }

    bool operator==(const ExternalTask&) const = default;
};

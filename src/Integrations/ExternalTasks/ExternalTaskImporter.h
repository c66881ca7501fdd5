// Which records of a page become tasks of a connected account: open tasks provably assigned
// to the account's owner, with usable dates and a title, and either a schedule or a status
// that shows work has started. Pure: the same records always give the same tasks.
#pragma once

#include "Integrations/ExternalTasks/ExternalTask.h"
#include "Integrations/ExternalTasks/ExternalTaskConnectionIdentity.h"
#include "Integrations/ExternalTasks/ExternalTaskRemoteRecord.h"

struct ExternalTaskImport {
    QList<ExternalTask> tasks;
    // Every record that did not become a task, duplicates included.
    qint64 rejectedCount = 0;
};

namespace ExternalTaskImporter {

ExternalTaskImport normalizedTasks(const QList<ExternalTaskRemoteRecord>& records,
                                   const ExternalTaskConnectionIdentity& connection);

// The link when one of the origins accepts it; none otherwise.
std::optional<QUrl> safeWebURL(const std::optional<QUrl>& url,
                               const QSet<ExternalTaskTrustedWebOrigin>& trustedOrigins);
// True for the statuses that mean work has not started, in any case and with or without
// accents ("A Fazer", "to do", "backlog", ...).
bool isInitialStatus(const QString& statusName);

} // namespace ExternalTaskImporter

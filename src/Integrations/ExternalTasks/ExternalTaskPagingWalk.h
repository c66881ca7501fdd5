// Reads all of one account's pages through its adapter into one snapshot, under fixed limits:
// at most `maxPages` pages and `maxTasks` tasks, and a cursor that comes back ends the read.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskReadOnlyAdapter.h"
#include "Integrations/ExternalTasks/ExternalTaskSyncSnapshot.h"

struct ExternalTaskReadLimits {
    static constexpr qint64 pagesAllowed = 100;
    static constexpr qint64 tasksAllowed = 10000;

    qint64 maxPages = 25;
    qint64 maxTasks = 2000;

    bool areValid() const;
};

namespace ExternalTaskPagingWalk {

using Reply = Platform::Result<ExternalTaskSyncSnapshot, ExternalTaskError>;

// `clock` must outlive the walk.
QFuture<Reply> read(const ExternalTaskReadOnlyAdapter& adapter,
                    const ExternalTaskConnectionIdentity& connection, ExternalTaskReadLimits limits,
                    const Platform::Clock& clock);

} // namespace ExternalTaskPagingWalk

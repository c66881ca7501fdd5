// One page after import: the account's tasks, the cursor of the next page bound to the
// account, and the records of the page that were not imported.
#pragma once

#include "Integrations/ExternalTasks/ExternalTask.h"
#include "Integrations/ExternalTasks/ExternalTaskPageCursor.h"
#include "Integrations/ExternalTasks/ExternalTaskRateLimit.h"

struct ExternalTaskPage {
    QList<ExternalTask> tasks;
    std::optional<ExternalTaskPageCursor> nextCursor;
    std::optional<ExternalTaskRateLimit> rateLimit;
    QDateTime fetchedAt;
    qint64 rejectedRecordCount = 0;
};

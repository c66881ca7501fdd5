// One page as a provider client returns it: its records, the provider's continuation token
// (none on the last page) and the items the client could not turn into records.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskRateLimit.h"
#include "Integrations/ExternalTasks/ExternalTaskRemoteRecord.h"

struct ExternalTaskRemotePage {
    QList<ExternalTaskRemoteRecord> records;
    std::optional<QString> nextCursor;
    std::optional<ExternalTaskRateLimit> rateLimit;
    qint64 transportRejectedRecordCount = 0;
};

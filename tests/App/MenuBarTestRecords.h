// Records the status-bar tests start from.
#pragma once

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <QDateTime>

namespace MenuBarTestRecords {

// A task in Today, timed to start at the store's now, created `age` seconds before.
inline IssueTask* todayTask(TestSupport::TestStore& store, const QString& title, int age = 0)
{
    const QDateTime now = store.context().clock().now();
    TestSupport::TestRecords records(store, now.addSecs(-age));
    IssueTask::Fields fields = records.taskFields(title);
    fields.statusRawValue = rawValue(TaskStatus::today);
    fields.scheduledAt = now;
    return records.task(fields);
}

} // namespace MenuBarTestRecords

// Records the status-bar tests start from.
#pragma once

#include "Model/Tasks/IssueTask.h"
#include "TestStore.h"

#include <QDateTime>

namespace MenuBarTestRecords {

// A task in Today, timed to start now, created `age` seconds ago.
inline IssueTask* todayTask(TestSupport::TestStore& store, const QString& title, int age = 0)
{
    IssueTask::Fields fields;
    fields.title = title;
    fields.statusRawValue = rawValue(TaskStatus::today);
    fields.scheduledAt = QDateTime::currentDateTimeUtc();
    fields.createdAt = QDateTime::currentDateTimeUtc().addSecs(-age);
    return store.insert<IssueTask>(fields);
}

} // namespace MenuBarTestRecords

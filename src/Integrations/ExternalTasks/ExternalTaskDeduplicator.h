// One task per scoped identity, in display order: the most recently updated copy, else the
// richest, else the one with the smaller fingerprint; then by title in the user's locale.
#pragma once

#include "Integrations/ExternalTasks/ExternalTask.h"

namespace ExternalTaskDeduplicator {

QList<ExternalTask> deduplicate(const QList<ExternalTask>& tasks);

// The present optional values, with the schedule and the estimate: 0 to 6.
int richness(const ExternalTask& task);
// A length-prefixed key of the task's content, identity and update time aside.
QString fingerprint(const ExternalTask& task);
QString scheduleFingerprint(const TaskSchedule& schedule);

} // namespace ExternalTaskDeduplicator

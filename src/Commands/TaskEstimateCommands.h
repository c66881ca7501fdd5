// Writing estimates. A task and its checklist items exclude each other: a task takes an
// estimate only while none of its items has one, an item only while its task has none;
// clearing (0) is always allowed. Only the fixed durations are accepted. Changes memory only:
// nothing here saves or writes history.
#pragma once

#include <QDateTime>

class IssueTask;
class TaskChecklistItem;

namespace IssueCommands {

// True when written (updatedAt stamped even for the same value); false, nothing changed,
// when refused.
bool setEstimate(qint64 seconds, IssueTask& task, const QDateTime& now);
// Also stamps the item's task, when it has one.
bool setEstimate(qint64 seconds, TaskChecklistItem& item, const QDateTime& now);

} // namespace IssueCommands

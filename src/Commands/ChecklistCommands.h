// Adding, ticking and deleting the checklist items of a task; each also stamps the task.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class IssueTask;
class TaskChecklistItem;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// A new item, not inserted (the store stamps its creation as it joins); none when the trimmed
// title is empty.
std::unique_ptr<TaskChecklistItem> makeChecklistItem(const QString& title, IssueTask* task,
                                                     qint64 sortOrder);
// Inserts an item after the largest order among `existingItems` and stamps the task by the
// store's clock; none for a blank title.
TaskChecklistItem* insertChecklistItem(const QString& title, IssueTask* task,
                                       const QList<TaskChecklistItem*>& existingItems,
                                       Store::ModelContext& modelContext);
void toggleChecklistItem(TaskChecklistItem& item, const QDateTime& now);
void deleteChecklistItem(TaskChecklistItem& item, Store::ModelContext& modelContext,
                         const QDateTime& now);

} // namespace IssueCommands

/*
 * Builds, inserts, flips and removes checklist items, and carries each change over to the update
 * time of the owning task where there is one. Insertion goes through makeChecklistItem, which
 * holds the rule for titles, and reads the time from the store's clock; toggling and deleting use
 * the time the caller passes.
 */
#include "Commands/ChecklistCommands.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>

namespace IssueCommands {

std::unique_ptr<TaskChecklistItem> makeChecklistItem(const QString& title, IssueTask* task,
                                                     qint64 sortOrder)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return nullptr;
    TaskChecklistItem::Fields fields;
    fields.title = trimmed;
    fields.sortOrder = sortOrder;
    fields.task = task;
    return std::make_unique<TaskChecklistItem>(fields);
}

TaskChecklistItem* insertChecklistItem(const QString& title, IssueTask* task,
                                       const QList<TaskChecklistItem*>& existingItems,
                                       Store::ModelContext& modelContext)
{
    // An empty list starts at 0. Otherwise the new order is one above the largest, not the number
    // of items: orders 0, 1 and 5 give 6, so gaps are not filled and the list need not be sorted.
    qint64 order = 0;
    if (!existingItems.isEmpty()) {
        const auto largest =
            std::max_element(existingItems.begin(), existingItems.end(),
                             [](const TaskChecklistItem* a, const TaskChecklistItem* b) {
                                 return a->sortOrder() < b->sortOrder();
                             });
        order = (*largest)->sortOrder() + 1;
    }
    // A blank title ends here, before the insertion and before the task is stamped, so a refusal
    // changes nothing.
    auto item = makeChecklistItem(title, task, order);
    if (!item)
        return nullptr;
    TaskChecklistItem* inserted = modelContext.insert(std::move(item));
    if (task)
        task->setUpdatedAt(modelContext.clock().now());
    return inserted;
}

void toggleChecklistItem(TaskChecklistItem& item, const QDateTime& now)
{
    item.setIsCompleted(!item.isCompleted());
    // This reads the state just flipped, so the order of the two lines matters: a newly ticked
    // item gets `now`, an unticked one loses its completion time.
    item.setCompletedAt(item.isCompleted() ? std::optional<QDateTime>(now) : std::nullopt);
    item.setUpdatedAt(now);
    if (IssueTask* task = item.task())
        task->setUpdatedAt(now);
}

void deleteChecklistItem(TaskChecklistItem& item, Store::ModelContext& modelContext,
                         const QDateTime& now)
{
    // The task is reached through the item, so it is stamped before the item is removed.
    if (IssueTask* task = item.task())
        task->setUpdatedAt(now);
    modelContext.remove(&item);
}

} // namespace IssueCommands

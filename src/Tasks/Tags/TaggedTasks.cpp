/*
 * Reads a task's tags afresh from its tag text on each check, so nothing here goes stale when that
 * text changes. `of` only filters, and a caller that wants the display order passes its result
 * through `inListOrder`.
 */
#include "Tasks/Tags/TaggedTasks.h"

#include "Commands/NameComparison.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"

#include <algorithm>

namespace TaggedTasks {

bool carries(const IssueTask& task, const QString& tagName)
{
    const QStringList names = TaskLogic::tags(task.tagsText());
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString& name) { return IssueCommands::sameName(name, tagName); });
}

QList<IssueTask*> of(const QString& tagName, const QList<IssueTask*>& tasks)
{
    QList<IssueTask*> tagged;
    for (IssueTask* task : TaskLogic::taskItems(tasks))
        if (carries(*task, tagName))
            tagged.append(task);
    return tagged;
}

QList<IssueTask*> inListOrder(QList<IssueTask*> tasks)
{
    std::stable_sort(tasks.begin(), tasks.end(), [](const IssueTask* a, const IssueTask* b) {
        // The comparison holds together only while isOpen() is the exact opposite of
        // isCompleted().
        if (a->isCompleted() != b->isCompleted())
            return a->isOpen();
        return a->createdAt() > b->createdAt();
    });
    return tasks;
}

} // namespace TaggedTasks

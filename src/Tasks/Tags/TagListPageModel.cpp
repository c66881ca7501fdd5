/*
 * Counts the tasks of each tag by walking the filtered task list once per tag, and words the
 * counts in Portuguese. The filter runs once, before the loops. A task counts under each tag that
 * TaggedTasks::carries finds on it, so the totals can add up to more than the number of tasks.
 */
#include "Tasks/Tags/TagListPageModel.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/CountPhrase.h"
#include "Tasks/Tags/TaggedTasks.h"

QList<TagCount> TagListPageModel::tagCounts(const QList<TagDefinition*>& tags,
                                            const QList<IssueTask*>& tasks)
{
    const QList<IssueTask*> items = TaskLogic::taskItems(tasks);
    QList<TagCount> counts;
    counts.reserve(tags.size());
    for (TagDefinition* tag : tags) {
        TagCount count{tag, 0, 0};
        for (const IssueTask* task : items) {
            if (!TaggedTasks::carries(*task, tag->name()))
                continue;
            ++count.total;
            if (task->isOpen())
                ++count.open;
        }
        // A tag that no task carries still gets its entry, with zeros, so the result matches
        // `tags` one to one.
        counts.append(count);
    }
    return counts;
}

QString TagListPageModel::taskCountText(int total)
{
    return CountPhrase::of(total, QStringLiteral("tarefa"), QStringLiteral("tarefas"));
}

QString TagListPageModel::totalLabel(int total)
{
    return CountPhrase::word(total, QStringLiteral("tarefa"), QStringLiteral("tarefas"));
}

QString TagListPageModel::openLabel(int open)
{
    // Zero takes the plural here: 0 and 2 give "abertas", 1 gives "aberta".
    return open == 1 ? QStringLiteral("aberta") : QStringLiteral("abertas");
}

QString TagListPageModel::deletionMessage(const QString& tagName)
{
    return QStringLiteral("A etiqueta “") + tagName +
           QStringLiteral(
               "” será removida das tarefas associadas. Esta ação não pode ser desfeita.");
}

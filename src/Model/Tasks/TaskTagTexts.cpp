#include "Model/Tasks/TaskTagTexts.h"

#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/SavedChanges.h"

void TaskTagTexts::readAll(const QList<IssueTask*>& tasks)
{
    m_texts.clear();
    for (const IssueTask* task : tasks)
        if (!task->tagsText().isEmpty())
            m_texts.insert(task->rowId(), task->tagsText());
}

bool TaskTagTexts::follow(const Store::ModelChanges& changes,
                          const std::function<const IssueTask*(qint64)>& taskOfRow)
{
    // Which set a row came in says nothing sure: a rollback's `deleted` rows are back, and the
    // rows of several saves and rollbacks come united. Each row is read as it is now.
    bool changed = false;
    for (const qint64 rowId : changes.rowIds()) {
        const IssueTask* task = taskOfRow(rowId);
        const QString text = task ? task->tagsText() : QString();
        const auto known = m_texts.constFind(rowId);
        if (known != m_texts.cend() ? *known == text : text.isEmpty())
            continue;
        changed = true;
        if (text.isEmpty())
            m_texts.remove(rowId);
        else
            m_texts.insert(rowId, text);
    }
    return changed;
}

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
    bool changed = false;
    for (const qint64 rowId : changes.deleted)
        changed = m_texts.remove(rowId) || changed;
    for (const QSet<qint64>* written : {&changes.inserted, &changes.changed}) {
        for (const qint64 rowId : *written) {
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
    }
    return changed;
}

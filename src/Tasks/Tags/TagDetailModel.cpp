/*
 * Derives the editor's texts, its save gate and its task figures from the tag pointer, the draft
 * and the task list held by the model. A null tag switches the titles and the accessible name to
 * their creation wording. The summary and the sorted list both pass the tasks through
 * TaskLogic::taskItems, so the list shows the same tasks the summary counts.
 */
#include "Tasks/Tags/TagDetailModel.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskLogic.h"
#include "Tasks/Tags/TaggedTasks.h"

// The draft copies the tag's name and colour once, here. Typing changes only the draft, so
// accessibleName(), which asks the tag itself, keeps the stored name.
TagDetailModel::TagDetailModel(TagDefinition* tag, bool canDelete)
    : m_tag(tag), m_canDelete(canDelete),
      m_draft(tag ? TagEditorDraft{tag->name(), tag->colorName()} : TagEditorDraft{})
{
}

QString TagDetailModel::sectionTitle() const
{
    return m_tag ? QStringLiteral("Etiqueta") : QStringLiteral("Nova etiqueta");
}

QString TagDetailModel::saveTitle() const
{
    return m_tag ? QStringLiteral("Salvar alterações") : QStringLiteral("Salvar etiqueta");
}

QString TagDetailModel::accessibleName() const
{
    return m_tag ? QStringLiteral("Editar etiqueta ") + m_tag->name()
                 : QStringLiteral("Criar etiqueta");
}

bool TagDetailModel::canSave() const
{
    return !m_draft.name.trimmed().isEmpty();
}

TagDetailModel::Summary TagDetailModel::summary() const
{
    Summary summary;
    qint64 worked = 0;
    for (const IssueTask* task : TaskLogic::taskItems(m_tasks)) {
        if (task->isCompleted())
            ++summary.completed;
        else
            ++summary.open;
        worked += task->actualSeconds();
    }
    summary.workedTime = TaskLogic::formatDuration(worked);
    return summary;
}

QList<IssueTask*> TagDetailModel::sortedTasks() const
{
    return TaggedTasks::inListOrder(TaskLogic::taskItems(m_tasks));
}

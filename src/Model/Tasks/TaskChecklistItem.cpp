/*
 * Describes the stored fields of a checklist item and keeps its link to the task, which
 * construction, task() and setTask() all route through the m_task slot.
 */
#include "Model/Tasks/TaskChecklistItem.h"

#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

const Store::EntityDescription& TaskChecklistItem::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<TaskChecklistItem>("TaskChecklistItem")
            .field("title", &Fields::title)
            .field("isCompleted", &Fields::isCompleted)
            .field("sortOrder", &Fields::sortOrder)
            .field("originalEstimateSeconds", &Fields::originalEstimateSeconds)
            .toOne("task", "IssueTask", &TaskChecklistItem::m_task, "checklistItems")
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .field("completedAt", &Fields::completedAt)
            .build();
    return e;
}

TaskChecklistItem::TaskChecklistItem(const Fields& f) : m_f(f)
{
    // Copying the fields does not fill m_task, which is what task() reads, so the link has to be
    // made here.
    setTask(f.task);
}

IssueTask* TaskChecklistItem::task() const
{
    return related<IssueTask>(m_task);
}

void TaskChecklistItem::setTask(IssueTask* task)
{
    setRelated(m_task, task);
}

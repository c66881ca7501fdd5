#include "Model/Tasks/TaskChecklistItem.h"

#include "Model/Tasks/IssueTask.h"

const Store::EntityDescription& TaskChecklistItem::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<TaskChecklistItem>("TaskChecklistItem")
            .attribute("title", &TaskChecklistItem::m_title)
            .attribute("isCompleted", &TaskChecklistItem::m_isCompleted)
            .attribute("sortOrder", &TaskChecklistItem::m_sortOrder)
            .attribute("originalEstimateSeconds", &TaskChecklistItem::m_originalEstimateSeconds)
            .toOne("task", "IssueTask", &TaskChecklistItem::m_task, "checklistItems")
            .attribute("createdAt", &TaskChecklistItem::m_createdAt, true)
            .attribute("updatedAt", &TaskChecklistItem::m_updatedAt, true)
            .attribute("completedAt", &TaskChecklistItem::m_completedAt)
            .build();
    return e;
}

TaskChecklistItem::TaskChecklistItem(const Fields& f)
    : m_title(f.title), m_isCompleted(f.isCompleted), m_sortOrder(f.sortOrder),
      m_originalEstimateSeconds(f.originalEstimateSeconds), m_createdAt(f.createdAt),
      m_updatedAt(f.updatedAt), m_completedAt(f.completedAt)
{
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

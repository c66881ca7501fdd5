// A task inspector's host for tests: it writes checklist items, dependencies and statuses with
// the commands the window's task actions use, stamped by the clock it is given, and without a
// write gate. It only records the checklist items it is asked to delete, counts the checklist
// items and status changes it is asked for, and accepts a status change while `acceptsStatus`
// holds; after an accepted one it runs `afterStatusChange`, as a window's refresh would.
#pragma once

#include "Commands/ChecklistCommands.h"
#include "Commands/TaskCommands.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"
#include "Tasks/Detail/TaskDetailHost.h"

#include <QDateTime>
#include <functional>

namespace TestSupport {

class FakeTaskDetailHost final : public TaskDetailHost {
public:
    FakeTaskDetailHost(Store::ModelContext& context, std::function<QDateTime()> clock)
        : m_context(context), m_clock(std::move(clock))
    {
    }

    void addChecklistItem(const QString& title, IssueTask* task) override
    {
        ++checklistAdds;
        IssueCommands::insertChecklistItem(title, task, task->checklistItems(), m_context);
    }
    void toggleChecklistItem(TaskChecklistItem* item) override
    {
        IssueCommands::toggleChecklistItem(*item, m_clock());
    }
    void deleteChecklistItem(TaskChecklistItem* item) override { deleted.append(item); }
    void setDependency(IssueTask* task, IssueTask* blockedBy) override
    {
        IssueCommands::setDependency(*task, blockedBy, m_clock());
    }
    bool applyTaskExecutionStatus(IssueTask* task, ExecutionStatus status) override
    {
        ++statusChanges;
        if (!acceptsStatus || !IssueCommands::setExecutionStatus(*task, status, m_clock()))
            return false;
        if (afterStatusChange)
            afterStatusChange();
        return true;
    }

    int checklistAdds = 0;
    int statusChanges = 0;
    bool acceptsStatus = true;
    std::function<void()> afterStatusChange;
    QList<TaskChecklistItem*> deleted;

private:
    Store::ModelContext& m_context;
    std::function<QDateTime()> m_clock;
};

} // namespace TestSupport

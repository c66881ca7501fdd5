#include "Tasks/Detail/LiveTaskLookup.h"

#include "Model/Tasks/IssueTask.h"
#include "Screens/ScreenContext.h"

IssueTask* liveTaskWithStableID(const ScreenContext* context, const QString& stableID)
{
    if (!context)
        return nullptr;
    // Asked of the file (pending edits judged in memory), so no other task is read for it.
    Store::FetchDescriptor<IssueTask> descriptor;
    descriptor.conditions = {Store::Condition::is(QStringLiteral("stableID"), stableID)};
    for (IssueTask* task : context->fetch(descriptor))
        if (!task->isDeleted())
            return task;
    return nullptr;
}

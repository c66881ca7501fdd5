#include "Tasks/Detail/LiveTaskLookup.h"

#include "Model/Tasks/IssueTask.h"
#include "Screens/ScreenContext.h"

IssueTask* liveTaskWithStableID(const ScreenContext* context, const QString& stableID)
{
    if (!context)
        return nullptr;
    Store::FetchDescriptor<IssueTask> descriptor;
    descriptor.predicate = [&stableID](const IssueTask& task) {
        return task.stableID() == stableID;
    };
    for (IssueTask* task : context->fetch(descriptor))
        if (!task->isDeleted())
            return task;
    return nullptr;
}

#include "Tasks/Detail/TaskDetailSaveAction.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"

#include <QPointer>
#include <QTimer>

namespace {

void refreshRemindersLater(Store::ModelContext& modelContext, TaskReminderSync synchronize)
{
    const auto generation = LocalAccountLifecycle::snapshot();
    QTimer::singleShot(
        0, &modelContext,
        [context = QPointer(&modelContext), generation, synchronize = std::move(synchronize)] {
            if (!context || LocalAccountLifecycle::isResetting() ||
                !LocalAccountLifecycle::isCurrent(generation))
                return;
            auto tasks = context->tryFetch<IssueTask>();
            if (!tasks)
                return;
            synchronize(tasks.value(), context->clock().now());
        });
}

} // namespace

TaskDetailSaveState::SaveAction makeTaskDetailSaveAction(Store::ModelContext& modelContext,
                                                         const ProcessFlags& flags,
                                                         TaskReminderSync synchronizeReminders)
{
    return [context = QPointer(&modelContext), isolated = flags.isIsolated(),
            synchronizeReminders]() -> Platform::Result<void, QString> {
        if (!context)
            return Platform::failure(QStringLiteral("store closed"));
        if (context->hasChanges()) {
            auto saved = context->save();
            if (!saved)
                return Platform::failure(saved.error().description());
        }
        if (!isolated && synchronizeReminders)
            refreshRemindersLater(*context, synchronizeReminders);
        return {};
    };
}

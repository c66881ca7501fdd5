/*
 * Builds the closure that the debounced save state runs for an edit. It saves first and queues the
 * reminder refresh only if that did not fail, so a failed save plans nothing. Both closures hold
 * the screen context through a QPointer because they can run after it is gone.
 */
#include "Tasks/Detail/TaskDetailSaveAction.h"

#include "Commands/WriteGate.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Screens/ScreenContext.h"
#include "Screens/WorkspaceQueries.h"

#include <QPointer>
#include <QTimer>

namespace {

void refreshRemindersLater(ScreenContext& screenContext, TaskReminderSync synchronize)
{
    // Taken when the refresh is queued, so a reset that begins before the timer fires makes this
    // generation stale and the refresh is dropped.
    const auto generation = LocalAccountLifecycle::snapshot();
    QTimer::singleShot(
        0, &screenContext,
        [context = QPointer(&screenContext), generation, synchronize = std::move(synchronize)] {
            if (!context || !LocalAccountLifecycle::isCurrent(generation))
                return;
            synchronize(context->queries().tasks(), context->clock().now());
        });
}

} // namespace

TaskDetailSaveState::SaveAction makeTaskDetailSaveAction(ScreenContext& screenContext,
                                                         const ProcessFlags& flags,
                                                         TaskReminderSync synchronizeReminders)
{
    return [context = QPointer(&screenContext), isolated = flags.isIsolated(),
            synchronizeReminders]() -> Platform::Result<void, QString> {
        if (!context)
            return Platform::failure(QStringLiteral("store closed"));
        // With nothing pending the gate is skipped and the save counts as successful, yet
        // reminders are still refreshed.
        if (context->hasPendingChanges())
            if (const auto failure = context->writeGate().saveReportingInline())
                return Platform::failure(*failure);
        if (!isolated && synchronizeReminders)
            refreshRemindersLater(*context, synchronizeReminders);
        return {};
    };
}

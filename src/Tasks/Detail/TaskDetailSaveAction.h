// The save behind every inspector edit: save what is pending through the window's write gate,
// which reports nothing itself (the inspector shows the failure), then, outside the isolated
// processes, hand every task to the reminder planner on a later turn of the event loop while no
// local-account reset has begun since the save.
#pragma once

#include "Platform/Core/ProcessFlags.h"
#include "Tasks/Detail/TaskDetailSaveState.h"

class IssueTask;
class ScreenContext;

// Re-plans the task reminders from all tasks; its result and errors are ignored.
using TaskReminderSync = std::function<void(const QList<IssueTask*>& tasks, const QDateTime& now)>;

TaskDetailSaveState::SaveAction makeTaskDetailSaveAction(ScreenContext& context,
                                                         const ProcessFlags& flags,
                                                         TaskReminderSync synchronizeReminders);

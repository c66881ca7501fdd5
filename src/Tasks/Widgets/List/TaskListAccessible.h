// The task list as assistive technology sees it: a list whose items are the tasks, each named
// by its title and described by its status, priority and place, with two actions: opening the
// task, and "Concluir tarefa" or "Reabrir tarefa" (a stock list would offer a bare "Toggle"
// that only selects the cell).
#pragma once

class QListView;
class TaskListView;

namespace TaskListAccessible {

inline constexpr const char* rowsObjectName = "taskRows";

// Names the view's list for the factory, which it installs once per process.
void install(QListView& rows);

} // namespace TaskListAccessible

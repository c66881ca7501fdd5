// The task list as assistive technology sees it: a list whose items are the tasks, each named
// by its title and described by its status, priority and place, with two actions: opening the
// task, and "Concluir tarefa" or "Reabrir tarefa" (a stock list would offer a bare "Toggle"
// that only selects the cell). The keyboard reaches the same two on the current row: Return
// opens the task, Space completes or reopens it, as its status circle does.
#pragma once

#include <functional>

class IssueTask;
class QListView;

namespace TaskListAccessible {

inline constexpr const char* rowsObjectName = "taskRows";

struct RowActions {
    std::function<void(IssueTask*)> open;
    std::function<void(IssueTask*)> toggle;
};

// Names the view's list for the factory, which it installs once per process, and gives its
// rows their actions.
void install(QListView& rows, RowActions actions);

} // namespace TaskListAccessible

// The sample's projects, tasks and checklist items, in creation order.
#pragma once

#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace Platform {
class Clock;
}

namespace DemoWorkItems {

// Each record's creation and update stamps are two successive readings of `clock`.
// Horavist, Integrações, Privacidade.
std::vector<std::unique_ptr<Project>> makeProjects(const Platform::Clock& clock);
// Tasks 1 to 5 in their projects; task 3 is blocked by task 1.
std::vector<std::unique_ptr<IssueTask>>
makeTasks(const QDateTime& now, const std::vector<std::unique_ptr<Project>>& projects,
          const Platform::Clock& clock);
// Two items of task 1, one of task 2, one of task 3.
std::vector<std::unique_ptr<TaskChecklistItem>>
makeChecklistItems(const QDateTime& now, const std::vector<std::unique_ptr<IssueTask>>& tasks,
                   const Platform::Clock& clock);

} // namespace DemoWorkItems

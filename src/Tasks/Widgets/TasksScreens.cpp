#include "Tasks/Widgets/TasksScreens.h"

#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "Screens/WorkspaceDetailKinds.h"
#include "Tasks/Widgets/Completed/CompletedScreenProvider.h"
#include "Tasks/Widgets/Projects/ProjectScreenProvider.h"
#include "Tasks/Widgets/Tags/TagScreenProvider.h"
#include "Tasks/Widgets/Upcoming/UpcomingScreenProvider.h"

void addTasksScreens(ScreenAreas& areas, const TasksScreenInputs& inputs)
{
    ScreenHost& host = inputs.host;
    TaskActions& tasks = inputs.actions.tasks;
    areas.add(std::make_unique<TaskScreenProvider>(host, inputs.actions, inputs.defaults,
                                                   inputs.flags, inputs.services));
    areas.add(std::make_unique<TagScreenProvider>(host, tasks));
    areas.add(std::make_unique<ProjectScreenProvider>(host, tasks));
    areas.add(std::make_unique<UpcomingScreenProvider>(
        host, inputs.actions, inputs.defaults, inputs.languageModel, inputs.actions.calendarDays));
    areas.add(std::make_unique<CompletedScreenProvider>(host, tasks, inputs.defaults));

    namespace Kinds = WorkspaceDetailKinds;
    areas.addDetailKind(Kinds::task, [](const ScreenHost& shown) {
        return DetailTitle{shown.selectedTask()->title(), QStringLiteral("Tarefa")};
    });
    areas.addDetailKind(Kinds::project, [](const ScreenHost& shown) {
        return DetailTitle{ProjectStructurePolicy::displayPath(*shown.selectedProject()),
                           QStringLiteral("Projeto")};
    });
    areas.addDetailKind(Kinds::tag, [](const ScreenHost& shown) {
        return DetailTitle{shown.selectedTag()->name(), QStringLiteral("Etiqueta")};
    });
    areas.addDetailKind(Kinds::projectCreation, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Novo projeto"), QStringLiteral("Projeto")};
    });
    areas.addDetailKind(Kinds::tagCreation, [](const ScreenHost&) {
        return DetailTitle{QStringLiteral("Nova etiqueta"), QStringLiteral("Etiqueta")};
    });
}

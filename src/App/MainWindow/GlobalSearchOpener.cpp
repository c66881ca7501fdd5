/*
 * Asks the write gate once, then dispatches on the kind of destination the result carries. Pages,
 * subpages and projects end in showClaimedFilter, while a task is handed to the task creation by
 * its id. The visitor has to cover each alternative, so a destination type without a matching
 * branch does not compile.
 */
#include "App/MainWindow/GlobalSearchOpener.h"

#include "App/MainWindow/MainWindowState.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Platform/Core/Overloaded.h"
#include "Screens/Search/GlobalSearchItem.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/TaskCreation.h"

#include <algorithm>

void GlobalSearchOpener::open(const GlobalSearchItem& item)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return;
    std::visit(Platform::Overloaded{
                   [&](const TaskFilter& page) { m_state.showClaimedFilter(page); },
                   [&](const GlobalSearchSubpage& subpage) {
                       subpage.apply(m_defaults);
                       m_state.showClaimedFilter(subpage.page());
                   },
                   [&](const GlobalSearchProjectDestination& project) {
                       const QList<Project*>& projects = m_state.queries().projects();
                       const auto live =
                           std::find_if(projects.cbegin(), projects.cend(), [&](const Project* p) {
                               return p->stableID() == project.id;
                           });
                       // A project found by id is shown under its current path, so a rename since
                       // the result was built is picked up; one no longer listed keeps the
                       // result's own name. The filter uses the result's id in both cases.
                       const QString name = live == projects.cend()
                                                ? project.name
                                                : ProjectStructurePolicy::displayPath(**live);
                       m_state.showClaimedFilter(TaskFilter::project(project.id, name));
                   },
                   [&](const GlobalSearchTaskDestination& task) {
                       m_taskCreation.openRequestedTask(task.id);
                   },
               },
               item.destination);
}

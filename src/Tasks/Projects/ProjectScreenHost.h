// What the projects screens ask of the window that shows them: its write gate and clock, its
// selected project, and the window's own project and task actions (creation, deletion), which
// select, save and report themselves. The screens change records only after the gate permits it,
// and read the window's projects, tasks and repositories through its shared queries.
#pragma once

class IssueTask;
class Project;
class WorkspaceQueries;
class WriteGate;
struct ProjectCreationDraft;
namespace Platform {
class Clock;
}

class ProjectScreenHost {
public:
    virtual ~ProjectScreenHost() = default;

    virtual WriteGate& writeGate() = 0;
    virtual const Platform::Clock& clock() const = 0;
    // What the pages' `reload` reads; none: they keep what their `setInputs` was given.
    virtual const WorkspaceQueries* queries() const { return nullptr; }

    virtual Project* selectedProject() const = 0;
    // Selecting the selected project again keeps it selected.
    virtual void selectProject(Project* project) = 0;

    // Opens the creation form in the detail column (refused during a local-data deletion).
    virtual void beginProjectCreation() = 0;
    virtual void createProject(const ProjectCreationDraft& draft) = 0;
    virtual void cancelProjectCreation() = 0;

    virtual void deleteProject(Project* project) = 0;
    // The project page's deletion of one of its tasks.
    virtual void deleteTask(IssueTask* task) = 0;
};

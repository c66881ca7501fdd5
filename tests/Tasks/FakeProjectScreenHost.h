// A window for the projects screens over a real test store: a write gate that saves through
// the store (refusing, while asked to, the way a local-data deletion does) and records what it
// reports, and the window's project and task actions recorded instead of run.
#pragma once

#include "Platform/Store/ModelContext.h"
#include "StoreWriteGate.h"
#include "Tasks/Actions/ProjectCreationDraft.h"
#include "Tasks/Projects/ProjectScreenHost.h"

#include <QList>
#include <QStringList>

class FakeProjectScreenHost final : public ProjectScreenHost {
public:
    explicit FakeProjectScreenHost(Store::ModelContext& context) : gate(context), m_store(context)
    {
    }

    WriteGate& writeGate() override { return gate; }
    const Platform::Clock& clock() const override { return m_store.clock(); }
    const WorkspaceQueries* queries() const override { return shared; }
    Project* selectedProject() const override { return selected; }
    void selectProject(Project* project) override { selected = project; }
    void beginProjectCreation() override { ++creationsBegun; }
    void createProject(const ProjectCreationDraft& draft) override { created << draft; }
    void cancelProjectCreation() override { ++creationsCancelled; }
    void deleteProject(Project* project) override { deletedProjects << project; }
    void deleteTask(IssueTask* task) override { deletedTasks << task; }

    StoreWriteGate gate;
    // What the pages' `reload` reads; none unless a test sets it.
    const WorkspaceQueries* shared = nullptr;
    Project* selected = nullptr;
    int creationsBegun = 0;
    int creationsCancelled = 0;
    QList<ProjectCreationDraft> created;
    QList<Project*> deletedProjects;
    QList<IssueTask*> deletedTasks;

private:
    Store::ModelContext& m_store;
};

// The projects screens of a window: the projects page for "Todos os projetos", and in the
// detail column the creation form or the selected project's detail. It is the screens' host
// over the window's state and its task actions. A project's detail is made anew whenever
// another project is selected, so each starts with fresh state; the old one commits its typed
// names as it goes.
#pragma once

#include "Screens/Widgets/LeavingDetails.h"
#include "Screens/Widgets/ScreenProvider.h"
#include "Tasks/Projects/ProjectScreenHost.h"

#include <QObject>
#include <QPointer>
#include <memory>

class ProjectCreationFormModel;
class ProjectCreationView;
class ProjectDetailPageModel;
class ProjectDetailView;
class ProjectListPageModel;
class ProjectListView;
class ScreenHost;
class TaskActions;

class ProjectScreenProvider final : public QObject,
                                    public ScreenProvider,
                                    public ProjectScreenHost {
    Q_OBJECT
public:
    ProjectScreenProvider(ScreenHost& host, TaskActions& actions, QObject* parent = nullptr);
    ~ProjectScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;
    QList<DetailKind> detailKinds() const override;
    QWidget* detail(const DetailKind& kind) override;
    void dropDetail() override;

    WriteGate& writeGate() override;
    const Platform::Clock& clock() const override;
    const WorkspaceQueries* queries() const override;
    Project* selectedProject() const override;
    void selectProject(Project* project) override;
    void beginProjectCreation() override;
    void createProject(const ProjectCreationDraft& draft) override;
    void cancelProjectCreation() override;
    void deleteProject(Project* project) override;
    void deleteTask(IssueTask* task) override;

    // Each once shown; null before.
    ProjectListView* listView() const;
    ProjectDetailView* projectDetail() const;
    ProjectCreationView* creationForm() const;

private:
    QWidget* presentProject();
    QWidget* presentCreation();
    void dropCreation();

    ScreenHost& m_host;
    TaskActions& m_actions;
    std::unique_ptr<ProjectListPageModel> m_listPage;
    QPointer<ProjectListView> m_list;
    std::unique_ptr<ProjectDetailPageModel> m_detailPage;
    QPointer<ProjectDetailView> m_detail;
    std::unique_ptr<ProjectCreationFormModel> m_creationForm;
    QPointer<ProjectCreationView> m_creation;
    LeavingDetails m_leaving;
};

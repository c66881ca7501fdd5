// The detail column's host for a selected task: it builds a new inspector whenever another task
// is selected (so each task starts with fresh inspector state, and the old one saves as it goes)
// and hands it the window's actions. Other detail kinds show what `otherDetail` gives, else the
// placeholder.
#pragma once

#include "Tasks/Widgets/Detail/TaskDetailView.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class IssueTask;
class MainWindowState;
class PlaceholderPage;
struct MainWindowServices;
namespace Platform {
class NetworkHttpTransport;
}

class MainWindowInspector final : public QWidget {
    Q_OBJECT
public:
    MainWindowInspector(MainWindowServices& services, MainWindowState& state,
                        PlaceholderPage* placeholder, QWidget* parent = nullptr);
    ~MainWindowInspector() override;

    // Shows the inspector of the selected task, or the placeholder.
    void refresh();
    TaskDetailView* inspector() const { return m_inspector; }

    // The window's task actions every inspector edits through (checklist, dependency,
    // status); the save-failure report is the host's own.
    TaskDetailModel::HostActions taskActions;
    // The detail of any other selection (a rule, an app, a segment), or null for none.
    std::function<QWidget*()> otherDetail;

private:
    void refreshOnce();
    void present(IssueTask& task);
    // What the inspector reads besides its task: every task and project, the tracking switch
    // and the task's running manual timer.
    TaskDetailModel::Inputs inputsFor(const IssueTask& task) const;
    void dismiss();

    MainWindowServices& m_services;
    MainWindowState& m_state;
    PlaceholderPage* m_placeholder;
    std::unique_ptr<Platform::NetworkHttpTransport> m_network;
    QPointer<TaskDetailView> m_inspector;
    QString m_shownStableID;
    bool m_refreshing = false;
    bool m_refreshAgain = false;
    bool m_closing = false;
};

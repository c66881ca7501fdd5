/*
 * Fills the detail area with an editor for the selected task, a widget obtained from
 * `otherDetail`, or else the placeholder. `refresh` reads the window state and runs `refreshOnce`,
 * which keeps the current editor when the task is the same and otherwise goes through `dismiss`
 * and `present`. Saves of the model context also lead here, either to a refresh or to a notice for
 * the open editor. Deleting an editor can itself save and report back, so the order of steps and
 * the flags guard against re-entry.
 */
#include "App/Widgets/MainWindowInspector.h"

#include "Activity/TrackerPreferences.h"
#include "App/MainWindow/MainWindowServices.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Widgets/PlaceholderPage.h"
#include "Assistant/VelmoSkillControl.h"
#include "Integrations/GitHub/GitHubTokenStore.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/Store/ModelContext.h"
#include "Tasks/Widgets/Detail/TaskDetailView.h"

#include <QVBoxLayout>

MainWindowInspector::MainWindowInspector(MainWindowServices& services, MainWindowState& state,
                                         PlaceholderPage* placeholder, QWidget* parent)
    : QWidget(parent), m_services(services), m_state(state), m_placeholder(placeholder),
      m_network(std::make_unique<Platform::NetworkHttpTransport>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(placeholder);
    // With no editor open, a save changes nothing here. A deleted task takes its editor down
    // through `refresh`; a live one keeps it and is only told of the change.
    connect(&m_services.modelContext, &Store::ModelContext::didSave, this, [this] {
        if (m_inspector && m_inspector->model().task().isDeleted())
            refresh();
        else if (m_inspector)
            m_inspector->model().noticeTaskChanged();
    });
}

// The window is going: its state may already be gone, so the last save reports to no one (a
// failed one stays pending in the store, whose automatic saving retries it).
MainWindowInspector::~MainWindowInspector()
{
    m_closing = true;
    // Deleted here, not left to the parent widget, because the editor's model can still use
    // `m_network` and `m_state`, and members are destroyed before Qt deletes the children.
    dismiss();
}

void MainWindowInspector::refresh()
{
    // An inspector that goes away may report a failed save, which refreshes the window again.
    if (m_closing)
        return;
    // A nested call only leaves a request, so `refreshOnce` never runs inside itself.
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    m_refreshing = true;
    do {
        // Cleared before the pass, so a request made during it survives: a failed save in
        // `dismiss` sets the flag and a second pass follows.
        m_refreshAgain = false;
        refreshOnce();
    } while (m_refreshAgain);
    m_refreshing = false;
}

void MainWindowInspector::refreshOnce()
{
    IssueTask* task =
        m_state.detailContent() == DetailContent::task ? m_state.selectedTask() : nullptr;
    if (!task || task->isDeleted()) {
        dismiss();
        QWidget* other = otherDetail ? otherDetail() : nullptr;
        // A widget already parented here is not added to the layout again.
        if (other && other->parentWidget() != this)
            layout()->addWidget(other);
        m_placeholder->setVisible(!other);
        if (other)
            other->show();
        return;
    }
    // Matching by stable ID keeps the open editor across refreshes and renews only its inputs.
    if (m_inspector && task->stableID() == m_shownStableID) {
        m_inspector->model().setInputs(inputsFor(*task));
        return;
    }
    dismiss();
    present(*task);
}

void MainWindowInspector::present(IssueTask& task)
{
    Store::ModelContext& context = m_services.modelContext;
    TaskDetailModel::HostActions actions = taskActions;
    // Replaces the handler in this copy only; `taskActions` stays as it was.
    actions.reportSaveFailure = [this](const QString& message) {
        if (!m_closing)
            m_state.setSaveErrorMessage(message);
    };

    TaskDetailModel::Services services;
    services.flags = m_services.flags;
    services.repositorySync.flags = m_services.flags;
    services.repositorySync.readToken = [] {
        return GitHubTokenStore::token(Platform::Keychain::standard());
    };
    services.repositorySync.makeClient = [this](const QString& token) {
        return GitHubClient(token, *m_network);
    };
    // No on-device model runs here: the assistant reads as unavailable and asks nothing.
    services.assistant.skills = &Assistant::VelmoSkillControl::shared();

    auto model = std::make_unique<TaskDetailModel>(context, task, actions, services);
    model->setInputs(inputsFor(task));
    m_shownStableID = task.stableID();
    m_placeholder->hide();
    m_inspector = new TaskDetailView(std::move(model), this);
    layout()->addWidget(m_inspector);
    m_inspector->show();
}

TaskDetailModel::Inputs MainWindowInspector::inputsFor(const IssueTask& task) const
{
    Store::ModelContext& context = m_services.modelContext;
    TaskDetailModel::Inputs inputs;
    inputs.automaticTracking = TrackerPreferences::automaticTrackingEnabled();
    inputs.allTasks = context.fetch<IssueTask>();
    inputs.projects = context.fetch<Project>();
    // If several sessions belong to the task, the last one fetched wins.
    for (ActiveTaskSession* session : context.fetch<ActiveTaskSession>())
        if (session->task() == &task)
            inputs.activeSession = session;
    return inputs;
}

void MainWindowInspector::dismiss()
{
    m_shownStableID.clear();
    // The pointer is emptied before the delete, so a `didSave` raised by that last save finds no
    // editor to notify.
    delete std::exchange(m_inspector, nullptr).data(); // going away, it saves what is pending
}

/*
 * Wires the quick-create popover to the window's services and to the caller. The constructor
 * settles the project order and the starting mode, then passes the popover a factory for the
 * assistant form and a callback that creates rules. The factory runs only when that form is asked
 * for, and each run makes a new capture model. Completion from the popover or the capture model
 * leaves through the one `finished` signal.
 */
#include "App/Widgets/NewItemPopover.h"

#include "ActivityScreens/QuickRuleCreation.h"
#include "App/MainWindow/MainWindowState.h"
#include "Assistant/VelmoSkillControl.h"
#include "Commands/TaskCreator.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Platform/Core/Clock.h"
#include "Screens/ScreenContext.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Tasks/Editing/NewTaskPopoverModel.h"
#include "Tasks/Widgets/AskVelmoTaskForm.h"
#include "Tasks/Widgets/Editing/NewTaskPopover.h"

#include <QVBoxLayout>

NewItemPopover::NewItemPopover(MainWindowState& state, TaskCreator& taskCreator,
                               Platform::LanguageModel& languageModel,
                               Assistant::VelmoSkillControl& skills, QWidget* parent)
    : QWidget(parent)
{
    const QList<Project*> projects =
        ProjectStructurePolicy::orderedProjects(state.queries().projects());
    // Only the starting mode comes from the window's state: `askVelmo` opens the assistant form,
    // any other value the manual one.
    m_model =
        new NewTaskPopoverModel(projects,
                                state.quickCreateInitialMode() == QuickCreateInitialMode::askVelmo
                                    ? NewTaskPopoverModel::TaskMode::askVelmo
                                    : NewTaskPopoverModel::TaskMode::manual,
                                taskCreator, {.clock = state.screenContext().clock()}, this);
    // The form opens later, maybe after a project was deleted: it gets copies, never pointers.
    auto makeCaptureForm =
        [this, projects = CaptureProjectOption::of(projects), &taskCreator, &languageModel, &skills,
         &clock = state.screenContext().clock()](std::function<void()> back) -> QWidget* {
        // The references the factory captured are used here, so the task creator, language model,
        // skills and clock must outlive this widget.
        m_captureModel = new AskVelmoTaskFormModel(
            projects, taskCreator, std::move(back),
            AskVelmoTaskFormModel::Services{skills, languageModel, clock});
        connect(m_captureModel, &AskVelmoTaskFormModel::added, this, &NewItemPopover::finished);
        auto* form = new AskVelmoTaskForm(*m_captureModel);
        // The model now dies with its form, which empties the `QPointer` as well.
        m_captureModel->setParent(form);
        // Started after the connection, so an `added` emitted during the start still arrives.
        m_captureModel->start();
        return form;
    };
    m_popover = new NewTaskPopover(
        *m_model,
        [&state](const QString& name, AttributionRuleField field, const QString& text) {
            return QuickRuleCreation::createRuleFromPopover(state, name, field, text);
        },
        makeCaptureForm, this);
    connect(m_popover, &NewTaskPopover::finished, this, &NewItemPopover::finished);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_popover);
}

AskVelmoTaskFormModel* NewItemPopover::captureModel() const
{
    return m_captureModel;
}

#include "moc_NewItemPopover.cpp"

#include "App/Widgets/NewItemPopover.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/MainWindowTaskCreation.h"
#include "App/Widgets/ToolbarPopup.h"
#include "Assistant/VelmoSkillControl.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Tasks/Widgets/AskVelmoTaskForm.h"

#include <QVBoxLayout>

NewItemPopover::NewItemPopover(MainWindowState& state, MainWindowTaskCreation& taskCreation,
                               Platform::LanguageModel& languageModel, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (state.quickCreateInitialMode() != QuickCreateInitialMode::askVelmo) {
        layout->addWidget(ToolbarPopup::placeholder(QStringLiteral("Novo item")));
        return;
    }
    m_captureModel = new AskVelmoTaskFormModel(
        ProjectStructurePolicy::orderedProjects(state.projects()),
        [this, &taskCreation](const NLTaskParsing::ParsedTask& parsed) {
            if (taskCreation.addTaskFromNLCapture(parsed))
                emit finished();
        },
        [this] { emit finished(); },
        AskVelmoTaskFormModel::Services{Assistant::VelmoSkillControl::shared(), languageModel},
        this);
    layout->addWidget(new AskVelmoTaskForm(*m_captureModel, this));
    m_captureModel->start();
}

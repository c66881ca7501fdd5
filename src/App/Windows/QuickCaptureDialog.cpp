/*
 * Turns a parsed sentence into a stored task from a small dialog. The constructor builds the form
 * over its model and gives the model two callbacks: one leads to create, the other rejects the
 * dialog. create makes the task, inserts it and saves. Success accepts the dialog, while either
 * failure goes through showError and leaves it open for another try.
 */
#include "App/Windows/QuickCaptureDialog.h"

#include "Assistant/VelmoSkillControl.h"
#include "Commands/CaptureTaskCommands.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Platform/Store/ModelContext.h"
#include "Tasks/Capture/AskVelmoTaskForm.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString saveFailedPrefix = QStringLiteral("Não foi possível salvar a tarefa: ");
const QString notMadeText = QStringLiteral(
    "Não foi possível criar a tarefa: o projeto escolhido não existe mais. Escolha outro projeto.");

} // namespace

QuickCaptureDialog::QuickCaptureDialog(Store::ModelContext& modelContext,
                                       Platform::LanguageModel& languageModel, QWidget* parent)
    : QDialog(parent), m_modelContext(modelContext)
{
    setWindowTitle(QStringLiteral("Pedir Velmo"));
    // accept() and reject() also delete the dialog under this attribute, so a pointer held
    // elsewhere dangles once it has ended.
    setAttribute(Qt::WA_DeleteOnClose);
    // The projects in tree order, so a typed name that two projects share picks the first
    // one the sidebar shows.
    const QList<Project*> projects =
        ProjectStructurePolicy::orderedProjects(modelContext.fetch<Project>());
    m_model = new AskVelmoTaskFormModel(
        projects, [this](const NLTaskParsing::ParsedTask& parsed) { create(parsed); },
        [this] { reject(); },
        AskVelmoTaskFormModel::Services{Assistant::VelmoSkillControl::shared(), languageModel},
        this);
    m_form = new AskVelmoTaskForm(*m_model, this);
    m_error = new QLabel(this);
    m_error->setWordWrap(true);
    m_error->setForegroundRole(QPalette::BrightText);
    m_error->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addWidget(m_error);
    m_model->start();
}

QuickCaptureDialog::~QuickCaptureDialog() = default;

QString QuickCaptureDialog::errorText() const
{
    // isVisible() is also false while the dialog itself is hidden, so a text set by showError
    // reads as empty until the window is on screen.
    return m_error->isVisible() ? m_error->text() : QString();
}

void QuickCaptureDialog::showError(const QString& text)
{
    m_error->setText(text);
    m_error->show();
}

void QuickCaptureDialog::create(const NLTaskParsing::ParsedTask& parsed)
{
    // Fetched anew, because the list given to the form dates from the dialog's construction and a
    // project may have been removed since.
    const QList<Project*> projects = m_modelContext.fetch<Project>();
    std::unique_ptr<IssueTask> made =
        IssueCommands::makeTask(parsed, projects, QDateTime::currentDateTime());
    if (!made) {
        showError(notMadeText);
        return;
    }
    // The unique_ptr is handed over here; the raw pointer stays so that a failed save can take
    // this same task out again.
    IssueTask* task = m_modelContext.insert(std::move(made));
    if (auto saved = m_modelContext.save(); !saved) {
        // Only this task goes; other pending changes stay for the next save.
        m_modelContext.remove(task);
        showError(saveFailedPrefix + saved.error().message);
        return;
    }
    accept();
}

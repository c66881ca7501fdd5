#include "App/Widgets/QuickCaptureDialog.h"

#include "Assistant/VelmoSkillControl.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Tasks/Widgets/AskVelmoTaskForm.h"

#include <QLabel>
#include <QVBoxLayout>

QuickCaptureDialog::QuickCaptureDialog(Store::ModelContext& modelContext,
                                       Platform::LanguageModel& languageModel, QWidget* parent)
    : QDialog(parent), m_submission(modelContext)
{
    setWindowTitle(QStringLiteral("Pedir Velmo"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_model = new AskVelmoTaskFormModel(
        m_submission.projects(),
        [this](const NLTaskParsing::ParsedTask& parsed) { submit(parsed); }, [this] { reject(); },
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
    return m_error->isVisible() ? m_error->text() : QString();
}

void QuickCaptureDialog::submit(const NLTaskParsing::ParsedTask& parsed)
{
    const auto submitted = m_submission.submit(parsed);
    if (!submitted) {
        m_error->setText(submitted.error());
        m_error->show();
        return;
    }
    accept();
}

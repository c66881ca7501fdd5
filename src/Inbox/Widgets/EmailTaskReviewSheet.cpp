/*
 * Fits the shared task review sheet to an e-mail: it supplies the texts, adds a button that
 * fetches the body, and answers the base class's hooks by asking the model. The model's changed
 * signal runs the inherited refresh(). The model must outlive the sheet, which keeps only a
 * reference.
 */
#include "Inbox/Widgets/EmailTaskReviewSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "Inbox/EmailTaskReviewModel.h"

using namespace DesignSystem;

namespace {

// The model reports "no obstacle" as an empty string, while the sheet and its buttons expect
// nullopt for it.
std::optional<QString> shownReason(const QString& reason)
{
    return reason.isEmpty() ? std::nullopt : std::optional(reason);
}

} // namespace

EmailTaskReviewSheet::EmailTaskReviewSheet(EmailTaskReviewModel& model, TaskCreator& taskCreator,
                                           QWidget* parent)
    : TaskReviewSheet(
          model, taskCreator,
          {.heading = QStringLiteral("Criar tarefa do e-mail"),
           .symbol = QStringLiteral("envelope"),
           .captions = {model.message().from,
                        QStringLiteral("Revise antes de criar. O corpo só é buscado se você "
                                       "clicar em Buscar corpo.")},
           .dateHint = QStringLiteral("Se ficar desativado, nenhuma data será gravada"),
           .offersSuggestion = model.offersSuggestion()},
          parent),
      m_model(model)
{
    // readFields() must come before loadBody(), which can change the model and so refresh the
    // sheet.
    m_body = new AppActionButton(QStringLiteral("Buscar corpo"),
                                 {.systemImage = QStringLiteral("envelope")}, [this] {
                                     readFields();
                                     m_model.loadBody();
                                 });
    addAction(m_body);
    connect(&m_model, &EmailTaskReviewModel::changed, this, &EmailTaskReviewSheet::refresh);
    // Called last, when m_body exists and virtual calls reach this class; neither holds while the
    // base constructor runs.
    showForm();
}

std::optional<TaskDraft> EmailTaskReviewSheet::draft() const
{
    return m_model.draft();
}

void EmailTaskReviewSheet::suggest()
{
    m_model.suggest();
}

std::optional<QString> EmailTaskReviewSheet::suggestionDisabledReason() const
{
    return shownReason(m_model.suggestionDisabledReason());
}

void EmailTaskReviewSheet::refreshActions()
{
    m_body->setTitle(m_model.isLoadingBody() ? QStringLiteral("Carregando...")
                                             : QStringLiteral("Buscar corpo"));
    // One string decides both: empty enables the button, anything else disables it and is shown as
    // the reason.
    const QString reason = m_model.bodyDisabledReason();
    m_body->setAvailability(reason.isEmpty(), std::nullopt, shownReason(reason));
}

#include "Inbox/EmailTaskReviewModel.h"

#include "Assistant/EmailAISuggester.h"
#include "Assistant/VelmoSkillControl.h"
#include "Inbox/EmailTaskDetail.h"
#include "Inbox/InboxPresentation.h"
#include "Platform/Core/Result.h"
#include "Platform/LanguageModel/LanguageModel.h"

using Assistant::VelmoSkill;

EmailTaskReviewModel::EmailTaskReviewModel(InboxMessage message, InboxMailAccess& access,
                                           QDateTime now, QTimeZone timeZone, ProcessFlags flags,
                                           std::optional<Assistant::VelmoSkillContext> assistant,
                                           QObject* parent)
    : QObject(parent),
      TaskReviewForm(
          message.subject.isEmpty() ? QStringLiteral("(e-mail sem assunto)") : message.subject,
          EmailTaskDetail::initialDetail(message), std::move(now), std::move(timeZone),
          {QStringLiteral("Informe um título válido para criar a tarefa"),
           QStringLiteral("A data escolhida define o dia, sem inventar um horário."),
           QStringLiteral("A data e o horário escolhidos definem o planejamento da tarefa.")}),
      m_message(std::move(message)), m_access(access), m_flags(flags), m_filledDetail(detail),
      m_assistant(std::move(assistant))
{
}

// A suggestion still on its way writes nothing once the review is gone.
EmailTaskReviewModel::~EmailTaskReviewModel()
{
    if (m_suggestionRun)
        m_suggestionRun->cancel();
}

QString EmailTaskReviewModel::bodyDisabledReason() const
{
    if (m_flags.isIsolated())
        return InboxPresentation::isolationText();
    if (m_isLoadingBody)
        return QStringLiteral("O corpo da mensagem já está sendo carregado");
    return {};
}

std::optional<TaskDraft> EmailTaskReviewModel::draft() const
{
    if (!canCreate())
        return std::nullopt;
    TaskDraft draft = TaskReviewForm::draft();
    draft.origin = TaskOrigin::email(m_message.webURL);
    return draft;
}

void EmailTaskReviewModel::loadBody()
{
    if (!bodyDisabledReason().isEmpty())
        return;
    m_isLoadingBody = true;
    setStatus(std::nullopt);
    emit changed();
    EmailTriage::body(m_message, {m_access, m_flags})
        .then(this, [this](const Platform::Result<QString, InboxMailError>& body) {
            if (!body) {
                setStatus(InboxPresentation::errorText(
                    describe(body.error()), "Não foi possível buscar o corpo do e-mail."));
            } else if (body->isEmpty()) {
                setStatus(QStringLiteral("Corpo vazio ou ilegível; mantendo o snippet."));
            } else if (detail != m_filledDetail) {
                // The user's own detail is never overwritten.
                setStatus(
                    QStringLiteral("Corpo carregado; o detalhe que você editou foi mantido."));
            } else {
                detail = m_filledDetail = EmailTaskDetail::detail(m_message, body.value());
                setStatus(QStringLiteral("Corpo carregado para revisão."));
            }
            m_isLoadingBody = false;
            emit changed();
        });
}

bool EmailTaskReviewModel::offersSuggestion() const
{
    return m_assistant && m_assistant->model.isAvailable();
}

QString EmailTaskReviewModel::suggestionDisabledReason() const
{
    if (!m_assistant)
        return {};
    const VelmoSkill skill = VelmoSkill::emailTask;
    if (isSuggesting() || !m_assistant->control.isEnabled(skill))
        return m_assistant->control.state(skill).message();
    return {};
}

void EmailTaskReviewModel::suggest()
{
    if (!m_assistant)
        return;
    const VelmoSkill skill = VelmoSkill::emailTask;
    Assistant::VelmoSkillControl* const control = &m_assistant->control;
    if (m_suggestionRun)
        m_suggestionRun->cancel();
    if (!control->isEnabled(skill)) {
        setStatus(control->state(skill).message());
        emit changed();
        return;
    }
    const SuggestionRequest request = beginSuggestion(control->snapshot(skill));
    emit changed();
    m_suggestionRun.emplace();
    Assistant::EmailAISuggester::suggest(m_message.subject, m_message.from, m_message.snippet,
                                         *m_assistant, m_suggestionRun->token())
        .then(this, [this, request, control](const std::optional<Assistant::EmailTaskSuggestionResult>& result) {
            finishSuggestion(
                request,
                result ? std::optional(Suggestion{result->title, result->detail, result->priority})
                       : std::nullopt,
                control->isEnabled(skill) ? std::optional(control->snapshot(skill)) : std::nullopt);
            emit changed();
        });
}

#include "moc_EmailTaskReviewModel.cpp"

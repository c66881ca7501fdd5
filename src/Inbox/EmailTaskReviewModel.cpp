#include "Inbox/EmailTaskReviewModel.h"

#include "Assistant/EmailAISuggester.h"
#include "Assistant/VelmoSkillControl.h"
#include "Inbox/EmailTaskDetail.h"
#include "Inbox/InboxPresentation.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/TaskScheduleDay.h"
#include "Platform/LanguageModel/LanguageModel.h"

EmailTaskReviewModel::EmailTaskReviewModel(InboxMessage message, InboxMailAccess& access,
                                           QDateTime now, QTimeZone timeZone, ProcessFlags flags,
                                           std::optional<Assistant::VelmoSkillContext> assistant,
                                           QObject* parent)
    : QObject(parent), m_message(std::move(message)), m_access(access),
      m_timeZone(std::move(timeZone)), m_flags(flags),
      m_title(m_message.subject.isEmpty() ? QStringLiteral("(e-mail sem assunto)")
                                          : m_message.subject),
      m_detail(EmailTaskDetail::initialDetail(m_message)), m_filledDetail(m_detail),
      m_scheduledDate(std::move(now)), m_assistant(std::move(assistant))
{
}

// A suggestion still on its way writes nothing once the review is gone.
EmailTaskReviewModel::~EmailTaskReviewModel()
{
    if (m_suggestionRun)
        m_suggestionRun->cancel();
}

QString EmailTaskReviewModel::createDisabledReason() const
{
    return canCreate() ? QString() : QStringLiteral("Informe um título válido para criar a tarefa");
}

QString EmailTaskReviewModel::bodyDisabledReason() const
{
    if (m_flags.isIsolated())
        return InboxPresentation::isolationText();
    if (m_isLoadingBody)
        return QStringLiteral("O corpo da mensagem já está sendo carregado");
    return {};
}

QString EmailTaskReviewModel::scheduleExplanation() const
{
    if (!m_hasScheduledDate)
        return QStringLiteral(
            "Sem data, a tarefa será criada em Próximas, na seção Sem data definida.");
    if (!m_hasScheduledTime)
        return QStringLiteral("A data escolhida define o dia, sem inventar um horário.");
    return QStringLiteral("A data e o horário escolhidos definem o planejamento da tarefa.");
}

TaskSchedule EmailTaskReviewModel::schedule() const
{
    if (!m_hasScheduledDate)
        return TaskSchedule::none();
    const QDateTime local = m_scheduledDate.toTimeZone(m_timeZone);
    if (!m_hasScheduledTime)
        return TaskSchedule::dateOnly(TaskScheduleDay(local, m_timeZone));
    const QTime time = local.time();
    return TaskSchedule::timed(
        QDateTime(local.date(), QTime(time.hour(), time.minute()), m_timeZone));
}

std::optional<TaskDraft> EmailTaskReviewModel::draft() const
{
    if (!canCreate())
        return std::nullopt;
    return TaskDraft{.title = m_title.trimmed(),
                     .priority = m_priority,
                     .schedule = schedule(),
                     .detail = m_detail.trimmed(),
                     .origin = TaskOrigin::email(m_message.webURL)};
}

void EmailTaskReviewModel::setTitle(const QString& title)
{
    m_title = title;
    emit changed();
}

void EmailTaskReviewModel::setDetail(const QString& detail)
{
    m_detail = detail;
    emit changed();
}

void EmailTaskReviewModel::setPriority(TaskPriority priority)
{
    m_priority = priority;
    emit changed();
}

void EmailTaskReviewModel::setHasScheduledDate(bool on)
{
    m_hasScheduledDate = on;
    if (!on)
        m_hasScheduledTime = false;
    emit changed();
}

void EmailTaskReviewModel::setHasScheduledTime(bool on)
{
    m_hasScheduledTime = on && m_hasScheduledDate;
    emit changed();
}

void EmailTaskReviewModel::setScheduledDate(const QDateTime& date)
{
    m_scheduledDate = date;
    emit changed();
}

void EmailTaskReviewModel::loadBody()
{
    if (!bodyDisabledReason().isEmpty())
        return;
    m_isLoadingBody = true;
    m_bodyMessage.reset();
    emit changed();
    EmailTriage::body(m_message, {m_access, m_flags})
        .then(this, [this](const Platform::Result<QString, InboxMailError>& body) {
            if (!body) {
                m_bodyMessage = InboxPresentation::errorText(
                    describe(body.error()), "Não foi possível buscar o corpo do e-mail.");
            } else if (body->isEmpty()) {
                m_bodyMessage = QStringLiteral("Corpo vazio ou ilegível; mantendo o snippet.");
            } else if (m_detail != m_filledDetail) {
                // The user's own detail is never overwritten.
                m_bodyMessage =
                    QStringLiteral("Corpo carregado; o detalhe que você editou foi mantido.");
            } else {
                m_detail = m_filledDetail = EmailTaskDetail::detail(m_message, body.value());
                m_bodyMessage = QStringLiteral("Corpo carregado para revisão.");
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
    const Assistant::VelmoSkill skill = Assistant::VelmoSkill::emailTask;
    if (m_isSuggesting || !m_assistant->control.isEnabled(skill))
        return m_assistant->control.state(skill).message();
    return {};
}

void EmailTaskReviewModel::suggest()
{
    if (!m_assistant)
        return;
    const Assistant::VelmoSkill skill = Assistant::VelmoSkill::emailTask;
    Assistant::VelmoSkillControl* const control = &m_assistant->control;
    if (m_suggestionRun)
        m_suggestionRun->cancel();
    if (!control->isEnabled(skill)) {
        m_bodyMessage = control->state(skill).message();
        emit changed();
        return;
    }
    const QUuid request = m_suggestionRequestID = QUuid::createUuid();
    const LocalAccountLifecycle::Snapshot lifecycle = LocalAccountLifecycle::snapshot();
    const QUuid epoch = control->snapshot(skill);
    const QString title = m_title;
    const QString detail = m_detail;
    const TaskPriority priority = m_priority;
    m_isSuggesting = true;
    m_bodyMessage.reset();
    emit changed();
    m_suggestionRun.emplace();
    Assistant::EmailAISuggester::suggest(m_message.subject, m_message.from, m_message.snippet,
                                         *m_assistant, m_suggestionRun->token())
        .then(this, [=, this](const std::optional<Assistant::EmailTaskSuggestionResult>& result) {
            if (request == m_suggestionRequestID)
                m_isSuggesting = false;
            if (!result) {
                if (request == m_suggestionRequestID)
                    m_bodyMessage = QStringLiteral("Não foi possível gerar a sugestão agora.");
            } else if (request == m_suggestionRequestID && !LocalAccountLifecycle::isResetting() &&
                       LocalAccountLifecycle::isCurrent(lifecycle) && control->isEnabled(skill) &&
                       control->snapshot(skill) == epoch && m_title == title &&
                       m_detail == detail && m_priority == priority) {
                m_title = result->title;
                if (!result->detail.isEmpty())
                    m_detail = result->detail;
                m_priority = result->priority;
                m_bodyMessage =
                    QStringLiteral("Sugestão do Velmo aplicada - revise antes de criar.");
            }
            emit changed();
        });
}

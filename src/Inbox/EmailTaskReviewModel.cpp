#include "Inbox/EmailTaskReviewModel.h"

#include "Inbox/EmailTaskDetail.h"
#include "Inbox/InboxPresentation.h"
#include "Model/Tasks/TaskScheduleDay.h"

EmailTaskReviewModel::EmailTaskReviewModel(InboxMessage message, InboxMailAccess& access,
                                           QDateTime now, QTimeZone timeZone, ProcessFlags flags,
                                           QObject* parent)
    : QObject(parent), m_message(std::move(message)), m_access(access),
      m_timeZone(std::move(timeZone)), m_flags(flags),
      m_title(m_message.subject.isEmpty() ? QStringLiteral("(e-mail sem assunto)")
                                          : m_message.subject),
      m_detail(EmailTaskDetail::initialDetail(m_message)), m_filledDetail(m_detail),
      m_scheduledDate(std::move(now))
{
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

std::optional<EmailTaskDraft> EmailTaskReviewModel::draft() const
{
    if (!canCreate())
        return std::nullopt;
    return EmailTaskDraft{m_message.webURL, m_title.trimmed(), m_detail.trimmed(), m_priority,
                          schedule()};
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

#include "Calendar/Screen/CalendarTaskReviewModel.h"

#include "Assistant/VelmoSkillControl.h"
#include "Calendar/Screen/CalendarEventDetailContent.h"
#include "Model/Account/LocalAccountLifecycle.h"

#include <QStringList>

using Assistant::VelmoSkill;

CalendarTaskReviewModel::CalendarTaskReviewModel(const CalendarEventSummary& event,
                                                 const QDateTime& now, const QTimeZone& zone)
    : title(event.title.isEmpty() ? untitledTitle : event.title), detail(initialDetail(event)),
      scheduledDate(event.start.value_or(now)), m_event(event), m_zone(zone)
{
}

QString CalendarTaskReviewModel::initialDetail(const CalendarEventSummary& event)
{
    QStringList lines{QStringLiteral("Reunião: ") + event.title};
    if (!event.calendarName.isEmpty())
        lines.append(QStringLiteral("Calendário: ") + event.calendarName);
    if (!event.location.isEmpty())
        lines.append(QStringLiteral("Local: ") + event.location);
    if (!event.meetLink.isEmpty())
        lines.append(QStringLiteral("Meet: ") + event.meetLink);
    if (event.notesDocTitle)
        lines.append(QStringLiteral("Notas: ") + *event.notesDocTitle);
    return lines.join(u'\n');
}

QString CalendarTaskReviewModel::scheduleText() const
{
    return CalendarEventDetailContent::scheduleText(m_event, m_zone);
}

void CalendarTaskReviewModel::setHasScheduledDate(bool on)
{
    m_hasScheduledDate = on;
    if (!on)
        m_hasScheduledTime = false;
}

bool CalendarTaskReviewModel::canCreate() const
{
    return !title.trimmed().isEmpty();
}

TaskSchedule CalendarTaskReviewModel::schedule() const
{
    if (!m_hasScheduledDate)
        return TaskSchedule::none();
    if (!m_hasScheduledTime)
        return TaskSchedule::dateOnly(TaskScheduleDay(scheduledDate, m_zone));
    const QDateTime local = scheduledDate.toTimeZone(m_zone);
    const QDateTime minute(local.date(), QTime(local.time().hour(), local.time().minute()), m_zone);
    return TaskSchedule::timed(minute.isValid() ? minute : scheduledDate);
}

std::optional<QDateTime> CalendarTaskReviewModel::resolvedDueAt() const
{
    const std::optional<QDateTime> start = schedule().start();
    if (!start || !m_event.start || !m_event.end || *m_event.end < *m_event.start)
        return std::nullopt;
    return start->addSecs(m_event.start->secsTo(*m_event.end));
}

TaskDraft CalendarTaskReviewModel::draft() const
{
    return {.title = title.trimmed(),
            .priority = priority,
            .schedule = schedule(),
            .detail = detail.trimmed(),
            .dueAt = resolvedDueAt(),
            .origin = TaskOrigin::meeting(m_event.eventLink, m_event.meetLink)};
}

QString CalendarTaskReviewModel::scheduleExplanation() const
{
    if (!m_hasScheduledDate)
        return QStringLiteral(
            "Sem data, a tarefa será criada em Próximas, na seção Sem data definida.");
    if (!m_hasScheduledTime)
        return QStringLiteral(
            "Somente a data será gravada; nenhum horário será inferido da reunião.");
    return QStringLiteral("A data e o horário escolhidos serão gravados na tarefa.");
}

std::optional<CalendarTaskReviewModel::SuggestionRequest>
CalendarTaskReviewModel::beginSuggestion(Assistant::VelmoSkillControl& skills)
{
    if (!skills.isEnabled(VelmoSkill::meetingTask)) {
        m_suggestMessage = skills.state(VelmoSkill::meetingTask).message();
        return std::nullopt;
    }
    m_suggestionRequestID = QUuid::createUuid();
    SuggestionRequest request{m_suggestionRequestID,
                              LocalAccountLifecycle::snapshot().generation,
                              skills.snapshot(VelmoSkill::meetingTask),
                              title,
                              detail,
                              priority};
    m_isSuggesting = true;
    m_suggestMessage.reset();
    return request;
}

void CalendarTaskReviewModel::finishSuggestion(
    const SuggestionRequest& request,
    const std::optional<Assistant::EmailTaskSuggestionResult>& answer,
    Assistant::VelmoSkillControl& skills)
{
    if (!answer) {
        // Only the request still wanted may speak; an abandoned one ends silently.
        if (request.requestID == m_suggestionRequestID) {
            m_suggestMessage = suggestionFailed;
            m_isSuggesting = false;
        }
        return;
    }
    if (request.requestID != m_suggestionRequestID)
        return;
    m_isSuggesting = false;
    const bool stillWanted =
        !LocalAccountLifecycle::isResetting() &&
        LocalAccountLifecycle::snapshot().generation == request.resetGeneration &&
        skills.isEnabled(VelmoSkill::meetingTask) &&
        skills.snapshot(VelmoSkill::meetingTask) == request.skillEpoch && title == request.title &&
        detail == request.detail && priority == request.priority;
    if (!stillWanted)
        return;
    title = answer->title;
    if (!answer->detail.isEmpty())
        detail = answer->detail;
    priority = answer->priority;
    m_suggestMessage = suggestionApplied;
}

void CalendarTaskReviewModel::abandonSuggestion()
{
    m_suggestionRequestID = QUuid::createUuid();
    m_isSuggesting = false;
}

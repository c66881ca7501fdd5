#include "Screens/TaskReviewForm.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/TaskScheduleDay.h"

TaskReviewForm::TaskReviewForm(QString title, QString detail, QDateTime scheduledDate,
                               QTimeZone zone, Texts texts)
    : title(std::move(title)), detail(std::move(detail)), scheduledDate(std::move(scheduledDate)),
      m_zone(std::move(zone)), m_texts(std::move(texts))
{
}

void TaskReviewForm::setHasScheduledDate(bool on)
{
    m_hasScheduledDate = on;
    if (!on)
        m_hasScheduledTime = false;
}

QString TaskReviewForm::createDisabledReason() const
{
    return canCreate() ? QString() : m_texts.missingTitleReason;
}

TaskSchedule TaskReviewForm::schedule() const
{
    if (!m_hasScheduledDate)
        return TaskSchedule::none();
    if (!m_hasScheduledTime)
        return TaskSchedule::dateOnly(TaskScheduleDay(scheduledDate, m_zone));
    const QDateTime local = scheduledDate.toTimeZone(m_zone);
    const QDateTime minute(local.date(), QTime(local.time().hour(), local.time().minute()), m_zone);
    // A minute the zone skips (a clock change) keeps the instant chosen.
    return TaskSchedule::timed(minute.isValid() ? minute : scheduledDate);
}

QString TaskReviewForm::scheduleExplanation() const
{
    if (!m_hasScheduledDate)
        return undatedExplanation;
    return m_hasScheduledTime ? m_texts.timedExplanation : m_texts.dateOnlyExplanation;
}

TaskDraft TaskReviewForm::draft() const
{
    return {.title = title.trimmed(),
            .priority = priority,
            .schedule = schedule(),
            .detail = detail.trimmed()};
}

TaskReviewForm::SuggestionRequest TaskReviewForm::beginSuggestion(const QUuid& skillEpoch)
{
    m_suggestionRequestID = QUuid::createUuid();
    m_isSuggesting = true;
    m_status.reset();
    return {m_suggestionRequestID,
            LocalAccountLifecycle::snapshot().generation,
            skillEpoch,
            title,
            detail,
            priority};
}

void TaskReviewForm::finishSuggestion(const SuggestionRequest& request,
                                      const std::optional<Suggestion>& answer,
                                      const std::optional<QUuid>& skillEpoch)
{
    // Only the request still wanted may speak; an abandoned or superseded one ends silently.
    if (request.requestID != m_suggestionRequestID)
        return;
    m_isSuggesting = false;
    if (!answer) {
        m_status = suggestionFailed;
        return;
    }
    const bool stillWanted =
        !LocalAccountLifecycle::isResetting() &&
        LocalAccountLifecycle::snapshot().generation == request.resetGeneration &&
        skillEpoch == request.skillEpoch && title == request.title && detail == request.detail &&
        priority == request.priority;
    if (!stillWanted)
        return;
    title = answer->title;
    if (!answer->detail.isEmpty())
        detail = answer->detail;
    priority = answer->priority;
    m_status = suggestionApplied;
}

void TaskReviewForm::abandonSuggestion()
{
    m_suggestionRequestID = QUuid::createUuid();
    m_isSuggesting = false;
}

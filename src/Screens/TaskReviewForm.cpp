/*
 * Builds a task draft from the edited fields and lets a later suggestion change them.
 * beginSuggestion copies the inputs into a request and remembers its identity; finishSuggestion
 * compares that copy with the form before it writes. The status line is cleared on asking and set
 * on failure or success.
 */
#include "Screens/TaskReviewForm.h"

#include "Model/Account/LocalAccountLifecycle.h"

TaskReviewForm::TaskReviewForm(QString title, QString detail, QDateTime scheduledDate,
                               QTimeZone zone, Texts texts)
    : title(std::move(title)), detail(std::move(detail)), scheduledDate(std::move(scheduledDate)),
      m_zone(std::move(zone)), m_texts(std::move(texts))
{
}

QString TaskReviewForm::createDisabledReason() const
{
    return canCreate() ? QString() : m_texts.missingTitleReason;
}

QString TaskReviewForm::scheduleExplanation() const
{
    if (!hasScheduledDate())
        return undatedExplanation;
    return hasScheduledTime() ? m_texts.timedExplanation : m_texts.dateOnlyExplanation;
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
    // A failed answer is reported even when the user has edited meanwhile, since this check
    // precedes the comparison.
    if (!answer) {
        m_status = suggestionFailed;
        return;
    }
    // The comparison is exact and untrimmed: "Call" edited to "Call " drops the answer. An empty
    // skillEpoch never equals the request's, so a skill switched off drops it too.
    const bool stillWanted = LocalAccountLifecycle::isCurrent({request.resetGeneration}) &&
                             skillEpoch == request.skillEpoch && title == request.title &&
                             detail == request.detail && priority == request.priority;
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
    // The new identity makes the check in finishSuggestion fail for the running request; clearing
    // m_isSuggesting alone would still let its answer write.
    m_suggestionRequestID = QUuid::createUuid();
    m_isSuggesting = false;
}

/*
 * Adapts the shared task review form to a meeting. The event fills the form once, at construction,
 * and the kept copy later supplies the meeting's length and links when a draft is made. A
 * suggestion starts and ends here only to add the meeting skill's state; the form does the rest.
 */
#include "Calendar/Screen/CalendarTaskReviewModel.h"

#include "Assistant/VelmoSkillControl.h"
#include "Calendar/Screen/CalendarEventDetailContent.h"

#include <QStringList>

using Assistant::VelmoSkill;

// The base form is built before m_event, so these arguments must come from the parameter `event`;
// this is also why initialDetail() is static.
CalendarTaskReviewModel::CalendarTaskReviewModel(const CalendarEventSummary& event,
                                                 const QDateTime& now, const QTimeZone& zone)
    : TaskReviewForm(
          event.title.isEmpty() ? untitledTitle : event.title, initialDetail(event),
          event.start.value_or(now), zone,
          {missingTitleReason,
           QStringLiteral("Somente a data será gravada; nenhum horário será inferido da reunião."),
           QStringLiteral("A data e o horário escolhidos serão gravados na tarefa.")}),
      m_event(event)
{
}

QString CalendarTaskReviewModel::subheading(const CalendarEventSummary& event)
{
    return CalendarEventDetailContent::hasMeetingNotes(event) ? reviewPrompt + notesApartText
                                                              : reviewPrompt;
}

QString CalendarTaskReviewModel::initialDetail(const CalendarEventSummary& event)
{
    // Added even when the title is empty, so the detail has at least this line.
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
    return CalendarEventDetailContent::scheduleText(m_event, zone());
}

std::optional<QDateTime> CalendarTaskReviewModel::resolvedDueAt() const
{
    const std::optional<QDateTime> start = schedule().start();
    // An end equal to the start passes and gives a deadline at the chosen start itself.
    if (!start || !m_event.start || !m_event.end || *m_event.end < *m_event.start)
        return std::nullopt;
    // The length comes from the event, the start from the form: a meeting from 10:00 to 10:45
    // moved to 14:00 is due at 14:45.
    return start->addSecs(m_event.start->secsTo(*m_event.end));
}

TaskDraft CalendarTaskReviewModel::draft() const
{
    TaskDraft draft = TaskReviewForm::draft();
    draft.dueAt = resolvedDueAt();
    draft.origin = TaskOrigin::meeting(m_event.eventLink, m_event.meetLink);
    return draft;
}

std::optional<TaskReviewForm::SuggestionRequest>
CalendarTaskReviewModel::beginSuggestion(Assistant::VelmoSkillControl& skills)
{
    // Checked before the form is asked, so a switched-off skill yields no request, only its
    // message as the status.
    if (!skills.isEnabled(VelmoSkill::meetingTask)) {
        setStatus(skills.state(VelmoSkill::meetingTask).message());
        return std::nullopt;
    }
    return TaskReviewForm::beginSuggestion(skills.snapshot(VelmoSkill::meetingTask));
}

void CalendarTaskReviewModel::finishSuggestion(
    const SuggestionRequest& request,
    const std::optional<Assistant::EmailTaskSuggestionResult>& answer,
    Assistant::VelmoSkillControl& skills)
{
    // The snapshot is taken again instead of reused from the request, so the form gets the skill's
    // state at the time of the answer, or none if it was switched off meanwhile. A missing answer
    // is passed on as well, so the form still learns that this request ended.
    TaskReviewForm::finishSuggestion(
        request,
        answer ? std::optional(Suggestion{answer->title, answer->detail, answer->priority})
               : std::nullopt,
        skills.isEnabled(VelmoSkill::meetingTask)
            ? std::optional(skills.snapshot(VelmoSkill::meetingTask))
            : std::nullopt);
}

/*
 * Runs the review of a meeting as a task on top of the shared review sheet: the base draws the
 * form, while this class supplies the draft, the suggestion and the reason it is unavailable. A
 * suggestion begins in the model, runs asynchronously with a cancellation token, and returns to
 * the model before the form is redrawn. Hiding the sheet, destroying it or asking again cancels
 * the one in progress.
 */
#include "Calendar/Widgets/CalendarTaskReviewSheet.h"

#include "Assistant/EmailAISuggester.h"
#include "Assistant/VelmoSkillControl.h"
#include "Calendar/Screen/CalendarEventDetailContent.h"
#include "Platform/LanguageModel/LanguageModel.h"

using Assistant::VelmoSkill;

// Whether a suggestion is offered is decided once here, from the language model's availability at
// that moment.
CalendarTaskReviewSheet::CalendarTaskReviewSheet(const CalendarEventSummary& event,
                                                 TaskCreator& taskCreator,
                                                 Assistant::VelmoSkillContext skills,
                                                 const QDateTime& now, const QTimeZone& zone,
                                                 QWidget* parent)
    : TaskReviewSheet(m_model, taskCreator,
                      {.heading = CalendarTaskReviewModel::heading,
                       .symbol = QStringLiteral("calendar.badge.clock"),
                       .captions = {CalendarEventDetailContent::scheduleText(event, zone),
                                    CalendarTaskReviewModel::subheading(event)},
                       .dateHint = CalendarTaskReviewModel::dateHint,
                       .offersSuggestion = skills.model.availability().isAvailable()},
                      parent),
      m_model(event, now, zone), m_skills(skills)
{
    connect(&m_skills.control, &Assistant::VelmoSkillControl::skillChanged, this,
            [this](VelmoSkill skill) {
                if (skill == VelmoSkill::meetingTask)
                    refresh();
            });
    // Comes last, once the model and the skills are built and calls to the virtual methods reach
    // this class; during the base's constructor they would not.
    showForm();
}

CalendarTaskReviewSheet::~CalendarTaskReviewSheet()
{
    if (m_suggestion)
        m_suggestion->cancel();
}

// An empty result means the form cannot be turned into a task yet.
std::optional<TaskDraft> CalendarTaskReviewSheet::draft() const
{
    return m_model.canCreate() ? std::optional(m_model.draft()) : std::nullopt;
}

std::optional<QString> CalendarTaskReviewSheet::suggestionDisabledReason() const
{
    // An empty reason leaves the suggestion enabled, which takes both an idle model and an enabled
    // skill.
    if (!m_model.isSuggesting() && m_skills.control.isEnabled(VelmoSkill::meetingTask))
        return std::nullopt;
    return m_skills.control.state(VelmoSkill::meetingTask).message();
}

void CalendarTaskReviewSheet::suggest()
{
    // Asking again replaces the earlier request, so two are not left running side by side.
    if (m_suggestion)
        m_suggestion->cancel();
    m_suggestion.reset();
    const std::optional<CalendarTaskReviewModel::SuggestionRequest> request =
        m_model.beginSuggestion(m_skills.control);
    // Redraws before the early return too, so that whatever the model changed while declining is
    // visible.
    refresh();
    if (!request)
        return;
    // A new source for each request, since a cancelled one cannot be used again.
    m_suggestion.emplace();
    const CalendarEventSummary& event = m_model.event();
    Assistant::EmailAISuggester::suggestFromMeeting(event.title, m_model.scheduleText(),
                                                    event.location, m_skills, m_suggestion->token())
        .then(this, [this, request = *request](
                        const std::optional<Assistant::EmailTaskSuggestionResult>& answer) {
            // The request was copied into this handler because the local one is gone when the
            // answer arrives. It goes back with the answer, which lets the model relate the two.
            m_model.finishSuggestion(request, answer, m_skills.control);
            refresh();
        });
}

void CalendarTaskReviewSheet::hideEvent(QHideEvent* event)
{
    if (m_suggestion)
        m_suggestion->cancel();
    // Cancelling stops the work; the model is told separately, so that it does not go on waiting
    // for an answer.
    m_model.abandonSuggestion();
    TaskReviewSheet::hideEvent(event);
}

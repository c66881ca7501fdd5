// The review that turns one meeting into a task: the shared review form prefilled from the
// event, the meeting's day and time as the pickers' start, a deadline after the meeting's length,
// the meeting as the draft's origin, and the meeting skill's suggestion.
#pragma once

#include "Assistant/EmailTaskSuggestionResult.h"
#include "Screens/TaskReviewForm.h"
#include "Timeline/CalendarEventSummary.h"

namespace Assistant {
class VelmoSkillControl;
}

class CalendarTaskReviewModel : public TaskReviewForm {
public:
    static inline const QString untitledTitle = QStringLiteral("(reunião sem título)");
    static inline const QString heading = QStringLiteral("Criar tarefa da reunião");
    static inline const QString reviewPrompt = QStringLiteral("Revise antes de criar.");
    static inline const QString notesApartText =
        QStringLiteral(" Notas do Gemini continuam em leitura separada.");
    static inline const QString missingTitleReason =
        QStringLiteral("Preencha os dados necessários para criar a tarefa");
    static inline const QString dateHint =
        QStringLiteral("Se ficar desativado, a data da reunião não será copiada");

    // `now` fills the date picker of an event without a start.
    CalendarTaskReviewModel(const CalendarEventSummary& event, const QDateTime& now,
                            const QTimeZone& zone);

    // "Reunião: " and the title, then "Calendário: ", "Local: ", "Meet: " and "Notas: " lines
    // where the event has them, joined by line feeds.
    static QString initialDetail(const CalendarEventSummary& event);

    const CalendarEventSummary& event() const { return m_event; }
    // The prompt, with the word on the meeting's notes only for an event that has them.
    static QString subheading(const CalendarEventSummary& event);
    QString scheduleText() const;

    // The timed start plus the meeting's length; none unless the schedule is timed and the
    // event has a start and an end no earlier than it.
    std::optional<QDateTime> resolvedDueAt() const;
    // The form's draft with the deadline and the meeting's links.
    TaskDraft draft() const;

    // None, with the skill's status line as the message, while the skill is switched off.
    std::optional<SuggestionRequest> beginSuggestion(Assistant::VelmoSkillControl& skills);
    void finishSuggestion(const SuggestionRequest& request,
                          const std::optional<Assistant::EmailTaskSuggestionResult>& answer,
                          Assistant::VelmoSkillControl& skills);

private:
    CalendarEventSummary m_event;
};

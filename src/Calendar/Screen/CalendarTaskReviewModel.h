// The review that turns one meeting into a task: the prefilled title and detail, the priority,
// whether the meeting's day (and its time) is copied, the draft handed to the window, and the
// on-device suggestion, which is applied only while nothing it was asked for has changed.
#pragma once

#include "Assistant/EmailTaskSuggestionResult.h"
#include "Model/Tasks/TaskDraft.h"
#include "Timeline/CalendarEventSummary.h"

#include <QTimeZone>
#include <QUuid>

namespace Assistant {
class VelmoSkillControl;
}

class CalendarTaskReviewModel {
public:
    static inline const QString untitledTitle = QStringLiteral("(reunião sem título)");
    static inline const QString heading = QStringLiteral("Criar tarefa da reunião");
    static inline const QString subheading =
        QStringLiteral("Revise antes de criar. Notas do Gemini continuam em leitura separada.");
    static inline const QString missingTitleReason =
        QStringLiteral("Preencha os dados necessários para criar a tarefa");
    static inline const QString dateHint =
        QStringLiteral("Se ficar desativado, a data da reunião não será copiada");
    static inline const QString suggestionFailed =
        QStringLiteral("Não foi possível gerar a sugestão agora.");
    static inline const QString suggestionApplied =
        QStringLiteral("Sugestão do Velmo aplicada - revise antes de criar.");

    // `now` fills the date picker of an event without a start.
    CalendarTaskReviewModel(const CalendarEventSummary& event, const QDateTime& now,
                            const QTimeZone& zone);

    // "Reunião: " and the title, then "Calendário: ", "Local: ", "Meet: " and "Notas: " lines
    // where the event has them, joined by line feeds.
    static QString initialDetail(const CalendarEventSummary& event);

    const CalendarEventSummary& event() const { return m_event; }
    const QTimeZone& zone() const { return m_zone; }
    QString scheduleText() const;

    QString title;
    QString detail;
    TaskPriority priority = TaskPriority::medium;
    QDateTime scheduledDate;

    bool hasScheduledDate() const { return m_hasScheduledDate; }
    // Turning the date off turns the time off too.
    void setHasScheduledDate(bool on);
    bool hasScheduledTime() const { return m_hasScheduledTime; }
    void setHasScheduledTime(bool on) { m_hasScheduledTime = on && m_hasScheduledDate; }

    bool canCreate() const;
    // None, the chosen day, or the chosen minute (seconds dropped).
    TaskSchedule schedule() const;
    std::optional<QDateTime> resolvedDueAt() const;
    // The texts trimmed of whitespace and newlines.
    TaskDraft draft() const;
    // The line under the schedule toggles.
    QString scheduleExplanation() const;

    // What a suggestion was asked with: it may write only while every part still holds.
    struct SuggestionRequest {
        QUuid requestID;
        quint64 resetGeneration = 0;
        QUuid skillEpoch;
        QString title;
        QString detail;
        TaskPriority priority = TaskPriority::medium;
    };
    // None, with the skill's status line as the message, while the skill is switched off.
    std::optional<SuggestionRequest> beginSuggestion(Assistant::VelmoSkillControl& skills);
    // Applies the answer, or says it failed, or drops it silently when it is stale.
    void finishSuggestion(const SuggestionRequest& request,
                          const std::optional<Assistant::EmailTaskSuggestionResult>& answer,
                          Assistant::VelmoSkillControl& skills);
    // A new identity: a running suggestion may no longer write.
    void abandonSuggestion();
    bool isSuggesting() const { return m_isSuggesting; }
    const std::optional<QString>& suggestMessage() const { return m_suggestMessage; }

private:
    CalendarEventSummary m_event;
    QTimeZone m_zone;
    bool m_hasScheduledDate = false;
    bool m_hasScheduledTime = false;
    bool m_isSuggesting = false;
    QUuid m_suggestionRequestID = QUuid::createUuid();
    std::optional<QString> m_suggestMessage;
};

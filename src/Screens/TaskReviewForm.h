// The form in which the user reviews a task before it is made from something else (an e-mail, a
// meeting): the prefilled title and detail, the priority, whether a day (and its time) is kept,
// the one line of news under the form, and the on-device suggestion's bookkeeping. A suggestion
// writes only while it is the newest asked, the local account and the skill are as they were and
// the user has not touched the title, detail or priority. The form writes nothing itself: its
// draft goes to whoever makes the task.
#pragma once

#include "Model/Tasks/TaskDraft.h"
#include "Model/Tasks/TaskScheduleChoice.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUuid>
#include <optional>

class TaskReviewForm {
public:
    static inline const QString undatedExplanation =
        QStringLiteral("Sem data, a tarefa será criada em Próximas, na seção Sem data definida.");
    static inline const QString suggestionFailed =
        QStringLiteral("Não foi possível gerar a sugestão agora.");
    static inline const QString suggestionApplied =
        QStringLiteral("Sugestão do Velmo aplicada - revise antes de criar.");

    // What each review says where the two differ.
    struct Texts {
        QString missingTitleReason;
        QString dateOnlyExplanation;
        QString timedExplanation;
    };

    TaskReviewForm(QString title, QString detail, QDateTime scheduledDate, QTimeZone zone,
                   Texts texts);

    QString title;
    QString detail;
    TaskPriority priority = TaskPriority::medium;
    // The day and time the pickers show; kept only while the switches say so.
    QDateTime scheduledDate;

    const QTimeZone& zone() const { return m_zone; }
    bool hasScheduledDate() const { return m_scheduleChoice.hasDate(); }
    // Turning the date off turns the time off too.
    void setHasScheduledDate(bool on) { m_scheduleChoice.setHasDate(on); }
    bool hasScheduledTime() const { return m_scheduleChoice.hasTime(); }
    void setHasScheduledTime(bool on) { m_scheduleChoice.setHasTime(on); }

    bool canCreate() const { return !title.trimmed().isEmpty(); }
    // Empty while the task can be made.
    QString createDisabledReason() const;
    // None, the chosen day, or the chosen minute (seconds dropped).
    TaskSchedule schedule() const { return m_scheduleChoice.schedule(scheduledDate, m_zone); }
    // The line under the schedule switches.
    QString scheduleExplanation() const;
    // The title and detail trimmed of whitespace and newlines, the priority and the schedule.
    TaskDraft draft() const;

    // The line under the form: what the last suggestion or fetch came to.
    const std::optional<QString>& status() const { return m_status; }
    void setStatus(std::optional<QString> status) { m_status = std::move(status); }

    // What a suggestion was asked with: it may write only while every part still holds.
    struct SuggestionRequest {
        QUuid requestID;
        quint64 resetGeneration = 0;
        QUuid skillEpoch;
        QString title;
        QString detail;
        TaskPriority priority = TaskPriority::medium;
    };
    // What the assistant proposes; an empty detail leaves the form's.
    struct Suggestion {
        QString title;
        QString detail;
        TaskPriority priority = TaskPriority::medium;
    };
    // Asks anew under the skill's current epoch; an earlier request may no longer write.
    SuggestionRequest beginSuggestion(const QUuid& skillEpoch);
    // Applies the answer, or says it failed, or drops it silently when it is stale.
    // `skillEpoch` is the skill's epoch now, none while the skill is switched off.
    void finishSuggestion(const SuggestionRequest& request, const std::optional<Suggestion>& answer,
                          const std::optional<QUuid>& skillEpoch);
    // A new identity: a running suggestion may no longer write.
    void abandonSuggestion();
    bool isSuggesting() const { return m_isSuggesting; }

private:
    QTimeZone m_zone;
    Texts m_texts;
    TaskScheduleChoice m_scheduleChoice;
    bool m_isSuggesting = false;
    QUuid m_suggestionRequestID = QUuid::createUuid();
    std::optional<QString> m_status;
};

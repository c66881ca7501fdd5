// The review that turns one e-mail into a task: the subject as the title, the sender and
// snippet as the detail, a priority and an optional day or day and time, and the body fetched
// on request into the detail. A body that arrives after the user edited the detail keeps the
// user's text. The on-device assistant may suggest title, detail and priority; a suggestion
// lands only while it is the newest, the local account and the skill are as they were and the
// user has not touched those fields. It writes nothing itself: the draft goes to whoever makes
// the task.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Inbox/EmailTriage.h"
#include "Model/Tasks/TaskDraft.h"
#include "Platform/Async/CancellationSource.h"

#include <QObject>
#include <QTimeZone>
#include <QUuid>

class EmailTaskReviewModel final : public QObject {
    Q_OBJECT
public:
    // Without an assistant there is no suggestion.
    EmailTaskReviewModel(InboxMessage message, InboxMailAccess& access, QDateTime now,
                         QTimeZone timeZone, ProcessFlags flags = ProcessFlags::current(),
                         std::optional<Assistant::VelmoSkillContext> assistant = std::nullopt,
                         QObject* parent = nullptr);
    ~EmailTaskReviewModel() override;

    const InboxMessage& message() const { return m_message; }
    const QString& title() const { return m_title; }
    const QString& detail() const { return m_detail; }
    TaskPriority priority() const { return m_priority; }
    bool hasScheduledDate() const { return m_hasScheduledDate; }
    bool hasScheduledTime() const { return m_hasScheduledTime; }
    const QDateTime& scheduledDate() const { return m_scheduledDate; }
    bool isLoadingBody() const { return m_isLoadingBody; }
    const std::optional<QString>& bodyMessage() const { return m_bodyMessage; }

    bool canCreate() const { return !m_title.trimmed().isEmpty(); }
    QString createDisabledReason() const;
    // Empty while the fetch can start.
    QString bodyDisabledReason() const;
    QString scheduleExplanation() const;
    // The suggestion button is offered only while the on-device model is available.
    bool offersSuggestion() const;
    bool isSuggesting() const { return m_isSuggesting; }
    // Empty while a suggestion can start; else the skill's status line.
    QString suggestionDisabledReason() const;
    TaskSchedule schedule() const;
    // What "Criar tarefa" hands on; none while the title is blank.
    std::optional<TaskDraft> draft() const;

    void setTitle(const QString& title);
    void setDetail(const QString& detail);
    void setPriority(TaskPriority priority);
    void setHasScheduledDate(bool on);
    void setHasScheduledTime(bool on);
    void setScheduledDate(const QDateTime& date);
    void loadBody();
    void suggest();

signals:
    void changed();

private:
    InboxMessage m_message;
    InboxMailAccess& m_access;
    QTimeZone m_timeZone;
    ProcessFlags m_flags;
    QString m_title;
    QString m_detail;
    // The detail as the review last wrote it; a different one is the user's.
    QString m_filledDetail;
    TaskPriority m_priority = TaskPriority::medium;
    bool m_hasScheduledDate = false;
    bool m_hasScheduledTime = false;
    QDateTime m_scheduledDate;
    bool m_isLoadingBody = false;
    std::optional<QString> m_bodyMessage;
    std::optional<Assistant::VelmoSkillContext> m_assistant;
    bool m_isSuggesting = false;
    QUuid m_suggestionRequestID = QUuid::createUuid();
    std::optional<Platform::CancellationSource> m_suggestionRun;
};

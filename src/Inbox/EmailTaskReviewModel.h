// The review that turns one e-mail into a task: the shared review form with the subject as the
// title and the sender and snippet as the detail, the body fetched on request into the detail,
// the message as the draft's origin, and the e-mail skill's suggestion of title, detail and
// priority. A body that arrives after the user edited the detail keeps the user's text.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Inbox/EmailTriage.h"
#include "Platform/Async/CancellationSource.h"
#include "Screens/TaskReviewForm.h"

#include <QObject>

class EmailTaskReviewModel final : public QObject, public TaskReviewForm {
    Q_OBJECT
public:
    // Without an assistant there is no suggestion.
    EmailTaskReviewModel(InboxMessage message, InboxMailAccess& access, QDateTime now,
                         QTimeZone timeZone, ProcessFlags flags = ProcessFlags::current(),
                         std::optional<Assistant::VelmoSkillContext> assistant = std::nullopt,
                         QObject* parent = nullptr);
    ~EmailTaskReviewModel() override;

    const InboxMessage& message() const { return m_message; }
    bool isLoadingBody() const { return m_isLoadingBody; }

    // Empty while the fetch can start.
    QString bodyDisabledReason() const;
    // The suggestion button is offered only while the on-device model is available.
    bool offersSuggestion() const;
    // Empty while a suggestion can start; else the skill's status line.
    QString suggestionDisabledReason() const;
    // What "Criar tarefa" hands on; none while the title is blank.
    std::optional<TaskDraft> draft() const;

    void loadBody();
    void suggest();

signals:
    // The body or a suggestion arrived, or a run started.
    void changed();

private:
    InboxMessage m_message;
    InboxMailAccess& m_access;
    ProcessFlags m_flags;
    // The detail as the review last wrote it; a different one is the user's.
    QString m_filledDetail;
    bool m_isLoadingBody = false;
    std::optional<Assistant::VelmoSkillContext> m_assistant;
    std::optional<Platform::CancellationSource> m_suggestionRun;
};

// The on-device assistant's reply to a comment of the inspector: one request in flight at a
// time, a result used only while the task, its texts and status, the skill's epoch and the
// reset generation are what they were when the comment was written. Without a model to run,
// the skill reads as unavailable and no request starts.
#pragma once

#include "Assistant/VelmoSkillControl.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Screens/ScreenContext.h"

#include <QObject>
#include <QPointer>

class IssueTask;

class TaskAssistantReply final : public QObject {
    Q_OBJECT
public:
    struct Question {
        QString title;
        QString detail;
        QString status;
        QString comment;
    };
    struct Services {
        Assistant::VelmoSkillControl* skills = nullptr;
        // Makes the generation for a question; none when no model can answer.
        std::function<Assistant::VelmoSkillOperation<QString>(const Question&)> generate;
    };

    // The reply and its notice are saved through the context's write gate, silently: a failure
    // stays pending for the store's automatic save.
    TaskAssistantReply(ScreenContext& context, Services services, QObject* parent = nullptr);

    bool isThinking() const { return m_thinking; }
    // Whether a comment would be answered: the skill is on and a model can run it.
    bool canReply() const;
    // The status line of the task-comments skill.
    QString statusLine() const;
    // The comment box's invitation, which offers the assistant only while it would answer.
    QString commentPlaceholder() const;

    // Asks for a reply about `task`; `stillPresented` is read when the answer arrives.
    void request(IssueTask& task, const QString& comment, std::function<bool()> stillPresented);
    // Drops the request in flight.
    void reset();

signals:
    void changed();

private:
    QPointer<ScreenContext> m_context;
    Services m_services;
    bool m_thinking = false;
    QUuid m_requestID = QUuid::createUuid();
    Platform::CancellationSource m_cancel;
};

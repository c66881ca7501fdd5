// One message in the detail column: its facts, the body fetched on request (the snippet until
// then), a plain-text reply in its Gmail thread, and its unsubscribe after a confirmation.
// Each flow keeps its own status line; nothing here changes the message or the list.
#pragma once

#include "Inbox/EmailTriage.h"
#include "Inbox/UnsubscribeActionRunner.h"

#include <QObject>

class EmailDetailModel final : public QObject {
    Q_OBJECT
public:
    struct Services {
        InboxMailAccess& access;
        UnsubscribeNetwork network;
        UnsubscribeActionRunner::UrlOpener open;
        ProcessFlags flags = ProcessFlags::current();
    };

    struct Control {
        bool enabled = true;
        QString disabledReason;
    };

    EmailDetailModel(InboxMessage message, Services services, QObject* parent = nullptr);

    const InboxMessage& message() const { return m_message; }
    bool isIsolated() const { return m_services.flags.isIsolated(); }

    QString senderName() const;
    QString subject() const;
    // "Gmail" or "Outlook", then " · " and the account when it is known.
    QString accountText() const;
    EmailCategory category() const;
    // The body once fetched, else the snippet.
    QString content() const;
    const std::optional<QString>& bodyMessage() const { return m_bodyMessage; }
    bool isLoadingBody() const { return m_isLoadingBody; }
    const QString& replyText() const { return m_replyText; }
    const std::optional<QString>& replyMessage() const { return m_replyMessage; }
    bool isSendingReply() const { return m_isSendingReply; }
    bool isUnsubscribing() const { return m_isUnsubscribing; }
    // The toast's text; the view clears it once shown.
    const std::optional<QString>& unsubscribeMessage() const { return m_unsubscribeMessage; }

    std::optional<QUrl> providerLink() const;
    QString providerLinkLabel() const;
    Control linkControl() const;
    Control unsubscribeControl() const;
    QString unsubscribeLabel() const;
    QString unsubscribeHint() const;
    Control bodyControl() const;
    QString bodyLabel() const;
    Control replyControl() const;
    QString replyLabel() const;

    void setReplyText(const QString& text);
    void loadBody();
    void sendReply();
    void performUnsubscribe();
    void clearUnsubscribeMessage() { m_unsubscribeMessage.reset(); }

signals:
    void changed();

private:
    InboxMessage m_message;
    Services m_services;
    std::optional<QString> m_bodyText;
    bool m_isLoadingBody = false;
    std::optional<QString> m_bodyMessage;
    QString m_replyText;
    bool m_isSendingReply = false;
    std::optional<QString> m_replyMessage;
    bool m_isUnsubscribing = false;
    std::optional<QString> m_unsubscribeMessage;
};

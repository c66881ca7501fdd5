// The metadata of one inbox message, with its headers as received: nothing is decoded,
// unfolded or parsed here. A missing header is an empty text.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

struct GmailMessageSummary {
    QString id;
    QString threadId;
    QString from;
    QString replyTo;
    QString subject;
    QString snippet; // as the API sends it, character references undecoded
    QString date;
    QString messageID;
    QString references;
    bool unread = false; // the labels hold "UNREAD"
    QStringList labelIds;
    QString unsubscribe;     // "List-Unsubscribe"
    QString unsubscribePost; // "List-Unsubscribe-Post"

    bool operator==(const GmailMessageSummary&) const = default;
};

inline size_t qHash(const GmailMessageSummary& message, size_t seed = 0)
{
    seed = qHashMulti(seed, message.id, message.threadId, message.from, message.replyTo,
                      message.subject, message.snippet, message.date);
    return qHashMulti(seed, message.messageID, message.references, message.unread, message.labelIds,
                      message.unsubscribe, message.unsubscribePost);
}

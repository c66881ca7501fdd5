// One message of an Outlook inbox as the inbox shows it. Texts are as Graph sent them; absent
// ones are empty, and a message without a subject reads "(sem assunto)".
#pragma once

#include <QString>

struct OutlookMessageSummary {
    QString id;
    QString conversationId;
    QString from;
    QString subject;
    QString snippet;
    QString date; // "receivedDateTime" as received, not parsed
    QString webLink;
    bool unread = false;
    QString unsubscribe;     // the "List-Unsubscribe" header, raw
    QString unsubscribePost; // the "List-Unsubscribe-Post" header, raw

    bool operator==(const OutlookMessageSummary&) const = default;
};

size_t qHash(const OutlookMessageSummary& message, size_t seed = 0);

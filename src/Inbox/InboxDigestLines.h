// What the digest skill reads of the inbox: one line per message, "sender: subject — snippet",
// for the first 20 newsletters and the first 20 action, meeting and finance messages in the
// list's order, and the fingerprint under which the day's cache keeps a digest of exactly them.
#pragma once

#include "Inbox/InboxMessage.h"

#include <QList>
#include <QSet>
#include <QStringList>

struct InboxDigestLines {
    QStringList newsletters;
    QStringList briefing;

    static InboxDigestLines of(const QList<InboxMessage>& messages,
                               const QSet<QString>& newsletterSenders);
    // The sender's display name, ": ", the subject, " — " and the snippet.
    static QString line(const InboxMessage& message);
    QString fingerprint() const;

    bool operator==(const InboxDigestLines&) const = default;
};

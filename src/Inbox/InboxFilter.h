// The messages the inbox lists for its category chip, unread-only switch and search text, in
// their input order. The search folds case and accents and looks in the sender, subject,
// snippet and receiving account.
#pragma once

#include "Inbox/InboxMessage.h"

#include <QList>

namespace InboxFilter {

// What a message must be to be listed, the search text folded once.
struct Criteria {
    std::optional<EmailCategory> category;
    bool unreadOnly = false;
    QString needle;

    Criteria(std::optional<EmailCategory> category, bool unreadOnly, const QString& query);
    // The category and the unread switch: the cheap half.
    bool admits(EmailCategory messageCategory, bool unread) const;
    // `searchText` is the message's as `searchText` folds it.
    bool matches(const QString& searchText) const;
    bool passes(EmailCategory messageCategory, bool unread, const QString& searchText) const
    {
        return admits(messageCategory, unread) && matches(searchText);
    }
};

// The folded text the search looks in.
QString searchText(const InboxMessage& message);

QList<InboxMessage> apply(const QList<InboxMessage>& messages,
                          std::optional<EmailCategory> category, bool unreadOnly,
                          const QString& query, const QSet<QString>& newsletterSenders);

} // namespace InboxFilter

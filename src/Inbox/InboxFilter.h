// The messages the inbox lists for its category chip, unread-only switch and search text, in
// their input order. The search folds case and accents and looks in the sender, subject,
// snippet and receiving account.
#pragma once

#include "Inbox/InboxMessage.h"

#include <QList>

namespace InboxFilter {

QList<InboxMessage> apply(const QList<InboxMessage>& messages,
                          std::optional<EmailCategory> category, bool unreadOnly,
                          const QString& query, const QSet<QString>& newsletterSenders);

} // namespace InboxFilter

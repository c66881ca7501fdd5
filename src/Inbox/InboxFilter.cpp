#include "Inbox/InboxFilter.h"

#include "Model/Common/SearchFolding.h"

namespace InboxFilter {

QList<InboxMessage> apply(const QList<InboxMessage>& messages,
                          std::optional<EmailCategory> category, bool unreadOnly,
                          const QString& query, const QSet<QString>& newsletterSenders)
{
    const QString needle = SearchFolding::folded(query).trimmed();
    QList<InboxMessage> passed;
    for (const InboxMessage& message : messages) {
        if (category && message.resolvedCategory(newsletterSenders) != *category)
            continue;
        if (unreadOnly && !message.unread)
            continue;
        if (!needle.isEmpty()) {
            const QString text =
                SearchFolding::folded(message.from + u' ' + message.subject + u' ' +
                                      message.snippet + u' ' + message.accountEmail);
            if (!text.contains(needle))
                continue;
        }
        passed.push_back(message);
    }
    return passed;
}

} // namespace InboxFilter

/*
 * Narrows a message list by category, unread state and search text. The query and each message's
 * text go through the same folding, so a plain substring test is enough to compare them. Criteria
 * folds the query once, and apply asks admits before it builds a message's text.
 */
#include "Inbox/InboxFilter.h"

#include "Model/Common/SearchFolding.h"

namespace InboxFilter {

Criteria::Criteria(std::optional<EmailCategory> category, bool unreadOnly, const QString& query)
    : category(category), unreadOnly(unreadOnly), needle(SearchFolding::folded(query).trimmed())
{
}

bool Criteria::admits(EmailCategory messageCategory, bool unread) const
{
    return (!category || messageCategory == *category) && (!unreadOnly || unread);
}

bool Criteria::matches(const QString& searchText) const
{
    // A query of nothing but spaces is trimmed to an empty needle and so matches like no query.
    return needle.isEmpty() || searchText.contains(needle);
}

QString searchText(const InboxMessage& message)
{
    // The spaces keep the end of one field and the start of the next from forming a word that
    // neither holds.
    return SearchFolding::folded(message.from + u' ' + message.subject + u' ' + message.snippet +
                                 u' ' + message.accountEmail);
}

QList<InboxMessage> apply(const QList<InboxMessage>& messages,
                          std::optional<EmailCategory> category, bool unreadOnly,
                          const QString& query, const QSet<QString>& newsletterSenders)
{
    const Criteria criteria(category, unreadOnly, query);
    QList<InboxMessage> passed;
    for (const InboxMessage& message : messages) {
        // The category and the folded text only when a criterion reads them, the text only
        // for what the cheap half admits.
        const EmailCategory resolved = criteria.category
                                           ? message.resolvedCategory(newsletterSenders)
                                           : EmailCategory::other;
        // With no category set, admits does not compare the category, so the placeholder passed
        // here has no effect.
        if (criteria.admits(resolved, message.unread) &&
            (criteria.needle.isEmpty() || criteria.matches(searchText(message))))
            passed.push_back(message);
    }
    return passed;
}

} // namespace InboxFilter

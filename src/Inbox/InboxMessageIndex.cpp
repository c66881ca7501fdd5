/*
 * Holds the inbox messages together with a prepared row and search text for each, the counts
 * behind the chips, and the positions the current filter lets through. m_messages and m_listed run
 * in parallel, so an insertion or removal must touch both at the same index. The positions are
 * computed on demand, and changes to messages, rows or filters discard them.
 */
#include "Inbox/InboxMessageIndex.h"

#include "Inbox/InboxFilter.h"
#include "Inbox/NewsletterSenderIdentity.h"

InboxMessageIndex::InboxMessageIndex(std::function<RowContext()> context)
    : m_context(std::move(context))
{
}

// Reads the context once, so all fields of the row agree. The row keeps those values, and a later
// change of context shows only when the entry is built again. The text is folded here, so that a
// new search does not fold it again.
InboxMessageIndex::Listed InboxMessageIndex::entryFor(const InboxMessage& message) const
{
    const RowContext context = m_context();
    const std::optional<QString> address =
        NewsletterSenderIdentity::normalizedAddress(message.from);
    QString id = message.id();
    auto row = std::make_shared<const Row>(
        Row{message, message.resolvedCategory(context.newsletterSenders),
            address && context.newsletterSenders.contains(*address), address.has_value(),
            context.unsubscribingMessageID == id, context.remoteActionsDisabled, id});
    return {std::move(row), InboxFilter::searchText(message)};
}

// Works from the category stored in the row, so taking an entry out subtracts exactly what was
// added, even if the newsletter senders have changed since.
void InboxMessageIndex::count(const Listed& entry, int step)
{
    m_categoryCounts[size_t(entry.row->category)] += step;
    m_unreadCount += entry.row->message.unread ? step : 0;
}

void InboxMessageIndex::setMessages(QList<InboxMessage> messages)
{
    m_messages = std::move(messages);
    rebuildRows();
}

void InboxMessageIndex::rebuildRows()
{
    m_listed.clear();
    m_listed.reserve(m_messages.size());
    m_categoryCounts = {};
    m_unreadCount = 0;
    for (const InboxMessage& message : std::as_const(m_messages)) {
        m_listed.push_back(entryFor(message));
        count(m_listed.back(), 1);
    }
    m_visible.reset();
}

void InboxMessageIndex::replace(const InboxMessage& changed)
{
    // Equality goes by id alone, so this finds the earlier state of the same message.
    const qsizetype index = m_messages.indexOf(changed);
    if (index < 0)
        return;
    m_messages[index] = changed;
    // The old entry must be subtracted before it is overwritten. For a message that was just read,
    // this takes one off the unread count and the new entry adds nothing back.
    count(m_listed[index], -1);
    m_listed[index] = entryFor(changed);
    count(m_listed[index], 1);
    m_visible.reset();
}

void InboxMessageIndex::remove(const InboxMessage& message)
{
    const QString id = message.id();
    // Runs backwards so that a removal does not shift the positions still to be visited.
    for (qsizetype i = m_listed.size() - 1; i >= 0; --i) {
        if (m_listed[i].row->id != id)
            continue;
        count(m_listed[i], -1);
        m_listed.removeAt(i);
        m_messages.removeAt(i);
    }
    m_visible.reset();
}

bool InboxMessageIndex::setSelectedCategory(std::optional<EmailCategory> category)
{
    // An unchanged choice keeps the computed positions and tells the caller that nothing happened.
    if (m_selectedCategory == category)
        return false;
    m_selectedCategory = category;
    m_visible.reset();
    return true;
}

void InboxMessageIndex::toggleUnreadOnly()
{
    m_showUnreadOnly = !m_showUnreadOnly;
    m_visible.reset();
}

bool InboxMessageIndex::setSearchText(const QString& text)
{
    if (m_searchText == text)
        return false;
    m_searchText = text;
    m_visible.reset();
    return true;
}

const QList<qsizetype>& InboxMessageIndex::visibleIndices() const
{
    // The result refers to the stored list, so it must not be held across a change that discards
    // it.
    if (!m_visible) {
        const InboxFilter::Criteria criteria(m_selectedCategory, m_showUnreadOnly, m_searchText);
        QList<qsizetype> passed;
        for (qsizetype i = 0; i < m_listed.size(); ++i) {
            const Listed& entry = m_listed[i];
            if (criteria.passes(entry.row->category, entry.row->message.unread, entry.searchText))
                passed.push_back(i);
        }
        m_visible = std::move(passed);
    }
    return *m_visible;
}

QList<InboxMessage> InboxMessageIndex::visibleMessages() const
{
    QList<InboxMessage> visible;
    for (const qsizetype i : visibleIndices())
        visible.push_back(m_messages[i]);
    return visible;
}

// Hands out shared, constant rows: one that is replaced later stays intact for whoever still holds
// it.
QList<InboxMessageIndex::SharedRow> InboxMessageIndex::rows() const
{
    QList<SharedRow> rows;
    rows.reserve(visibleIndices().size());
    for (const qsizetype i : visibleIndices())
        rows.push_back(m_listed[i].row);
    return rows;
}

InboxMessageIndex::Chip InboxMessageIndex::unreadChip() const
{
    // The count covers all messages, whatever the category and search text let through.
    return {QStringLiteral("Não lidos"),
            m_showUnreadOnly ? QStringLiteral("envelope.badge.fill")
                             : QStringLiteral("envelope.badge"),
            m_unreadCount, std::nullopt, m_showUnreadOnly};
}

QList<InboxMessageIndex::Chip> InboxMessageIndex::categoryChips() const
{
    QList<Chip> chips{{QStringLiteral("Todos"), QStringLiteral("list.bullet"),
                       int(m_messages.size()), std::nullopt, !m_selectedCategory}};
    // Categories without messages get no chip. The counts do not depend on the current filter.
    for (EmailCategory category : EmailCategories::allCases)
        if (const int count = m_categoryCounts[size_t(category)]; count > 0)
            chips.push_back({EmailCategories::title(category), EmailCategories::icon(category),
                             count, category, m_selectedCategory == category});
    return chips;
}

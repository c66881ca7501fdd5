/*
 * Keeps the list's ids in the base model and the row behind each id in a hash, and answers the
 * view from both. setRows changes the two in step: the hash first grows to hold old and new rows,
 * the base then applies the new ids, and last the hash shrinks to the new rows. Views can
 * therefore read any row while the base is signalling.
 */
#include "Inbox/Widgets/InboxMessageListModel.h"

#include "Inbox/InboxPresentation.h"

namespace {

// What a row draws or reads aloud; a row whose values are the same needs no repaint.
bool drawsTheSame(const InboxPageModel::Row& a, const InboxPageModel::Row& b)
{
    // A value newly drawn or read aloud must be compared here too, or a change to it alone would
    // count as no change.
    const InboxMessage& x = a.message;
    const InboxMessage& y = b.message;
    return x.from == y.from && x.subject == y.subject && x.snippet == y.snippet &&
           x.date == y.date && x.sortDate == y.sortDate && x.unread == y.unread &&
           x.provider == y.provider && x.unsubscribePlan == y.unsubscribePlan &&
           a.category == b.category && a.isNewsletterAssigned == b.isNewsletterAssigned &&
           a.hasSenderAddress == b.hasSenderAddress && a.isUnsubscribing == b.isUnsubscribing &&
           a.remoteActionsDisabled == b.remoteActionsDisabled;
}

} // namespace

void InboxMessageListModel::setRows(const QList<InboxPageModel::SharedRow>& rows)
{
    // Ids are expected to be unique: the hash keeps one row per id, the last one given.
    QList<QString> ids;
    ids.reserve(rows.size());
    QHash<QString, InboxPageModel::SharedRow> incoming;
    incoming.reserve(rows.size());
    for (const InboxPageModel::SharedRow& row : rows) {
        ids.push_back(row->id);
        incoming.insert(row->id, row);
    }
    // Taken before the hash is touched, since the comparison below needs the old rows. Qt's
    // containers share their data, so the copy costs little until the first insert.
    const QHash<QString, InboxPageModel::SharedRow> shown = m_content;
    // The leaving rows stay readable until their removal is signalled.
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it)
        m_content.insert(it.key(), it.value());
    Platform::RowListModel<QString>::setRows(ids, [&](const QString& id) {
        const auto before = shown.constFind(id);
        if (before == shown.cend())
            return true;
        // A row the page did not make again is the same row.
        const InboxPageModel::SharedRow& now = incoming.value(id);
        // Equal pointers settle it without comparing fields. A row made again with the same values
        // yields false; one whose unread flag flipped yields true.
        return *before != now && !drawsTheSame(**before, *now);
    });
    // With A and B shown and B and C given, the hash held A, B and C during the change and now
    // holds B and C.
    m_content = std::move(incoming);
}

const InboxPageModel::Row* InboxMessageListModel::rowAt(int row) const
{
    // An invalid index has row -1 and ends here, which makes data() answer with an empty value.
    if (row < 0 || row >= rows().size())
        return nullptr;
    const auto found = m_content.constFind(rows()[row]);
    return found == m_content.cend() ? nullptr : found->get();
}

int InboxMessageListModel::rowOf(const QString& messageID) const
{
    return int(rows().indexOf(messageID));
}

QVariant InboxMessageListModel::data(const QModelIndex& index, int role) const
{
    const InboxPageModel::Row* row = rowAt(index.row());
    if (!row)
        return {};
    const InboxMessage& message = row->message;
    switch (role) {
    case MessageIDRole:
        return message.id();
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // An unread message gives five parts, a read one four: the state is spoken only when
        // unread.
        QStringList parts{InboxPresentation::senderDisplayName(message.from),
                          InboxPresentation::subjectText(message.subject)};
        if (message.unread)
            parts.push_back(QStringLiteral("Não lido"));
        parts.push_back(InboxPresentation::providerTitle(message.provider));
        parts.push_back(EmailCategories::title(row->category));
        return parts.join(QStringLiteral(", "));
    }
    case Qt::AccessibleDescriptionRole:
        return message.snippet;
    case Qt::ToolTipRole:
        return message.from;
    default:
        return {};
    }
}

#include "Inbox/Widgets/InboxMessageListModel.h"

#include "Inbox/InboxPresentation.h"

void InboxMessageListModel::setRows(QList<InboxPageModel::Row> rows)
{
    // Same messages in the same order: the rows change in place and the view keeps its current
    // item and scroll position.
    const bool sameMessages =
        std::equal(rows.begin(), rows.end(), m_rows.begin(), m_rows.end(),
                   [](const auto& a, const auto& b) { return a.message.id() == b.message.id(); });
    if (sameMessages) {
        m_rows = std::move(rows);
        if (!m_rows.isEmpty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const InboxPageModel::Row* InboxMessageListModel::rowAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

int InboxMessageListModel::rowOf(const QString& messageID) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].message.id() == messageID)
            return row;
    return -1;
}

int InboxMessageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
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

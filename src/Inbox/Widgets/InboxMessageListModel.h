// The inbox list's rows for the view: one item per visible message, named for screen readers
// by its sender, subject, read state, provider and category. Rows are the messages by identity,
// so archiving one message removes its row alone and the view keeps its current item and scroll
// position; a row whose drawn values changed is signalled as changed in place.
#pragma once

#include "Inbox/InboxPageModel.h"
#include "Platform/Core/RowListModel.h"

#include <QHash>

class InboxMessageListModel final : public Platform::RowListModel<QString> {
public:
    enum Role { MessageIDRole = Qt::UserRole + 1 };

    using Platform::RowListModel<QString>::RowListModel;

    void setRows(const QList<InboxPageModel::SharedRow>& rows);
    const InboxPageModel::Row* rowAt(int row) const;
    // The row of the message, or -1.
    int rowOf(const QString& messageID) const;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Every row shown, by message id; during a change also those leaving.
    QHash<QString, InboxPageModel::SharedRow> m_content;
};

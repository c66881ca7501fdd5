// The inbox list's rows for the view: one item per visible message, named for screen readers
// by its sender, subject, read state, provider and category.
#pragma once

#include "Inbox/InboxPageModel.h"

#include <QAbstractListModel>

class InboxMessageListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { MessageIDRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<InboxPageModel::Row> rows);
    const InboxPageModel::Row* rowAt(int row) const;
    // The row of the message, or -1.
    int rowOf(const QString& messageID) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<InboxPageModel::Row> m_rows;
};

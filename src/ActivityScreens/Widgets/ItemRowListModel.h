// A list model over rows named by a key, each with the values its delegate reads by role. A new
// set of rows is signalled as the rows removed, moved and inserted since the last one, and as
// the rows that stayed and whose values changed (Platform::RowListModel), so a list redrawn
// after a save keeps its current row and scroll position.
#pragma once

#include "Platform/Core/RowListModel.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>

struct ItemRow {
    QString key; // unique within one set of rows
    QMap<int, QVariant> values;
};

class ItemRowListModel final : public Platform::RowListModel<QString> {
public:
    using Platform::RowListModel<QString>::RowListModel;

    void setItems(const QList<ItemRow>& items);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QHash<QString, QMap<int, QVariant>> m_values;
};

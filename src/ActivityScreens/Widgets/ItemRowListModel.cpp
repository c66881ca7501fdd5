/*
 * Keeps each row's values in a hash by key, beside the ordered keys held by the base model, and
 * brings the two to a new set of rows together.
 */
#include "ActivityScreens/Widgets/ItemRowListModel.h"

void ItemRowListModel::setItems(const QList<ItemRow>& items)
{
    QList<QString> keys;
    keys.reserve(items.size());
    QHash<QString, QMap<int, QVariant>> incoming;
    incoming.reserve(items.size());
    for (const ItemRow& item : items) {
        keys.push_back(item.key);
        incoming.insert(item.key, item.values);
    }
    const QHash<QString, QMap<int, QVariant>> shown = m_values;
    // The leaving rows stay readable until their removal is signalled.
    m_values.insert(incoming);
    // `shown` is needed for the comparison because m_values already holds the new values merged
    // over the old.
    setRows(keys, [&](const QString& key) { return shown.value(key) != incoming.value(key); });
    m_values = std::move(incoming);
}

QVariant ItemRowListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or a row past the end gives an empty QVariant.
    if (!index.isValid() || index.row() >= rows().size())
        return {};
    return m_values.value(rows()[index.row()]).value(role);
}

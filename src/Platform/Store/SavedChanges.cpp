/*
 * Gathers row ids in three sets per model name and answers queries from them. A model counts as
 * touched as soon as it has a key in the hash, so the adders avoid making a key for no rows.
 * Insertions and deletions have to be added before changes: addChanged tests those two sets, while
 * the other adders take nothing out of changed.
 */
#include "Platform/Store/SavedChanges.h"

#include "Platform/Store/EntityDescription.h"

namespace Store {

QSet<qint64> ModelChanges::rowIds() const
{
    QSet<qint64> ids = inserted;
    ids.unite(deleted);
    ids.unite(changed);
    return ids;
}

QSet<QString> SavedChanges::modelNames() const
{
    QSet<QString> names;
    names.reserve(m_models.size());
    for (auto it = m_models.cbegin(); it != m_models.cend(); ++it)
        names.insert(it.key());
    return names;
}

const ModelChanges& SavedChanges::of(const QString& modelName) const
{
    // One shared empty value lets a reference be returned for an unknown model, and constFind adds
    // no key for it.
    static const ModelChanges none;
    const auto it = m_models.constFind(modelName);
    return it == m_models.cend() ? none : it.value();
}

const ModelChanges& SavedChanges::of(const EntityDescription& entity) const
{
    return of(entity.name);
}

void SavedChanges::addChanged(const QString& modelName, qint64 rowId)
{
    ModelChanges& rows = m_models[modelName];
    // With row 7 already in inserted, a change of 7 is dropped and only the insertion is reported.
    if (!rows.inserted.contains(rowId) && !rows.deleted.contains(rowId))
        rows.changed.insert(rowId);
}

namespace {

void addAll(QSet<qint64>& rows, const QList<qint64>& rowIds)
{
    rows.reserve(rows.size() + rowIds.size());
    for (const qint64 rowId : rowIds)
        rows.insert(rowId);
}

} // namespace

void SavedChanges::addInserted(const QString& modelName, const QList<qint64>& rowIds)
{
    if (!rowIds.isEmpty())
        addAll(m_models[modelName].inserted, rowIds);
}

void SavedChanges::addDeleted(const QString& modelName, const QList<qint64>& rowIds)
{
    if (!rowIds.isEmpty())
        addAll(m_models[modelName].deleted, rowIds);
}

void SavedChanges::addChanged(const QString& modelName, const QList<qint64>& rowIds)
{
    // Going on would create an empty entry through operator[], and touches() would then answer
    // true.
    if (rowIds.isEmpty())
        return;
    ModelChanges& rows = m_models[modelName];
    rows.changed.reserve(rows.changed.size() + rowIds.size());
    for (const qint64 rowId : rowIds) {
        if (!rows.inserted.contains(rowId) && !rows.deleted.contains(rowId))
            rows.changed.insert(rowId);
    }
}

} // namespace Store

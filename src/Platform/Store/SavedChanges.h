// The rows one save wrote, by model type: which were inserted, deleted and changed. A context
// hands it to its observers after every successful save, and after a rollback the rows whose
// pending changes it discarded, so that lists apply the difference instead of reading
// everything again.
//
// Deletes by cascade are deletions of their own rows, and a reference the delete rules cleared
// is a change of the record that held it, whether the context cleared it in memory or the file
// did for a record never loaded. A to-many list is no stored value: a record whose list gained
// or lost a member is not changed unless its own values were written. A row is in one set
// only.
#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

namespace Store {

class EntityDescription;

// The rows of one model type.
struct ModelChanges {
    QSet<qint64> inserted;
    QSet<qint64> deleted;
    QSet<qint64> changed; // stored values written, references cleared by the delete rules

    bool isEmpty() const { return inserted.isEmpty() && deleted.isEmpty() && changed.isEmpty(); }
    // Every row id in the three sets.
    QSet<qint64> rowIds() const;
};

class SavedChanges {
public:
    bool isEmpty() const { return m_models.isEmpty(); }
    // The model types with at least one row in the change.
    QSet<QString> modelNames() const;
    bool touches(const QString& modelName) const { return m_models.contains(modelName); }
    // The rows of `modelName`; empty when it has none.
    const ModelChanges& of(const QString& modelName) const;
    // The rows of the entity's model.
    const ModelChanges& of(const EntityDescription& entity) const;
    template <class T> const ModelChanges& of() const { return of(T::entity()); }

    // The rows of one model at once; none adds nothing.
    void addInserted(const QString& modelName, const QList<qint64>& rowIds);
    void addDeleted(const QString& modelName, const QList<qint64>& rowIds);
    // Ignored for a row inserted or deleted in the same change.
    void addChanged(const QString& modelName, qint64 rowId);
    void addChanged(const QString& modelName, const QList<qint64>& rowIds);

private:
    QHash<QString, ModelChanges> m_models;
};

} // namespace Store

Q_DECLARE_METATYPE(Store::SavedChanges)

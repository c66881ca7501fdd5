// The untyped half of `LiveQuery<T>`: it follows the context's saves and rollbacks, keeps the
// rows of its model they wrote until the results are read again, and marks the query stale.
// Use `LiveQuery<T>`; this class holds what needs no type, so the signal can live in a QObject.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace Store {

class EntityDescription;
class ModelContext;
class SavedChanges;

class LiveQueryBase : public QObject {
    Q_OBJECT
public:
    // True until the results are read again after a save or rollback touched the model.
    bool isStale() const { return m_stale; }
    // How many times the query has read the store to bring its results up to date: a whole
    // fetch, or a read of only the rows saved since (see LiveQuery). Its laziness is measured
    // by this.
    int fetchesRun() const { return m_fetchesRun; }
    // Of those, the whole fetches.
    int fullFetchesRun() const { return m_fullFetchesRun; }

signals:
    // The results may no longer be those last read. Emitted once per run of changes: the next
    // read of the results clears it.
    void changed();

protected:
    LiveQueryBase(ModelContext& context, const EntityDescription& entity, QObject* parent);

    ModelContext* context() const { return m_context; }
    // The next read fetches everything (a new descriptor, an explicit refresh).
    void markStale();
    bool needsFullFetch() const { return m_needsFullFetch; }
    // The rows of the model saved since the last read: deleted, and inserted or changed.
    const QSet<qint64>& deletedRows() const { return m_deletedRows; }
    const QSet<qint64>& writtenRows() const { return m_writtenRows; }
    void noteFetched(bool whole);

    // What `takeDifference` needs: whether a difference was ever taken, and the rows whose
    // values may have changed since the last one (every row, after an explicit refresh).
    bool tracksDifference() const { return m_tracksDifference; }
    bool changedSinceTaken(qint64 rowId) const
    {
        return m_everythingChanged || m_changedSinceTaken.contains(rowId);
    }
    void noteDifferenceTaken();
    void noteEverythingChanged();

private:
    void contextSaved(const SavedChanges& changes);
    void contextRolledBack(const SavedChanges& discarded);
    void noteTouched();

    QPointer<ModelContext> m_context;
    QString m_modelName;
    bool m_stale = true;
    bool m_needsFullFetch = true;
    QSet<qint64> m_deletedRows;
    QSet<qint64> m_writtenRows;
    int m_fetchesRun = 0;
    int m_fullFetchesRun = 0;
    bool m_tracksDifference = false;
    bool m_everythingChanged = false;
    QSet<qint64> m_changedSinceTaken;
};

} // namespace Store

// What a page model reads and writes the store through. A page model owns its data: it asks
// the context for the live queries it needs (`liveQuery`, fed by the window's saved changes),
// reads the shared ones (`queries()`), the instant (`clock()`), and changes records only inside
// `writeGate().run(failureText, change)`, the one place the store context is handed out:
//
//     m_tasks = context.liveQuery<IssueTask>({.sortBy = {{"createdAt", false}}});
//     connect(m_tasks.get(), &Store::LiveQueryBase::changed, this, &TaskListPageModel::reload);
//     context.writeGate().run(failedText, [&](Store::ModelContext& store) { store.remove(t); });
//
// A page model never holds the raw store context, so nothing it does can skip the gate's
// refusal during a local-data deletion or its single report of a failed save. `saved` follows
// every successful save, with the rows it wrote, for a model that redraws only those.
#pragma once

#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/ModelContext.h"

#include <QObject>
#include <memory>

class WorkspaceQueries;
class WriteGate;
namespace Platform {
class Clock;
}
namespace Store {
template <class T> class LiveQuery;
class ReadOnlyConnection;
class SavedChanges;
} // namespace Store

class ScreenContext final : public QObject {
    Q_OBJECT
public:
    // The records belong to `store`; the context and every query it made must not outlive it.
    ScreenContext(Store::ModelContext& store, WorkspaceQueries& queries, WriteGate& gate,
                  QObject* parent = nullptr);
    ~ScreenContext() override;

    // A new query over the window's store, current after every save that touches T.
    template <class T>
    std::unique_ptr<Store::LiveQuery<T>> liveQuery(Store::FetchDescriptor<T> descriptor = {}) const
    {
        return std::make_unique<Store::LiveQuery<T>>(m_store, std::move(descriptor));
    }

    // One read, for a lookup (a record by its stable id); a list the page shows is a live query.
    template <class T> QList<T*> fetch(const Store::FetchDescriptor<T>& descriptor = {}) const
    {
        return m_store.fetch(descriptor);
    }
    // Whether edits made in place on records wait for a save.
    bool hasPendingChanges() const;
    // A connection of its own to the store, reading only what was saved, for a worker thread
    // that reads many rows without loading them as records.
    Store::Result<std::unique_ptr<Store::ReadOnlyConnection>, Store::StoreError>
    openReadOnlyConnection() const;
    // The interface thread's own such connection, opened at the first call and kept, for a page
    // that asks SQLite for the counts and sums it shows of what was saved instead of loading
    // every record; none, and why, while it cannot be opened.
    Store::Result<Store::ReadOnlyConnection*, Store::StoreError> summaryReader() const;

    const Platform::Clock& clock() const;
    WorkspaceQueries& queries() const { return m_queries; }
    WriteGate& writeGate() const { return m_gate; }

signals:
    // After every successful save: the rows it wrote, by model type.
    void saved(const Store::SavedChanges& changes);

private:
    Store::ModelContext& m_store;
    WorkspaceQueries& m_queries;
    WriteGate& m_gate;
    mutable std::unique_ptr<Store::ReadOnlyConnection> m_summaryReader;
};

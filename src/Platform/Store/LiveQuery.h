// A fetch that stays current, for screens that list many records. It keeps a
// `FetchDescriptor<T>` and the records last read with it, and reads the store again only when
// a save or a rollback of the context touched the model T, and only once the results are
// asked for:
//
//     Store::LiveQuery<IssueTask> tasks(context, {.sortBy = {{"createdAt", false}}});
//     connect(&tasks, &Store::LiveQueryBase::changed, view, &TaskListView::reload);
//     for (IssueTask* task : tasks.results()) ...
//
// Only T's own changes count: a predicate that reads related records is not rerun when only
// those records change; call `refresh()` then. Pending changes show once a save writes them
// (with autosave, at the end of the turn), or at once after `refresh()`. A failed read leaves
// no results and says why in `error()`. The records belong to the context, and the query must
// not outlive it.
#pragma once

#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/LiveQueryBase.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/StoreError.h"

#include <optional>

namespace Store {

template <class T> class LiveQuery : public LiveQueryBase {
public:
    explicit LiveQuery(ModelContext& context, FetchDescriptor<T> descriptor = {},
                       QObject* parent = nullptr)
        : LiveQueryBase(context, T::entity().name, parent), m_descriptor(std::move(descriptor))
    {
    }

    const FetchDescriptor<T>& descriptor() const { return m_descriptor; }
    // A new filter or order; the results follow on their next read.
    void setDescriptor(FetchDescriptor<T> descriptor)
    {
        m_descriptor = std::move(descriptor);
        markStale();
    }

    // The records that match, read again first if the query is stale.
    const QList<T*>& results()
    {
        if (isStale())
            refresh();
        return m_results;
    }
    // Why the last read failed, if it did.
    const std::optional<StoreError>& error() const { return m_error; }

    // Reads the store now, whether or not anything changed.
    void refresh()
    {
        auto found = context() ? context()->tryFetch(m_descriptor)
                               : Result<QList<T*>, StoreError>(failure(StoreError{
                                     QStringLiteral("The live query's context was closed")}));
        if (found) {
            m_results = std::move(found).value();
            m_error.reset();
        } else {
            m_results.clear();
            m_error = found.error();
        }
        noteFetched();
    }

private:
    FetchDescriptor<T> m_descriptor;
    QList<T*> m_results;
    std::optional<StoreError> m_error;
};

} // namespace Store

// A fetch that stays current, for screens that list many records. It keeps a
// `FetchDescriptor<T>` and the records last read with it, and brings them up to date only when
// a save or a rollback of the context touched the model T, and only once the results are
// asked for:
//
//     Store::LiveQuery<IssueTask> tasks(context, {.sortBy = {{"createdAt", false}}});
//     connect(&tasks, &Store::LiveQueryBase::changed, view, &TaskListView::reload);
//     for (IssueTask* task : tasks.results()) ...
//
// Bringing them up to date applies what the saves wrote (Store::SavedChanges) to the results
// instead of reading every row again: deleted rows leave; inserted and changed rows are read
// (those still in the store), judged again against the conditions and the predicate in memory
// (Store::FetchCriteria, as the context judges pending records), and merged into the rest in
// the fetch's order. Invariants, after every read:
//   - they are what a fresh `fetch` with the descriptor returns, whenever no record of T has
//     unsaved changes (with autosave, from the end of each turn on) and the predicate reads
//     only T's own values;
//   - they are in the fetch's order (sort keys, then `lessThan`, then row id), each record
//     once.
// A whole fetch is run instead (`fullFetchesRun()`) for the first read, after a new
// descriptor, after a rollback (it puts back rows no save reported), after a failed read, after
// `refresh()`, for a descriptor with a `fetchLimit` (a removal lets in a record beyond the
// limit, which only the file knows) and for one whose sort keys the model does not have (the
// fetch reports the error).
//
// Only T's own changes count: a predicate that reads related records is not rerun when only
// those records change, and a record whose values changed in memory is judged again only once
// a save writes it (with autosave, at the end of the turn); call `refresh()` to see pending
// changes or related records at once. A failed read leaves no results and says why in
// `error()`. The records belong to the context, and the query must not outlive it.
//
// A list model that mirrors the results asks `takeDifference()` what to signal: the rows
// removed, moved and inserted since it last asked, and those changed in place
// (Platform::ListDifference; the first call, with no rows seen before, is a reset).
#pragma once

#include "Platform/Core/ListDifference.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/FetchCriteria.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/LiveQueryBase.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/StoreError.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace Store {

template <class T> class LiveQuery : public LiveQueryBase {
public:
    explicit LiveQuery(ModelContext& context, FetchDescriptor<T> descriptor = {},
                       QObject* parent = nullptr)
        : LiveQueryBase(context, T::entity(), parent)
    {
        setDescriptor(std::move(descriptor));
    }

    const FetchDescriptor<T>& descriptor() const { return m_descriptor; }
    // A new filter or order; the results follow on their next read.
    void setDescriptor(FetchDescriptor<T> descriptor)
    {
        m_descriptor = std::move(descriptor);
        auto criteria = FetchCriteria::make(T::entity(), FetchRequest::from(m_descriptor));
        m_criteria = criteria ? std::optional(std::move(criteria).value()) : std::nullopt;
        markStale();
    }

    // The records that match, brought up to date first if the query is stale.
    const QList<T*>& results()
    {
        if (isStale())
            update();
        return m_results;
    }
    // Why the last read failed, if it did.
    const std::optional<StoreError>& error() const { return m_error; }

    // Reads the whole store now, whether or not anything changed, pending changes included.
    void refresh()
    {
        noteEverythingChanged();
        fetchAll();
    }

    // The steps from the results as the last call saw them to the current ones, with the rows
    // that stayed and whose saved values changed; reads the results first.
    Platform::ListDifference takeDifference()
    {
        results();
        const std::function<bool(T* const&)> changed = [this](T* const& record) {
            return changedSinceTaken(record->rowId());
        };
        Platform::ListDifference difference =
            Platform::ListDifference::between(m_taken, m_results, changed);
        m_taken = m_results;
        noteDifferenceTaken();
        return difference;
    }

private:
    void update()
    {
        const bool applicable =
            !needsFullFetch() && !m_error && m_criteria && context() && m_descriptor.fetchLimit < 0;
        if (applicable)
            applySavedRows();
        else
            fetchAll();
    }

    void fetchAll()
    {
        auto found = context() ? context()->tryFetch(m_descriptor)
                               : Result<QList<T*>, StoreError>(failure(StoreError{
                                     QStringLiteral("O contexto da consulta foi fechado")}));
        acceptRead(std::move(found), [](QList<T*> records) { return records; });
        noteFetched(true);
    }

    // The rows saved since the last read leave the results; those still in the store and
    // admitted come back in their place in the order.
    void applySavedRows()
    {
        QList<qint64> toRead;
        for (const qint64 rowId : writtenRows()) {
            if (!deletedRows().contains(rowId))
                toRead.push_back(rowId);
        }
        QSet<qint64> leaving = writtenRows();
        leaving.unite(deletedRows());
        acceptRead(context()->template tryObjects<T>(toRead), [&](QList<T*> saved) {
            saved.removeIf([this](const T* record) { return !m_criteria->admits(*record); });
            QList<T*> kept = m_results;
            kept.removeIf([&](const T* record) { return leaving.contains(record->rowId()); });
            return merged(kept, std::move(saved));
        });
        noteFetched(false);
    }

    // `saved` put in the fetch's order and merged into `kept`: each placed by a binary search
    // from the one before it, the records between copied once, so that one row saved costs a
    // few comparisons rather than one per record.
    QList<T*> merged(const QList<T*>& kept, QList<T*> saved) const
    {
        const auto before = [this](const T* a, const T* b) { return m_criteria->precedes(*a, *b); };
        std::sort(saved.begin(), saved.end(), before);
        QList<T*> all;
        all.reserve(kept.size() + saved.size());
        auto from = kept.cbegin();
        for (T* record : saved) {
            const auto at = std::upper_bound(from, kept.cend(), record, before);
            std::copy(from, at, std::back_inserter(all));
            all.append(record);
            from = at;
        }
        std::copy(from, kept.cend(), std::back_inserter(all));
        return all;
    }

    // The results from a read that succeeded, or none and the reason.
    template <class Build> void acceptRead(Result<QList<T*>, StoreError> found, Build build)
    {
        if (found) {
            m_results = build(std::move(found).value());
            m_error.reset();
        } else {
            m_results.clear();
            m_error = found.error();
        }
    }

    FetchDescriptor<T> m_descriptor;
    std::optional<FetchCriteria> m_criteria; // none when the sort keys are not the model's
    QList<T*> m_results;
    QList<T*> m_taken; // the results as the last `takeDifference` saw them
    std::optional<StoreError> m_error;
};

} // namespace Store

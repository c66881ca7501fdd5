// The unit of work on the main thread: inserts, removals and edits of records stay pending
// until `save()` writes them in one transaction, or `rollback()` discards them. One object
// per row; the context owns every record it holds. Pending changes are saved automatically
// once the current event-loop turn ends, unless autosave is switched off. Observers learn
// which rows each save wrote (`savedChanges`) or each rollback discarded (`rolledBack`).
#pragma once

#include "Platform/Async/WorkAhead.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/FetchRequest.h"
#include "Platform/Store/SavedChanges.h"
#include "Platform/Store/StoreError.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Platform {
template <class T, class E> class Result;
class Clock;
} // namespace Platform

namespace Store {

class EntityDescription;
class EntityTable;
class FetchAhead;
class FetchCriteria;
class ModelContainer;
class PersistentModel;
class ReadOnlyConnection;
struct ToManySlot;
enum class PendingChange : quint8;

class ModelContext : public QObject {
    Q_OBJECT
public:
    ~ModelContext() override;

    // Stamps the creation instants the record was made without from this context's clock.
    template <class T> T* insert(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        insertObject(std::move(object));
        return raw;
    }
    // The same with `instant` for those: the records an operation makes at one instant of its
    // own share it, and the clock is not read for each.
    template <class T> T* insert(std::unique_ptr<T> object, const QDateTime& instant)
    {
        T* raw = object.get();
        insertObject(std::move(object), instant);
        return raw;
    }
    // Deletes the record and applies its delete rules (cascade, nullify) at once.
    void remove(PersistentModel* object);

    template <class T> QList<T*> fetch(const FetchDescriptor<T>& descriptor = {})
    {
        QList<T*> result;
        for (auto* object : fetchObjects(T::entity(), FetchRequest::from(descriptor)))
            result.push_back(static_cast<T*>(object));
        return result;
    }
    // The same, with a failed query reported instead of read as no records.
    template <class T>
    Result<QList<T*>, StoreError> tryFetch(const FetchDescriptor<T>& descriptor = {})
    {
        return typed<T>(fetchObjectsChecked(T::entity(), FetchRequest::from(descriptor)));
    }
    template <class T> qsizetype fetchCount(const FetchDescriptor<T>& descriptor = {})
    {
        return fetchObjects(T::entity(), FetchRequest::from(descriptor)).size();
    }
    // The record with that row id, loading it if needed; null when there is none.
    template <class T> T* object(qint64 rowId)
    {
        return static_cast<T*>(objectFor(T::entity(), rowId));
    }
    // Those of the records with these row ids that are in the store and not removed, in the
    // order given, loading those not loaded yet. A read of the file like a fetch, so a failed
    // one is reported (and `failNextFetch` fails it).
    template <class T> Result<QList<T*>, StoreError> tryObjects(const QList<qint64>& rowIds)
    {
        return typed<T>(objectsChecked(T::entity(), rowIds));
    }

    // Reads the list `relationship` of those of `owners` that have not read it yet, in one query
    // for them all, as each one's first use of it would: for a pass over the same list of many
    // records.
    template <class T> void readLists(const QList<T*>& owners, const QString& relationship)
    {
        readListsOf(T::entity(), QList<PersistentModel*>(owners.cbegin(), owners.cend()),
                    relationship);
    }

    // Starts reading, on a thread of its own through a read-only connection, the records of T
    // that `descriptor` asks for; the first fetch of T with the same conditions and sort keys
    // then takes them instead of reading the file, if nothing can have changed since the read
    // began: no save of records of T or of a model they point at, no commit of another
    // connection, no record of T waiting to be saved. Otherwise that fetch reads as any other.
    // Such a save drops the read; a store in memory reads nothing ahead. `urgency` is the worker's:
    // `later` reads at a lower priority. `whenDone`, if given, is called on this context's thread
    // on a later turn of its events, once the read is over (done, failed or dropped) or when none
    // could be begun; never after the context is gone.
    template <class T>
    void prefetch(const FetchDescriptor<T>& descriptor,
                  Platform::WorkAhead::Urgency urgency = Platform::WorkAhead::Urgency::soon,
                  std::function<void()> whenDone = {})
    {
        prefetchObjects(T::entity(), FetchRequest::from(descriptor), urgency, std::nullopt,
                        std::move(whenDone));
    }
    // As `prefetch`, and once the worker has read every record (in the descriptor's order,
    // outside any context), it works `digest` out of them there: plain values that
    // `prefetchedDigest` hands out before a fetch takes the records.
    template <class T, class Digest>
    void prefetchDigested(const FetchDescriptor<T>& descriptor,
                          Platform::WorkAhead::Urgency urgency, Digest digest)
    {
        prefetchObjects(T::entity(), FetchRequest::from(descriptor), urgency, std::nullopt, {}, {},
                        [digest = std::move(digest)](const RecordsRead& records) {
                            std::vector<const T*> read;
                            read.reserve(records.size());
                            for (const auto& record : records)
                                read.push_back(static_cast<const T*>(record.get()));
                            return std::any(digest(read));
                        });
    }
    // What that digest worked out for the read a fetch with `descriptor` would take, once the
    // worker is done; none when no such read is left or what it read may be out of date. The
    // records stay for that fetch.
    template <class D, class T>
    std::optional<D> prefetchedDigest(const FetchDescriptor<T>& descriptor)
    {
        const std::any* found = prefetchedDigestOf(T::entity(), FetchRequest::from(descriptor));
        const D* digest = found ? std::any_cast<D>(found) : nullptr;
        return digest ? std::optional<D>(*digest) : std::nullopt;
    }
    // Starts reading ahead the first `count` records of T that `descriptor`'s conditions select,
    // in its order, before its predicate, which is not applied: what a screen shows while
    // `prefetch` reads them all. The file sorts them and stops at `count`, so this reads ahead
    // only for sort keys the file orders as the records do (integers, instants, booleans).
    // The to-many `lists` of those records are read with them, and taken with them as each
    // one's first use of them would read them.
    template <class T>
    void prefetchFirst(const FetchDescriptor<T>& descriptor, int count,
                       Platform::WorkAhead::Urgency urgency = Platform::WorkAhead::Urgency::soon,
                       const QStringList& lists = {})
    {
        prefetchObjects(T::entity(), FetchRequest::from(descriptor), urgency, count, {}, lists);
    }
    // Whether a read begun by `prefetch` that a fetch with `descriptor` would take is still
    // there: neither taken nor dropped by a save.
    template <class T> bool hasPrefetched(const FetchDescriptor<T>& descriptor) const
    {
        return hasPrefetchedObjects(T::entity(), FetchRequest::from(descriptor));
    }
    // Those records, made this context's once the worker has read them; none when no such read
    // was begun or is left, or when what it read may be out of date. Nothing is read here.
    template <class T>
    std::optional<QList<T*>> takeFirstPrefetched(const FetchDescriptor<T>& descriptor, int count)
    {
        const auto found = takePrefetched(T::entity(), FetchRequest::from(descriptor), count);
        return found ? std::optional<QList<T*>>(typed<T>(*found)) : std::nullopt;
    }
    // How many fetches took the records read ahead for them.
    int prefetchesTaken() const { return m_prefetchesTaken; }

    Result<void, StoreError> save();
    void rollback();
    bool hasChanges() const;
    // Whether records of `entity` wait to be saved: inserted, edited or removed since.
    bool hasChanges(const EntityDescription& entity) const;
    // A connection of its own to this context's database, reading only what was saved.
    Result<std::unique_ptr<ReadOnlyConnection>, StoreError> openReadOnlyConnection() const;

    // The clock records and the code that writes them ask for the current instant. It must
    // outlive the context.
    const Platform::Clock& clock() const { return *m_clock; }
    void setClock(const Platform::Clock& clock) { m_clock = &clock; }

    bool autosaveEnabled() const { return m_autosaveEnabled; }
    void setAutosaveEnabled(bool enabled);

    // Makes the next save fail with `reason`, leaving the changes pending (for tests of the
    // callers' failure paths).
    void failNextSave(const QString& reason);
    // Makes the next fetch fail the same way.
    void failNextFetch(const QString& reason);

signals:
    // After every successful save: the rows it wrote, by model type. Emitted before `didSave`.
    void savedChanges(const Store::SavedChanges& changes);
    // After every successful save, with the names of the model types it changed (those of
    // `savedChanges`).
    void didSave(const QSet<QString>& changedModelNames);
    // After a rollback that discarded changes: the rows whose pending insert (now gone), delete
    // (now back) or edit (now undone) it discarded. Emitted before `didRollback`.
    void rolledBack(const Store::SavedChanges& discarded);
    // After a rollback that discarded changes, with the names of the model types they touched.
    void didRollback(const QSet<QString>& changedModelNames);
    // Once per run of failing autosaves; the changes stay pending.
    void autosaveFailed(const QString& description);

private:
    friend class ModelContainer;
    friend class PersistentModel;

    template <class T> static QList<T*> typed(const QList<PersistentModel*>& found)
    {
        QList<T*> result;
        result.reserve(found.size());
        for (auto* object : found)
            result.push_back(static_cast<T*>(object));
        return result;
    }
    // Over any error type, so that the header needs no definition of Result.
    template <class T, class E>
    static Result<QList<T*>, E> typed(Result<QList<PersistentModel*>, E> found)
    {
        if (!found)
            return failure(found.error());
        return typed<T>(found.value());
    }

    using RecordsRead = std::vector<std::unique_ptr<PersistentModel>>;

    ModelContext(ModelContainer& container, const Platform::Clock& clock);

    void insertObject(std::unique_ptr<PersistentModel> object);
    void insertObject(std::unique_ptr<PersistentModel> object, const QDateTime& instant);
    void joinInverseLists(PersistentModel& object);
    QList<PersistentModel*> fetchObjects(const EntityDescription& entity,
                                         const FetchRequest& request);
    Result<QList<PersistentModel*>, StoreError> fetchObjectsChecked(const EntityDescription& entity,
                                                                    const FetchRequest& request);
    // The records that meet the conditions of `criteria`: the file's rows, the loaded records
    // in place of theirs, and the pending ones, in no order.
    Result<QList<PersistentModel*>, StoreError> readObjects(const EntityDescription& entity,
                                                            const FetchCriteria& criteria);
    void prefetchObjects(const EntityDescription& entity, const FetchRequest& request,
                         Platform::WorkAhead::Urgency urgency,
                         std::optional<int> first = std::nullopt,
                         std::function<void()> whenDone = {}, const QStringList& lists = {},
                         std::function<std::any(const RecordsRead&)> digest = {});
    const std::any* prefetchedDigestOf(const EntityDescription& entity,
                                       const FetchRequest& request);
    bool hasPrefetchedObjects(const EntityDescription& entity, const FetchRequest& request) const;
    // The read ahead that answers a fetch of `entity` with `request`, or the end.
    std::vector<std::unique_ptr<FetchAhead>>::iterator
    fetchAheadFor(const EntityDescription& entity, const FetchRequest& request,
                  std::optional<int> first);
    // Whether what `ahead` read may stand for the file and this context's records now.
    bool stillCurrent(const FetchAhead& ahead, const EntityDescription& entity) const;
    // The records read ahead for a fetch of `entity` with `request` (of its `first` rows alone,
    // or of all), made this context's; none when nothing was read ahead for it or what was may
    // be out of date.
    std::optional<QList<PersistentModel*>> takePrefetched(const EntityDescription& entity,
                                                          const FetchRequest& request,
                                                          std::optional<int> first = std::nullopt);
    PersistentModel* objectFor(const EntityDescription& entity, qint64 rowId);
    Result<PersistentModel*, StoreError> objectChecked(const EntityDescription& entity,
                                                       qint64 rowId);
    Result<QList<PersistentModel*>, StoreError> objectsChecked(const EntityDescription& entity,
                                                               const QList<qint64>& rowIds);
    void loadMembers(PersistentModel& owner, int relationshipIndex, ToManySlot& slot);
    void readListsOf(const EntityDescription& entity, const QList<PersistentModel*>& owners,
                     const QString& relationship);
    // The owners of `owners` whose list `relationshipIndex` is not read yet, by row id.
    std::unordered_map<qint64, PersistentModel*>
    ownersOfUnreadLists(const QList<PersistentModel*>& owners, int relationshipIndex) const;
    // Sets the list `relationshipIndex` of each of `unread` from `read`, the members the file
    // holds for them with the owner each points at there: those that still point there, and
    // those that point there now.
    void fillLists(const EntityDescription& entity, int relationshipIndex,
                   const std::unordered_map<qint64, PersistentModel*>& unread,
                   const std::vector<std::pair<PersistentModel*, PersistentModel*>>& read);
    // Adds to each list of `lists` the records inserted or edited since the last save that
    // point at its owner now, through the to-one `inverse` of `target`.
    void joinPendingMembers(const EntityDescription& target, int inverse,
                            std::unordered_map<PersistentModel*, QList<PersistentModel*>>& lists);
    void noteChanged(PersistentModel& object);
    void detach(PersistentModel& object);
    void scheduleAutosave();
    void runAutosave();
    // The pending records of one model type, each list in row-id order.
    struct PendingBatch {
        const EntityDescription* entity = nullptr;
        std::vector<PersistentModel*> inserted, updated, deleted;
    };
    std::vector<PendingBatch> pendingBatches() const;
    QString danglingReference(const std::vector<PendingBatch>& batches) const;
    QString unnumberedInsert(const std::vector<PendingBatch>& batches) const;
    static SavedChanges changesOf(const std::vector<PendingBatch>& batches);
    void addReferencesTheFileClears(const std::vector<PendingBatch>& batches,
                                    SavedChanges& changes);
    void forgetLoadedMembers();

    // Row ids are never reused and never meet a loaded row: new ones start above the largest
    // the file has ever held. When the file cannot tell that number, new records get
    // provisional negative ids, which no stored row has, and saving them is refused.
    // A pending list may keep records that have since moved on to another change; only those
    // whose `m_pending` still names the list count.
    struct Registry {
        std::unordered_map<qint64, std::unique_ptr<PersistentModel>> byRowId;
        std::vector<PersistentModel*> inserted, updated, deleted;
        bool numbered = false; // whether the two below were read from the file
        qint64 nextRowId = 0;
        QString numberingProblem;
        qint64 takeRowId() { return numberingProblem.isEmpty() ? nextRowId++ : nextRowId--; }
    };
    Registry& registry(const EntityDescription& entity);
    // The same, numbered from the file, for a record about to be made.
    Registry& numberingRegistry(const EntityDescription& entity);
    // Lists `object` in `registry`, its model's, as waiting for `change`.
    void markPending(Registry& registry, PersistentModel& object,
                     std::vector<PersistentModel*> Registry::*list, PendingChange change);
    void clearPending();
    QList<PersistentModel*> loadedObjects(const EntityDescription& entity);
    PersistentModel* materialize(const EntityDescription& entity, const class SqlStatement& row);
    // Makes `object`, just read from its row, one of this context's records.
    PersistentModel* adopt(const EntityDescription& entity,
                           std::unique_ptr<PersistentModel> object);

    ModelContainer& m_container;
    const Platform::Clock* m_clock;
    std::unordered_map<const EntityDescription*, Registry> m_registries;
    qsizetype m_pendingCount = 0; // records with a pending change
    std::vector<std::unique_ptr<PersistentModel>> m_detached;
    // Stopped and waited for before the records and the container go.
    std::vector<std::unique_ptr<FetchAhead>> m_fetchesAhead;
    int m_prefetchesTaken = 0;
    QString m_injectedSaveFailure;
    QString m_injectedFetchFailure;
    bool m_autosaveEnabled = true;
    bool m_autosaveScheduled = false;
    bool m_autosaveFailureReported = false;
};

} // namespace Store

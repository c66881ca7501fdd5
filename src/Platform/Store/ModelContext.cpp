/*
 * Holds one record in memory for each loaded row and turns edits of those records into writes to
 * the store. A registry per model owns its records by row id and lists the ones inserted, updated
 * or removed since the last save, and a record's own pending mark says which list counts. Reads
 * look in the registry before making a record, and they judge edited records by their values in
 * memory. Edits mark records pending and post an autosave; a save writes the lists in one
 * transaction and then announces them, while a rollback empties them and reads the rows again.
 * Reads ahead are done by workers, but their records join the registries here, and only while the
 * file and the model are unchanged.
 */
#include "Platform/Store/ModelContext.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/EntityTable.h"
#include "Platform/Store/FetchAhead.h"
#include "Platform/Store/FetchCriteria.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/PersistentModel.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"

#include <QMetaObject>
#include <algorithm>
#include <sqlite3.h>
#include <utility>

namespace Store {

namespace {

// The model a to-many list holds, and the index of its members' reference to the owner.
struct ListMembers {
    const EntityDescription& entity;
    // `reference` uses this index unchecked, so it must belong to an existing relationship; a
    // lookup that finds none gives a negative number.
    int inverse;
    const RelationshipDescription& reference() const
    {
        return entity.relationships[size_t(inverse)];
    }
};

// Follows the target and inverse names without checking either, so both must exist in the schema
// for any to-many list passed here.
ListMembers membersOf(const Schema& schema, const RelationshipDescription& list)
{
    const EntityDescription& target = *schema.entity(list.targetName);
    return {target, target.relationshipIndex(list.inverseName)};
}

// The index of `entity`'s to-many relationship `name`; none when it has no such list.
std::optional<int> toManyIndex(const EntityDescription& entity, const QString& name)
{
    const int index = entity.relationshipIndex(name);
    // The negative index is tested first, since it would otherwise be used as a huge subscript
    // after the cast.
    if (index < 0 || !entity.relationships[size_t(index)].toMany)
        return std::nullopt;
    return index;
}

} // namespace

ModelContext::ModelContext(ModelContainer& container, const Platform::Clock& clock)
    : m_container(container), m_clock(&clock)
{
}

// Defined here, where `FetchAhead` is a complete type, because destroying the reads still held in
// `m_fetchesAhead` needs its destructor.
ModelContext::~ModelContext() = default;

// Makes an empty registry at a model's first use. Callers such as `readObjects` keep the returned
// reference while registries of other models are made, so the map must not move its elements when
// it grows.
ModelContext::Registry& ModelContext::registry(const EntityDescription& entity)
{
    return m_registries.try_emplace(&entity).first->second;
}

// The file's numbering is read when the first record of a model is made here, not when the
// first is read: most models are only read at start.
ModelContext::Registry& ModelContext::numberingRegistry(const EntityDescription& entity)
{
    Registry& r = registry(entity);
    // The mark is set before the file is asked, so the question is put once per registry even when
    // it fails.
    if (std::exchange(r.numbered, true))
        return r;
    if (const auto largest = m_container.table(entity).largestRowIdEverUsed(); largest) {
        // If 41 is the largest id ever used, the first new record gets 42, even when row 41 has
        // since been deleted.
        r.nextRowId = largest.value() + 1;
    } else {
        // A failure does not stop the insert: the message is kept in the registry, and `save`
        // refuses the model's inserted records through `unnumberedInsert`.
        r.nextRowId = -1;
        r.numberingProblem = largest.error().message;
    }
    return r;
}

void ModelContext::insertObject(std::unique_ptr<PersistentModel> object)
{
    insertObject(std::move(object), clock().now());
}

void ModelContext::insertObject(std::unique_ptr<PersistentModel> object, const QDateTime& instant)
{
    // The record must be non-null and belong to no context yet. Release builds drop this check, so
    // the caller has to keep the rule.
    Q_ASSERT(object && !object->m_context);
    object->stampInsertion(instant);
    const auto& entity = object->entityDescription();
    Registry& r = numberingRegistry(entity);
    // Taken before the move below empties `object`; the registry owns the record from then on, and
    // this pointer stays valid because the record itself does not move.
    PersistentModel* raw = object.get();
    raw->m_context = this;
    // The id has to be set before the record enters the registry, where it is the key.
    raw->m_rowId = r.takeRowId();
    r.byRowId.emplace(raw->m_rowId, std::move(object));
    markPending(r, *raw, &Registry::inserted, PersistentModel::Pending::inserted);
    joinInverseLists(*raw);
    scheduleAutosave();
}

// A record made outside the context joins the loaded lists of the records it points at, and
// its own lists keep only members that are in the context too.
void ModelContext::joinInverseLists(PersistentModel& object)
{
    const auto& entity = object.entityDescription();
    for (const auto& relationship : entity.relationships) {
        if (relationship.toMany) {
            relationship.toManySlot(object)->members.removeIf(
                [this](const PersistentModel* member) { return member->m_context != this; });
            continue;
        }
        // Looks at a target already resolved in the slot; a reference known just by its row id is
        // not loaded for this.
        PersistentModel* target = relationship.toOneSlot(object)->object;
        const auto* inverse = m_container.schema().inverseOf(relationship);
        if (!target || target->m_context != this || !inverse)
            continue;
        ToManySlot* members = inverse->toManySlot(*target);
        // A list that was not read yet is left alone: its first read finds this record among the
        // pending inserts, in `joinPendingMembers`. A loaded list is not read again, so the record
        // has to be added here, once.
        if (members->loaded && !members->members.contains(&object))
            members->members.push_back(&object);
    }
}

PersistentModel* ModelContext::materialize(const EntityDescription& entity, const SqlStatement& row)
{
    return adopt(entity, m_container.table(entity).decodeRow(row));
}

// Gives the registry a record decoded from a row. The row id must not be registered yet: `emplace`
// would keep the earlier record and destroy this one, leaving the returned pointer dangling.
// Callers look the id up first.
PersistentModel* ModelContext::adopt(const EntityDescription& entity,
                                     std::unique_ptr<PersistentModel> object)
{
    object->m_context = this;
    // A reference to a record removed in this context reads as none: the file drops it on the
    // next save, and writing the stale id back would break that save's foreign keys.
    for (const auto& relationship : entity.relationships) {
        if (relationship.toMany)
            continue;
        ToOneSlot* slot = relationship.toOneSlot(*object);
        // Zero means there is no unresolved row id to check.
        if (!slot->faultRowId)
            continue;
        const auto& targets =
            registry(*m_container.schema().entity(relationship.targetName)).byRowId;
        // A removed record stays in its registry, marked deleted, until a save detaches it, so it
        // can be found here. With record 7 removed but not saved, a row read now that refers to 7
        // gets 0 in its slot.
        if (auto it = targets.find(slot->faultRowId); it != targets.end() && it->second->m_deleted)
            slot->faultRowId = 0;
    }
    PersistentModel* raw = object.get();
    registry(entity).byRowId.emplace(raw->m_rowId, std::move(object));
    return raw;
}

// Starts a read on workers and keeps it in `m_fetchesAhead` until a matching fetch takes it or a
// save of a model it reads drops it. `whenDone` runs in this context's thread whether or not a
// read could be started.
void ModelContext::prefetchObjects(const EntityDescription& entity, const FetchRequest& request,
                                   Platform::WorkAhead::Urgency urgency, std::optional<int> first,
                                   std::function<void()> whenDone, const QStringList& lists,
                                   std::function<std::any(const RecordsRead&)> digest)
{
    // Posted to this context from the worker: the context joins its workers before it goes,
    // and what was posted to it goes with it.
    std::function<void()> finished;
    if (whenDone)
        finished = [this, whenDone = std::move(whenDone)] {
            // Queued, so the callback runs from a later turn of the event loop, never inside this
            // call, even on the path below that reads nothing.
            QMetaObject::invokeMethod(this, whenDone, Qt::QueuedConnection);
        };
    // The worker sorts by the keys alone: a predicate or `lessThan` may read other records.
    auto criteria =
        FetchCriteria::make(entity, FetchRequest{request.conditions, {}, request.sortBy, {}, -1});
    // Nothing is read ahead for a store in memory, for criteria that cannot be built, or for a
    // first part whose order depends on more than the order keys. The later fetch then reads for
    // itself, and it is the one that reports an error in the criteria.
    if (m_container.configuration().inMemory || !criteria ||
        (first && !criteria->sortsByOrderKeysAlone())) {
        if (finished)
            finished();
        return;
    }
    std::vector<FetchAhead::ListAlong> along;
    for (const QString& name : lists) {
        const std::optional<int> index = toManyIndex(entity, name);
        // A name that is no to-many list of this model is skipped without an error; its absence
        // costs just the early read.
        if (!index)
            continue;
        const ListMembers target =
            membersOf(m_container.schema(), entity.relationships[size_t(*index)]);
        along.push_back({*index, &m_container.table(target.entity), target.inverse});
    }
    m_fetchesAhead.push_back(std::make_unique<FetchAhead>(
        m_container.table(entity), std::move(criteria).value(), m_container.database(), urgency,
        m_container.configuration().readAheadWorkers, first, std::move(finished), std::move(along),
        std::move(digest)));
}

// Looks at the digest without taking the read, so a fetch can still use the records. The pointer
// must not be kept past the fetch that takes the read or a save that may drop it. Null covers no
// matching read, no digest, and a read that is out of date.
const std::any* ModelContext::prefetchedDigestOf(const EntityDescription& entity,
                                                 const FetchRequest& request)
{
    const auto it = fetchAheadFor(entity, request, std::nullopt);
    if (it == m_fetchesAhead.end())
        return nullptr;
    const std::any& digest = (*it)->digest();
    return digest.has_value() && stillCurrent(**it, entity) ? &digest : nullptr;
}

std::vector<std::unique_ptr<FetchAhead>>::iterator
ModelContext::fetchAheadFor(const EntityDescription& entity, const FetchRequest& request,
                            std::optional<int> first)
{
    return std::find_if(m_fetchesAhead.begin(), m_fetchesAhead.end(),
                        [&](const auto& ahead) { return ahead->answers(entity, request, first); });
}

// A read ahead knows the file alone, so one pending change in the model is enough to refuse it: a
// record edited in memory until it no longer meets the conditions would still be among the rows
// read. Pending members of the lists read along are not tested here; `fillLists` judges them.
bool ModelContext::stillCurrent(const FetchAhead& ahead, const EntityDescription& entity) const
{
    return ahead.fileUnchanged() && !hasChanges(entity);
}

bool ModelContext::hasChanges(const EntityDescription& entity) const
{
    // Looks the registry up without making one, which `registry` would do and a const method
    // cannot.
    const auto found = m_registries.find(&entity);
    if (found == m_registries.cend())
        return false;
    const Registry& r = found->second;
    // A list may hold entries that no longer count: a record updated and then removed is still in
    // `updated`, and one inserted and then removed is still in `inserted`. An entry counts when
    // its own mark agrees with the list.
    const auto waiting = [](const std::vector<PersistentModel*>& list,
                            PersistentModel::Pending change) {
        return std::any_of(list.cbegin(), list.cend(),
                           [change](const PersistentModel* o) { return o->m_pending == change; });
    };
    return waiting(r.inserted, PersistentModel::Pending::inserted) ||
           waiting(r.updated, PersistentModel::Pending::updated) ||
           waiting(r.deleted, PersistentModel::Pending::deleted);
}

bool ModelContext::hasPrefetchedObjects(const EntityDescription& entity,
                                        const FetchRequest& request) const
{
    // Tells that a matching read is held, not that it will be used: `takePrefetched` may still
    // refuse it because of a change.
    return std::any_of(m_fetchesAhead.cbegin(), m_fetchesAhead.cend(), [&](const auto& ahead) {
        return ahead->answers(entity, request, std::nullopt);
    });
}

std::optional<QList<PersistentModel*>> ModelContext::takePrefetched(const EntityDescription& entity,
                                                                    const FetchRequest& request,
                                                                    std::optional<int> first)
{
    const auto it = fetchAheadFor(entity, request, first);
    if (it == m_fetchesAhead.end())
        return std::nullopt;
    // The read leaves the list before it is judged, so a refused one is gone too and the next
    // fetch does not meet it again. Moving it out first also keeps it alive past the `erase`,
    // which invalidates `it`.
    const std::unique_ptr<FetchAhead> ahead = std::move(*it);
    m_fetchesAhead.erase(it);
    auto read = ahead->take();
    // Judged after `take`, so that a change made up to this point counts.
    if (!read || !stillCurrent(*ahead, entity))
        return std::nullopt;
    // One record per row: a row already loaded keeps its record, which matches the file.
    const auto adoptAll = [this](const EntityDescription& model, auto& objects, auto recordOf) {
        // The lambda serves both the records asked for and the members of their lists; `recordOf`
        // picks the owning pointer out of either kind of element.
        Registry& r = registry(model);
        r.byRowId.reserve(r.byRowId.size() + objects.size());
        QList<PersistentModel*> adopted;
        adopted.reserve(qsizetype(objects.size()));
        for (auto& object : objects) {
            std::unique_ptr<PersistentModel>& record = recordOf(object);
            const auto loaded = r.byRowId.find(record->m_rowId);
            // For the model asked for, a loaded record cannot be edited or removed here, since
            // `stillCurrent` ruled out pending changes. A list member can be, and `fillLists`
            // leaves out those that are removed or point elsewhere. When the row is already
            // loaded, the copy just read is dropped together with `read`.
            adopted.push_back(loaded != r.byRowId.end() ? loaded->second.get()
                                                        : adopt(model, std::move(record)));
        }
        return adopted;
    };
    const QList<PersistentModel*> found = adoptAll(
        entity, read.value().records, [](auto& record) -> auto& { return record; });
    for (size_t i = 0; i < ahead->lists().size(); ++i) {
        const FetchAhead::ListAlong& list = ahead->lists()[i];
        // The lists read along come in the order they were asked for, so one index serves both
        // `lists()` and the result.
        std::vector<FetchAhead::Member>& members = read.value().lists[i];
        const QList<PersistentModel*> adopted = adoptAll(
            list.members->entity(), members,
            [](FetchAhead::Member & member) -> auto& { return member.record; });
        // An owner whose list is already loaded is not in this map, so its list, with any edits
        // made in memory, is kept.
        const auto unread = ownersOfUnreadLists(found, list.relationship);
        std::vector<std::pair<PersistentModel*, PersistentModel*>> inFile;
        // `adopted` has one entry per member in the same order, so `adopted[m]` is the record for
        // `members[m]`.
        for (size_t m = 0; m < members.size(); ++m)
            if (const auto owner = unread.find(members[m].ownerRowId); owner != unread.end())
                inFile.emplace_back(adopted[qsizetype(m)], owner->second);
        fillLists(entity, list.relationship, unread, inFile);
    }
    ++m_prefetchesTaken;
    return found;
}

// Gives null both for a missing row and for a failed read; a caller that must tell them apart uses
// `objectChecked`.
PersistentModel* ModelContext::objectFor(const EntityDescription& entity, qint64 rowId)
{
    const auto found = objectChecked(entity, rowId);
    return found ? found.value() : nullptr;
}

Result<PersistentModel*, StoreError> ModelContext::objectChecked(const EntityDescription& entity,
                                                                 qint64 rowId)
{
    Registry& r = registry(entity);
    // A removed record reads as missing without asking the file, where its row still exists until
    // the next save.
    if (auto it = r.byRowId.find(rowId); it != r.byRowId.end())
        return it->second->m_deleted ? nullptr : it->second.get();
    // The statement belongs to the table and is shared between lookups, so it must be reset before
    // the next one binds an id: SQLite refuses to bind a statement that is still being stepped.
    auto& select = m_container.table(entity).selectById();
    select.bindInteger(1, rowId);
    PersistentModel* object = select.next() ? materialize(entity, select) : nullptr;
    // The message is taken before the reset, while it still describes this read, and the reset
    // happens before either return.
    const QString error = select.errorMessage();
    select.reset();
    if (!error.isEmpty())
        return failure(StoreError{QStringLiteral("Os registros de %1 não puderam ser lidos: %2")
                                      .arg(entity.name, error)});
    return object;
}

// Keeps the order of the ids and leaves out those without a record: for 4, 9 and 5, with 9
// removed, the result is the records of 4 and 5. A repeated id gives the same record twice. The
// first failed read drops the whole result.
Result<QList<PersistentModel*>, StoreError>
ModelContext::objectsChecked(const EntityDescription& entity, const QList<qint64>& rowIds)
{
    // The exchange empties the reason, so one requested failure is used up by one call.
    if (!m_injectedFetchFailure.isEmpty())
        return failure(StoreError{std::exchange(m_injectedFetchFailure, QString())});
    QList<PersistentModel*> found;
    for (const qint64 rowId : rowIds) {
        const auto object = objectChecked(entity, rowId);
        if (!object)
            return failure(object.error());
        if (object.value())
            found.push_back(object.value());
    }
    return found;
}

// An error reads as an empty list here; `fetchObjectsChecked` keeps the two apart.
QList<PersistentModel*> ModelContext::fetchObjects(const EntityDescription& entity,
                                                   const FetchRequest& request)
{
    auto found = fetchObjectsChecked(entity, request);
    return found ? found.value() : QList<PersistentModel*>();
}

Result<QList<PersistentModel*>, StoreError>
ModelContext::fetchObjectsChecked(const EntityDescription& entity, const FetchRequest& request)
{
    if (!m_injectedFetchFailure.isEmpty())
        return failure(StoreError{std::exchange(m_injectedFetchFailure, QString())});
    // Checked before anything is read, so a mistyped key loads no record.
    const auto criteria = FetchCriteria::make(entity, request);
    if (!criteria)
        return failure(criteria.error());
    QList<PersistentModel*> found;
    bool sorted = false;
    // A read that is missing or refused falls through to the file below, so reading ahead changes
    // the cost of a fetch and not its result.
    if (auto prefetched = takePrefetched(entity, request)) {
        found = std::move(*prefetched);
        // In the keys' order already; only `lessThan` can reorder their ties.
        sorted = !request.lessThan;
    } else {
        auto read = readObjects(entity, criteria.value());
        if (!read)
            return failure(read.error());
        found = std::move(read).value();
    }
    // The predicate runs here, after the read, because it may load other records. Filtering before
    // the sort also leaves fewer records to compare.
    if (request.predicate)
        found.removeIf([&](PersistentModel* o) { return !request.predicate(*o); });
    if (!sorted)
        criteria->sort(found);
    // The limit comes last, since cutting before the filter or the sort would keep the wrong
    // records. With a limit of 10, 25 matches become the first 10 in order; 0 gives an empty list,
    // and a negative limit cuts nothing.
    if (request.fetchLimit >= 0 && found.size() > request.fetchLimit)
        found.resize(request.fetchLimit);
    return found;
}

// Joins two sources: the rows that meet the conditions in the file, and the pending records that
// meet them in memory. The result is in no promised order; the caller sorts it.
Result<QList<PersistentModel*>, StoreError>
ModelContext::readObjects(const EntityDescription& entity, const FetchCriteria& criteria)
{
    QList<PersistentModel*> found;
    QString error;
    auto select = m_container.table(entity).selectWhere(criteria.request().conditions, error);
    if (!select)
        return failure(StoreError{QStringLiteral("Os registros de %1 não puderam ser lidos: %2")
                                      .arg(entity.name, error)});
    Registry& r = registry(entity);
    qsizetype rowsRead = 0;
    while (select->next()) {
        ++rowsRead;
        const qint64 rowId = select->integer(0);
        auto it = r.byRowId.find(rowId);
        if (it == r.byRowId.end()) {
            // A record made from its row just now has no pending change, so the file's verdict on
            // the conditions holds for it.
            found.push_back(materialize(entity, *select));
            continue;
        }
        PersistentModel* object = it->second.get();
        // Edited records are judged by their values in memory, below.
        if (!object->m_deleted && object->m_pending != PersistentModel::Pending::updated)
            found.push_back(object);
    }
    if (select->failed())
        return failure(StoreError{QStringLiteral("Os registros de %1 não puderam ser lidos: %2")
                                      .arg(entity.name, select->errorMessage())});
    // The statement is let go first, so that it holds none of the cache's pages when they are
    // released.
    select.reset();
    // The connection's cache is sized for the pages a large save changes; the pages a read of
    // many rows left there would stay for good (some 8 MB for every task of a large store),
    // while the system keeps the file's pages at hand anyway.
    constexpr qsizetype manyRows = 1'000;
    if (rowsRead >= manyRows)
        sqlite3_db_release_memory(m_container.database().handle());
    // By index: judging a record may load others, though never a pending one.
    auto addPending = [&](const std::vector<PersistentModel*>& pending,
                          PersistentModel::Pending change) {
        // The size is read again on each pass, and the element again by index, so a list that grew
        // would not leave a stale iterator behind.
        for (size_t i = 0; i < pending.size(); ++i) {
            PersistentModel* object = pending[i];
            // The mark is tested because a record removed after its edit or insertion is still in
            // this list.
            if (object->m_pending == change && criteria.meetsConditions(*object))
                found.push_back(object);
        }
    };
    addPending(r.updated, PersistentModel::Pending::updated);
    addPending(r.inserted, PersistentModel::Pending::inserted);
    return found;
}

// A copy, since resolving references while walking it may load more records.
QList<PersistentModel*> ModelContext::loadedObjects(const EntityDescription& entity)
{
    QList<PersistentModel*> objects;
    const auto& byRowId = registry(entity).byRowId;
    objects.reserve(qsizetype(byRowId.size()));
    // Removed records that were not saved yet are included, so the caller has to test `m_deleted`.
    // The order is the map's own.
    for (const auto& [rowId, object] : byRowId)
        objects.push_back(object.get());
    return objects;
}

void ModelContext::loadMembers(PersistentModel& owner, int relationshipIndex, ToManySlot& slot)
{
    const ListMembers target = membersOf(
        m_container.schema(), owner.entityDescription().relationships[size_t(relationshipIndex)]);
    // Asks memory, not the file, where the member points now. The reference is resolved and
    // compared by address, which works because a row has one record in this context.
    auto pointsHere = [&](PersistentModel& member) {
        return !member.m_deleted &&
               member.resolveToOne(*target.reference().toOneSlot(member)) == &owner;
    };

    // A map with a single owner, so that `joinPendingMembers` can serve this method and
    // `fillLists` alike. The reference below stays valid because that method adds no owners.
    std::unordered_map<PersistentModel*, QList<PersistentModel*>> lists;
    QList<PersistentModel*>& members = lists[&owner];
    // Rows that point here in the file, unless their reference changed in memory since...
    for (const qint64 rowId :
         m_container.table(target.entity).rowIdsRelatedTo(target.inverse, owner.m_rowId)) {
        // Suppose rows 3 and 5 point here in the file, 5 was edited to point elsewhere, and 8 was
        // edited to point here. Then 3 is kept, 5 fails `pointsHere`, and 8 comes from the pending
        // records. A removed member reads as null and is left out.
        PersistentModel* member = objectFor(target.entity, rowId);
        if (member && pointsHere(*member))
            members.push_back(member);
    }
    // ...and those that point here now.
    joinPendingMembers(target.entity, target.inverse, lists);
    // The slot is written once everything is gathered, and its earlier members are replaced, not
    // added to.
    slot.members = members;
    slot.loaded = true;
}

// Does for many owners in one query what `loadMembers` does for one. Lists that are already loaded
// are not read again, and a name that is no to-many list does nothing.
void ModelContext::readListsOf(const EntityDescription& entity,
                               const QList<PersistentModel*>& owners, const QString& name)
{
    const std::optional<int> listIndex = toManyIndex(entity, name);
    if (!listIndex)
        return;
    const int index = *listIndex;
    const std::unordered_map<qint64, PersistentModel*> unread = ownersOfUnreadLists(owners, index);
    if (unread.empty())
        return;
    QList<qint64> rowIds;
    rowIds.reserve(qsizetype(unread.size()));
    for (const auto& [rowId, owner] : unread)
        rowIds.push_back(rowId);
    const ListMembers target = membersOf(m_container.schema(), entity.relationships[size_t(index)]);
    // The members come whole from the one query, each not loaded yet made from its row.
    EntityTable& table = m_container.table(target.entity);
    SqlStatement& select = table.selectRelatedToAny(target.inverse, rowIds);
    const Registry& known = registry(target.entity);
    std::vector<std::pair<PersistentModel*, PersistentModel*>> read; // member, owner in the file
    while (select.next()) {
        const auto it = known.byRowId.find(select.integer(0));
        // Making a record here resolves no references. That waits for `fillLists`, after this
        // statement is reset, because resolving may load more records.
        PersistentModel* member =
            it == known.byRowId.end() ? materialize(target.entity, select) : it->second.get();
        // The owner's id is selected just after the record's own columns: if those take 6 columns,
        // numbered 0 to 5, the owner is in column 6.
        if (const auto owner = unread.find(select.integer(table.selectedColumnCount()));
            owner != unread.end())
            read.emplace_back(member, owner->second);
    }
    // The outcome is saved before the reset, which ends the statement's run.
    const bool failed = select.failed();
    select.reset();
    // A failed read leaves each list to its own first use.
    if (!failed)
        fillLists(entity, index, unread, read);
}

std::unordered_map<qint64, PersistentModel*>
ModelContext::ownersOfUnreadLists(const QList<PersistentModel*>& owners,
                                  int relationshipIndex) const
{
    std::unordered_map<qint64, PersistentModel*> unread;
    // Skips null owners, removed ones, those of another context and those whose list is loaded. An
    // owner given twice ends up in the map once, since the row id is the key.
    for (PersistentModel* owner : owners)
        if (owner && owner->m_context == this && !owner->m_deleted &&
            !owner->entityDescription()
                 .relationships[size_t(relationshipIndex)]
                 .toManySlot(*owner)
                 ->loaded)
            unread.emplace(owner->m_rowId, owner);
    return unread;
}

void ModelContext::fillLists(const EntityDescription& entity, int relationshipIndex,
                             const std::unordered_map<qint64, PersistentModel*>& unread,
                             const std::vector<std::pair<PersistentModel*, PersistentModel*>>& read)
{
    const auto& relationship = entity.relationships[size_t(relationshipIndex)];
    const ListMembers target = membersOf(m_container.schema(), relationship);
    // Each member joins the list its row points at if it still points there, as in
    // `loadMembers`.
    std::unordered_map<PersistentModel*, QList<PersistentModel*>> lists;
    // Makes an empty list for each owner. Without it an owner with no members would never be
    // marked loaded, and its list would be read again.
    for (const auto& [rowId, owner] : unread)
        lists[owner];
    // The row says where the member pointed in the file; the comparison drops one whose reference
    // was changed in memory since. Its new owner, if it is in `lists`, gets it from the pending
    // records below.
    for (const auto& [member, owner] : read)
        if (!member->m_deleted &&
            member->resolveToOne(*target.reference().toOneSlot(*member)) == owner)
            lists[owner].push_back(member);
    joinPendingMembers(target.entity, target.inverse, lists);
    for (auto& [owner, members] : lists) {
        ToManySlot* slot = relationship.toManySlot(*owner);
        slot->members = std::move(members);
        slot->loaded = true;
    }
}

void ModelContext::joinPendingMembers(
    const EntityDescription& target, int inverse,
    std::unordered_map<PersistentModel*, QList<PersistentModel*>>& lists)
{
    // A record with no pending change points where its row does, which the file told; walking
    // every loaded record instead made the first read of many lists quadratic. By index:
    // judging a record may load others.
    const auto& inverseRelationship = target.relationships[size_t(inverse)];
    const Registry& pending = registry(target);
    for (const auto& [list, change] :
         {std::pair(&pending.inserted, PersistentModel::Pending::inserted),
          std::pair(&pending.updated, PersistentModel::Pending::updated)}) {
        for (size_t i = 0; i < list->size(); ++i) {
            PersistentModel* member = (*list)[i];
            // Passes over entries whose mark has moved on, such as an updated record that was
            // removed later.
            if (member->m_pending != change || member->m_deleted)
                continue;
            // A member that points at nothing resolves to null, which is no key in `lists`, so it
            // joins none. The same holds for an owner whose list is not being read.
            const auto owner =
                lists.find(member->resolveToOne(*inverseRelationship.toOneSlot(*member)));
            // An updated record whose reference did not change was already added from its row;
            // `contains` keeps it from appearing twice.
            if (owner != lists.end() && !owner->second.contains(member))
                owner->second.push_back(member);
        }
    }
}

void ModelContext::remove(PersistentModel* object)
{
    // The test for a record already removed also ends the recursion when cascades lead back to a
    // record on the way.
    if (!object || object->m_context != this || object->m_deleted)
        return;
    const auto& entity = object->entityDescription();
    // Load every list and reference first: once deleted, nothing resolves to this record.
    for (const auto& relationship : entity.relationships) {
        if (relationship.toMany)
            object->resolveToMany(*relationship.toManySlot(*object));
        else
            object->resolveToOne(*relationship.toOneSlot(*object));
    }
    // Set before the cascade below for that reason: two records that cascade to each other would
    // otherwise remove one another without end.
    object->m_deleted = true;
    if (object->m_pending == PersistentModel::Pending::inserted) {
        // The record stays in the `inserted` list, but with this mark the readers of that list
        // pass over it. The count goes down by one because nothing is left to save for it.
        object->m_pending = PersistentModel::Pending::none; // it never reaches the file
        --m_pendingCount;
    } else {
        // A record that was already updated is counted once still, and its new mark takes it out
        // of the updates.
        markPending(registry(entity), *object, &Registry::deleted,
                    PersistentModel::Pending::deleted);
    }

    for (size_t i = 0; i < entity.relationships.size(); ++i) {
        const auto& relationship = entity.relationships[i];
        // The resolved target in the slot is still there after the mark is set, thanks to the
        // loading above, so the record can leave that target's list.
        if (!relationship.toMany) {
            // Leave the lists of the record this one pointed at.
            if (PersistentModel* target = relationship.toOneSlot(*object)->object) {
                const auto* inverse = m_container.schema().inverseOf(relationship);
                if (inverse) {
                    ToManySlot* members = inverse->toManySlot(*target);
                    members->members.removeOne(object);
                }
            }
            continue;
        }
        // A copy, because removing a member, or clearing its reference, takes it out of the list
        // being walked.
        const QList<PersistentModel*> members = relationship.toManySlot(*object)->members;
        const auto* target = m_container.schema().entity(relationship.targetName);
        const int inverse = target->relationshipIndex(relationship.inverseName);
        for (auto* member : members) {
            // A cascade removes the member with its own lists and references in turn; under
            // another rule the member stays and loses its reference, which makes it an update to
            // save.
            if (relationship.deleteRule == DeleteRule::cascade)
                remove(member);
            else if (!member->m_deleted)
                member->setRelatedAt(inverse, nullptr);
        }
    }
    // References without a declared inverse are cleared too, so no record points at a
    // deleted one.
    for (const auto* other : m_container.schema().entities()) {
        for (size_t i = 0; i < other->relationships.size(); ++i) {
            const auto& relationship = other->relationships[i];
            if (relationship.toMany || !relationship.inverseName.isEmpty() ||
                relationship.targetName != entity.name)
                continue;
            for (auto* candidate : loadedObjects(*other)) {
                ToOneSlot* slot = relationship.toOneSlot(*candidate);
                // The reference may be resolved to the record or known just by its row id, so both
                // forms are tested. This covers loaded records alone; `addReferencesTheFileClears`
                // reports the rows that are not in memory.
                if (!candidate->m_deleted &&
                    (slot->object == object || slot->faultRowId == object->m_rowId))
                    candidate->setRelatedAt(int(i), nullptr);
            }
        }
    }
    if (object->m_pending != PersistentModel::Pending::deleted)
        detach(*object); // inserted and deleted before any save
    scheduleAutosave();
}

// Takes a record out of the context without destroying it: ownership passes to `m_detached`, so
// pointers held elsewhere, such as those in a save's batches, still lead to a live object. A
// record that is not registered is left as it is.
void ModelContext::detach(PersistentModel& object)
{
    auto& byRowId = registry(object.entityDescription()).byRowId;
    auto it = byRowId.find(object.m_rowId);
    if (it == byRowId.end())
        return;
    object.m_context = nullptr;
    // The move has to come before the erase, which would otherwise destroy the record.
    m_detached.push_back(std::move(it->second));
    byRowId.erase(it);
}

void ModelContext::noteChanged(PersistentModel& object)
{
    // An inserted record keeps its mark: turned into an update, it would be written to a row the
    // file does not have. Its insertion has already scheduled an autosave.
    if (object.m_deleted || object.m_pending == PersistentModel::Pending::inserted)
        return;
    // A record already marked updated is not listed again, which keeps `updated` free of
    // duplicates.
    if (object.m_pending == PersistentModel::Pending::none)
        markPending(registry(object.entityDescription()), object, &Registry::updated,
                    PersistentModel::Pending::updated);
    scheduleAutosave();
}

// The list and the mark must match, since readers of a list skip entries whose mark differs. Old
// entries are not taken out of other lists: a record updated and then removed is in both, and its
// mark says the removal counts.
void ModelContext::markPending(Registry& registry, PersistentModel& object,
                               std::vector<PersistentModel*> Registry::*list,
                               PersistentModel::Pending change)
{
    // Counts records, not changes: an update followed by a removal leaves the count at 1.
    if (object.m_pending == PersistentModel::Pending::none)
        ++m_pendingCount;
    object.m_pending = change;
    (registry.*list).push_back(&object);
}

void ModelContext::clearPending()
{
    for (auto& [entity, r] : m_registries) {
        for (auto* list : {&r.inserted, &r.updated, &r.deleted}) {
            // The lists may still hold records that were inserted, removed and detached before any
            // save, so `m_detached` must keep those alive until the lists are emptied here.
            for (auto* object : *list) {
                object->m_pending = PersistentModel::Pending::none;
                object->m_changedColumns = 0;
            }
            list->clear();
        }
    }
    m_pendingCount = 0;
}

Result<std::unique_ptr<ReadOnlyConnection>, StoreError> ModelContext::openReadOnlyConnection() const
{
    return m_container.openReadOnlyConnection();
}

bool ModelContext::hasChanges() const
{
    // The count is used because a list can be non-empty with nothing left to save, after a record
    // was inserted and removed again.
    return m_pendingCount > 0;
}

QString ModelContext::danglingReference(const std::vector<PendingBatch>& batches) const
{
    for (const auto& batch : batches) {
        for (const auto* objects : {&batch.inserted, &batch.updated}) {
            for (auto* object : *objects) {
                for (const auto& relationship : batch.entity->relationships) {
                    if (relationship.toMany)
                        continue;
                    // Tests references resolved in memory; one known just by its row id is not
                    // examined. A target counts as missing when it was removed or belongs to no
                    // context or another one. Removed records are not searched, since their own
                    // references are not written.
                    const PersistentModel* target = relationship.toOneSlot(*object)->object;
                    if (target && (target->m_context != this || target->m_deleted))
                        return QStringLiteral("%1.%2 refers to a record that is not in the store")
                            .arg(batch.entity->name, relationship.name);
                }
            }
        }
    }
    return QString();
}

QString ModelContext::unnumberedInsert(const std::vector<PendingBatch>& batches) const
{
    for (const auto& batch : batches) {
        // A numbering problem blocks the save only when the model has new records to number;
        // updates and removals do not need new ids.
        if (batch.inserted.empty())
            continue;
        const auto it = m_registries.find(batch.entity);
        if (it != m_registries.end() && !it->second.numberingProblem.isEmpty())
            return it->second.numberingProblem;
    }
    return QString();
}

// Sorts out the lists by each record's current mark, so a record appears in one list of its batch.
// Record 12, updated and then removed, is in two registry lists but comes out under `deleted`
// alone. The batches are copies, which lets `save` and `rollback` clear the registries and still
// use them.
std::vector<ModelContext::PendingBatch> ModelContext::pendingBatches() const
{
    // In key order SQLite appends new rows and visits each page once.
    auto byRowId = [](const PersistentModel* a, const PersistentModel* b) {
        return a->m_rowId < b->m_rowId;
    };
    auto current = [&byRowId](const std::vector<PersistentModel*>& list,
                              PersistentModel::Pending change) {
        std::vector<PersistentModel*> objects;
        objects.reserve(list.size());
        for (auto* object : list) {
            if (object->m_pending == change)
                objects.push_back(object);
        }
        // The check spares sorting a list that is already in order.
        if (!std::is_sorted(objects.begin(), objects.end(), byRowId))
            std::sort(objects.begin(), objects.end(), byRowId);
        return objects;
    };
    std::vector<PendingBatch> batches;
    for (const auto& [entity, r] : m_registries) {
        PendingBatch batch{entity, current(r.inserted, PersistentModel::Pending::inserted),
                           current(r.updated, PersistentModel::Pending::updated),
                           current(r.deleted, PersistentModel::Pending::deleted)};
        if (!batch.inserted.empty() || !batch.updated.empty() || !batch.deleted.empty())
            batches.push_back(std::move(batch));
    }
    return batches;
}

Result<void, StoreError> ModelContext::save()
{
    if (!m_injectedSaveFailure.isEmpty()) {
        const QString reason = std::exchange(m_injectedSaveFailure, QString());
        return failure(StoreError{reason});
    }
    // With nothing pending the save succeeds without opening a transaction or emitting a signal.
    if (!hasChanges())
        return {};
    const std::vector<PendingBatch> batches = pendingBatches();
    // Both checks come before the transaction, so a save refused here has written nothing. When
    // both find a problem, the numbering one is reported.
    for (const QString& problem : {unnumberedInsert(batches), danglingReference(batches)}) {
        if (!problem.isEmpty())
            return failure(
                StoreError{QStringLiteral("As alterações não puderam ser salvas: ") + problem});
    }

    SavedChanges changes = changesOf(batches);
    // Must run before the deletes: it asks the file which rows refer to the deleted ones, and
    // after the deletes those references are already cleared.
    addReferencesTheFileClears(batches, changes);

    SqlDatabase& db = m_container.database();
    SqlTransaction transaction(db);
    if (!transaction.begin())
        return failure(db.error(QStringLiteral("As alterações não puderam ser salvas")));
    QString error;
    // Every insert comes before any update, and every update before any delete.
    auto writeAll = [&](std::vector<PersistentModel*> PendingBatch::*list, auto operation) {
        for (const auto& batch : batches) {
            if (!operation(m_container.table(*batch.entity), batch.*list))
                return false;
        }
        return true;
    };
    // This order lets an updated row refer to one just inserted, and lets references be cleared
    // before the row they pointed at is deleted. The `&&` chain stops at the first failure, whose
    // message is left in `error`.
    const bool written =
        writeAll(&PendingBatch::inserted,
                 [&](EntityTable& t, const auto& objects) { return t.insert(objects, error); }) &&
        writeAll(&PendingBatch::updated,
                 [&](EntityTable& t, const auto& objects) { return t.update(objects, error); }) &&
        writeAll(&PendingBatch::deleted, [&](EntityTable& t, const auto& objects) {
            for (const PersistentModel* object : objects) {
                if (!t.remove(object->m_rowId, error))
                    return false;
            }
            return true;
        });
    if (!written)
        return failure(
            StoreError{QStringLiteral("As alterações não puderam ser salvas: ") + error});
    // Up to here no pending mark or list has been cleared, so after any failure above the changes
    // still wait for another save.
    if (!transaction.commit())
        return failure(db.error(QStringLiteral("As alterações não puderam ser salvas")));

    clearPending();
    for (const auto& batch : batches) {
        // Once its row is gone a removed record leaves the registry; from then on a lookup of its
        // id asks the file.
        for (auto* object : batch.deleted)
            detach(*object);
    }
    // What was read ahead of the models this save wrote, or of those pointing at them, can no
    // longer be taken; other reads still can (the tracker's saves of segments leave the tasks
    // read ahead).
    const QSet<QString> savedModels = changes.modelNames();
    std::erase_if(m_fetchesAhead, [&](const auto& ahead) { return ahead->readsAny(savedModels); });
    for (const auto& ahead : m_fetchesAhead)
        ahead->followSaveOfOtherModels();
    m_autosaveFailureReported = false;
    // Emitted last, when the pending lists are empty and the removed records are detached, so a
    // slot that reads or edits records here meets a settled context. The signal with the rows
    // comes before the one with model names.
    emit savedChanges(changes);
    emit didSave(changes.modelNames());
    return {};
}

SavedChanges ModelContext::changesOf(const std::vector<PendingBatch>& batches)
{
    SavedChanges changes;
    const auto rowIds = [](const std::vector<PersistentModel*>& objects) {
        QList<qint64> ids;
        ids.reserve(qsizetype(objects.size()));
        for (const auto* object : objects)
            ids.append(object->m_rowId);
        return ids;
    };
    for (const auto& batch : batches) {
        changes.addInserted(batch.entity->name, rowIds(batch.inserted));
        changes.addDeleted(batch.entity->name, rowIds(batch.deleted));
    }
    for (const auto& batch : batches)
        changes.addChanged(batch.entity->name, rowIds(batch.updated));
    return changes;
}

// A reference without an inverse is cleared in memory only where the referring record is
// loaded; the file clears the others itself (ON DELETE SET NULL), and those records change too.
void ModelContext::addReferencesTheFileClears(const std::vector<PendingBatch>& batches,
                                              SavedChanges& changes)
{
    for (const auto& batch : batches) {
        if (batch.deleted.empty())
            continue;
        for (const auto* other : m_container.schema().entities()) {
            for (size_t i = 0; i < other->relationships.size(); ++i) {
                const auto& relationship = other->relationships[i];
                if (relationship.toMany || !relationship.inverseName.isEmpty() ||
                    relationship.targetName != batch.entity->name)
                    continue;
                EntityTable& table = m_container.table(*other);
                for (const auto* object : batch.deleted) {
                    // Suppose row 7 is deleted while 20 and 21 refer to it without an inverse, and
                    // just 20 is loaded. `remove` already made 20 an update, but 21 becomes known
                    // as changed only here.
                    for (const qint64 rowId : table.rowIdsRelatedTo(int(i), object->m_rowId))
                        changes.addChanged(other->name, rowId);
                }
            }
        }
    }
}

void ModelContext::rollback()
{
    // Collected before `clearPending`, which resets the very marks that decide what goes into a
    // batch.
    const std::vector<PendingBatch> batches = pendingBatches();
    clearPending();
    for (const auto& batch : batches) {
        // A new record has no row to go back to, so it leaves the context.
        for (auto* object : batch.inserted)
            detach(*object);
        EntityTable& table = m_container.table(*batch.entity);
        for (const auto* objects : {&batch.updated, &batch.deleted}) {
            for (auto* object : *objects) {
                // A removed record is still registered, since its detachment waits for a save, so
                // lifting the mark and reading its row again brings the same object back.
                object->m_deleted = false;
                // A record whose row cannot be read again has no values to return to and leaves
                // the context as well.
                if (!table.reload(*object))
                    detach(*object);
            }
        }
    }
    // Discarded edits may have moved members between lists of records that were not pending
    // themselves, so every loaded list is forgotten, not just those in the batches.
    forgetLoadedMembers();
    if (batches.empty())
        return;
    const SavedChanges discarded = changesOf(batches);
    emit rolledBack(discarded);
    emit didRollback(discarded.modelNames());
}

void ModelContext::forgetLoadedMembers()
{
    for (auto& [entity, r] : m_registries) {
        for (auto& [rowId, object] : r.byRowId) {
            for (const auto& relationship : entity->relationships) {
                if (!relationship.toMany)
                    continue;
                ToManySlot* slot = relationship.toManySlot(*object);
                // An unloaded slot sends the next use of the list back to the file and the pending
                // records; the old members are dropped so that none lingers until then.
                slot->loaded = false;
                slot->members.clear();
            }
        }
    }
}

void ModelContext::setAutosaveEnabled(bool enabled)
{
    m_autosaveEnabled = enabled;
    // Changes made while autosave was off posted nothing, so one is posted for them now.
    if (enabled && hasChanges())
        scheduleAutosave();
}

void ModelContext::failNextSave(const QString& reason)
{
    // An empty reason gets a default text, because an empty string in this field means that no
    // failure was asked for.
    m_injectedSaveFailure =
        reason.isEmpty() ? QStringLiteral("Uma falha ao salvar foi pedida") : reason;
}

void ModelContext::failNextFetch(const QString& reason)
{
    m_injectedFetchFailure =
        reason.isEmpty() ? QStringLiteral("Uma falha de leitura foi pedida") : reason;
}

void ModelContext::scheduleAutosave()
{
    // One autosave is posted at a time, so ten edits in one turn of the event loop lead to one
    // save after it.
    if (!m_autosaveEnabled || m_autosaveScheduled)
        return;
    m_autosaveScheduled = true;
    QMetaObject::invokeMethod(this, &ModelContext::runAutosave, Qt::QueuedConnection);
}

void ModelContext::runAutosave()
{
    // Cleared before the save, so that a change made by a slot during the save can post the next
    // autosave.
    m_autosaveScheduled = false;
    // Between the posting and this call autosave may have been turned off, or the changes saved or
    // rolled back by hand.
    if (!m_autosaveEnabled || !hasChanges())
        return;
    const auto saved = save();
    // A run of failing autosaves is reported once; the next successful save clears the flag, and a
    // later failure is reported again. The changes stay pending meanwhile.
    if (!saved && !m_autosaveFailureReported) {
        m_autosaveFailureReported = true;
        emit autosaveFailed(saved.error().description());
    }
}

} // namespace Store

#include "moc_ModelContext.cpp"

#include "Platform/Store/ModelContext.h"

#include "Platform/Store/EntityTable.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/SqlStatement.h"

#include <QMetaObject>
#include <algorithm>

namespace Store {

namespace {

int compareValues(const QVariant& a, const QVariant& b)
{
    // None sorts before every value.
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    return 0;
}

bool satisfies(const QVariant& actual, Condition::Op op, const QVariant& expected)
{
    if (expected.isNull() && (op == Condition::Op::equal || op == Condition::Op::notEqual))
        return actual.isNull() == (op == Condition::Op::equal);
    if (actual.isNull())
        return false; // as in SQL, none compares with nothing
    const int order = compareValues(actual, expected);
    switch (op) {
    case Condition::Op::equal:
        return order == 0;
    case Condition::Op::notEqual:
        return order != 0;
    case Condition::Op::less:
        return order < 0;
    case Condition::Op::lessOrEqual:
        return order <= 0;
    case Condition::Op::greater:
        return order > 0;
    case Condition::Op::greaterOrEqual:
        return order >= 0;
    }
    return false;
}

} // namespace

ModelContext::ModelContext(ModelContainer& container, const Platform::Clock& clock)
    : m_container(container), m_clock(&clock)
{
}

ModelContext::~ModelContext() = default;

ModelContext::Registry& ModelContext::registry(const EntityDescription& entity)
{
    auto [it, created] = m_registries.try_emplace(&entity);
    if (!created)
        return it->second;
    Registry& r = it->second;
    if (const auto largest = m_container.table(entity).largestRowIdEverUsed(); largest) {
        r.nextRowId = largest.value() + 1;
    } else {
        r.nextRowId = -1;
        r.numberingProblem = largest.error().message;
    }
    return r;
}

void ModelContext::insertObject(std::unique_ptr<PersistentModel> object)
{
    Q_ASSERT(object && !object->m_context);
    object->stampInsertion(clock().now());
    const auto& entity = object->entityDescription();
    Registry& r = registry(entity);
    PersistentModel* raw = object.get();
    raw->m_context = this;
    raw->m_rowId = r.takeRowId();
    r.byRowId.emplace(raw->m_rowId, std::move(object));
    markPending(*raw, &Registry::inserted, PersistentModel::Pending::inserted);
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
        PersistentModel* target = relationship.toOneSlot(object)->object;
        const auto* inverse = m_container.schema().inverseOf(relationship);
        if (!target || target->m_context != this || !inverse)
            continue;
        ToManySlot* members = inverse->toManySlot(*target);
        if (members->loaded && !members->members.contains(&object))
            members->members.push_back(&object);
    }
}

PersistentModel* ModelContext::materialize(const EntityDescription& entity, const SqlStatement& row)
{
    auto object = entity.make();
    object->m_context = this;
    object->m_rowId = row.integer(0);
    m_container.table(entity).readRow(*object, row);
    // A reference to a record removed in this context reads as none: the file drops it on the
    // next save, and writing the stale id back would break that save's foreign keys.
    for (const auto& relationship : entity.relationships) {
        if (relationship.toMany)
            continue;
        ToOneSlot* slot = relationship.toOneSlot(*object);
        if (!slot->faultRowId)
            continue;
        const auto& targets =
            registry(*m_container.schema().entity(relationship.targetName)).byRowId;
        if (auto it = targets.find(slot->faultRowId); it != targets.end() && it->second->m_deleted)
            slot->faultRowId = 0;
    }
    PersistentModel* raw = object.get();
    registry(entity).byRowId.emplace(raw->m_rowId, std::move(object));
    return raw;
}

PersistentModel* ModelContext::objectFor(const EntityDescription& entity, qint64 rowId)
{
    Registry& r = registry(entity);
    if (auto it = r.byRowId.find(rowId); it != r.byRowId.end())
        return it->second->m_deleted ? nullptr : it->second.get();
    auto& select = m_container.table(entity).selectById();
    select.bindInteger(1, rowId);
    PersistentModel* object = select.next() ? materialize(entity, select) : nullptr;
    select.reset();
    return object;
}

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
    QList<std::pair<int, bool>> keys;
    for (const auto& sort : request.sortBy) {
        const int index = entity.attributeIndex(sort.key);
        if (index < 0)
            return failure(
                StoreError{QStringLiteral("The %1 records could not be sorted: %1 has no "
                                          "stored property %2")
                               .arg(entity.name, sort.key)});
        keys.push_back({index, sort.ascending});
    }
    QList<PersistentModel*> found;
    QString error;
    auto select = m_container.table(entity).selectWhere(request.conditions, error);
    if (!select)
        return failure(StoreError{
            QStringLiteral("The %1 records could not be read: %2").arg(entity.name, error)});
    Registry& r = registry(entity);
    while (select->next()) {
        const qint64 rowId = select->integer(0);
        auto it = r.byRowId.find(rowId);
        if (it == r.byRowId.end()) {
            found.push_back(materialize(entity, *select));
            continue;
        }
        PersistentModel* object = it->second.get();
        // Edited records are judged by their values in memory, below.
        if (!object->m_deleted && object->m_pending != PersistentModel::Pending::updated)
            found.push_back(object);
    }
    if (select->failed())
        return failure(StoreError{QStringLiteral("The %1 records could not be read: %2")
                                      .arg(entity.name, select->errorMessage())});
    // By index: judging a record may load others, though never a pending one.
    auto addPending = [&](const std::vector<PersistentModel*>& pending,
                          PersistentModel::Pending change) {
        for (size_t i = 0; i < pending.size(); ++i) {
            PersistentModel* object = pending[i];
            if (object->m_pending == change && matches(*object, request.conditions))
                found.push_back(object);
        }
    };
    addPending(r.updated, PersistentModel::Pending::updated);
    addPending(r.inserted, PersistentModel::Pending::inserted);

    if (request.predicate)
        found.removeIf([&](PersistentModel* o) { return !request.predicate(*o); });
    std::sort(found.begin(), found.end(), [](const PersistentModel* a, const PersistentModel* b) {
        return a->m_rowId < b->m_rowId;
    });
    if (!keys.isEmpty() || request.lessThan) {
        std::stable_sort(found.begin(), found.end(), [&](PersistentModel* a, PersistentModel* b) {
            for (const auto& [index, ascending] : keys) {
                const auto& attribute = entity.attributes[size_t(index)];
                const int order = compareValues(attribute.value(*a), attribute.value(*b));
                if (order != 0)
                    return ascending ? order < 0 : order > 0;
            }
            return request.lessThan ? request.lessThan(*a, *b) : false;
        });
    }
    if (request.fetchLimit >= 0 && found.size() > request.fetchLimit)
        found.resize(request.fetchLimit);
    return found;
}

bool ModelContext::matches(const PersistentModel& object, const QList<Condition>& conditions) const
{
    const auto& entity = object.entityDescription();
    auto& mutableObject = const_cast<PersistentModel&>(object);
    for (const auto& c : conditions) {
        if (c.comparesRelationship) {
            const int index = entity.relationshipIndex(c.key);
            if (index < 0)
                return false;
            const ToOneSlot* slot = entity.relationships[size_t(index)].toOneSlot(mutableObject);
            if (object.resolveToOne(*slot) != c.object)
                return false;
            continue;
        }
        const int index = entity.attributeIndex(c.key);
        if (index < 0 || !satisfies(entity.attributes[size_t(index)].value(object), c.op, c.value))
            return false;
    }
    return true;
}

// A copy, since resolving references while walking it may load more records.
QList<PersistentModel*> ModelContext::loadedObjects(const EntityDescription& entity)
{
    QList<PersistentModel*> objects;
    const auto& byRowId = registry(entity).byRowId;
    objects.reserve(qsizetype(byRowId.size()));
    for (const auto& [rowId, object] : byRowId)
        objects.push_back(object.get());
    return objects;
}

void ModelContext::loadMembers(PersistentModel& owner, int relationshipIndex, ToManySlot& slot)
{
    const auto& relationship = owner.entityDescription().relationships[size_t(relationshipIndex)];
    const auto* target = m_container.schema().entity(relationship.targetName);
    const int inverse = target->relationshipIndex(relationship.inverseName);
    const auto& inverseRelationship = target->relationships[size_t(inverse)];
    auto pointsHere = [&](PersistentModel& member) {
        return !member.m_deleted &&
               member.resolveToOne(*inverseRelationship.toOneSlot(member)) == &owner;
    };

    QList<PersistentModel*> members;
    // Rows that point here in the file, unless their reference changed in memory since...
    for (const qint64 rowId : m_container.table(*target).rowIdsRelatedTo(inverse, owner.m_rowId)) {
        PersistentModel* member = objectFor(*target, rowId);
        if (member && pointsHere(*member))
            members.push_back(member);
    }
    // ...and the records in memory that point here now.
    for (auto* member : loadedObjects(*target)) {
        if (pointsHere(*member) && !members.contains(member))
            members.push_back(member);
    }
    slot.members = members;
    slot.loaded = true;
}

void ModelContext::remove(PersistentModel* object)
{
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
    object->m_deleted = true;
    if (object->m_pending == PersistentModel::Pending::inserted) {
        object->m_pending = PersistentModel::Pending::none; // it never reaches the file
        --m_pendingCount;
    } else {
        markPending(*object, &Registry::deleted, PersistentModel::Pending::deleted);
    }

    for (size_t i = 0; i < entity.relationships.size(); ++i) {
        const auto& relationship = entity.relationships[i];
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
        const QList<PersistentModel*> members = relationship.toManySlot(*object)->members;
        const auto* target = m_container.schema().entity(relationship.targetName);
        const int inverse = target->relationshipIndex(relationship.inverseName);
        for (auto* member : members) {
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

void ModelContext::detach(PersistentModel& object)
{
    auto& byRowId = registry(object.entityDescription()).byRowId;
    auto it = byRowId.find(object.m_rowId);
    if (it == byRowId.end())
        return;
    object.m_context = nullptr;
    m_detached.push_back(std::move(it->second));
    byRowId.erase(it);
}

void ModelContext::noteChanged(PersistentModel& object)
{
    if (object.m_deleted || object.m_pending == PersistentModel::Pending::inserted)
        return;
    if (object.m_pending == PersistentModel::Pending::none)
        markPending(object, &Registry::updated, PersistentModel::Pending::updated);
    scheduleAutosave();
}

void ModelContext::markPending(PersistentModel& object,
                               std::vector<PersistentModel*> Registry::*list,
                               PersistentModel::Pending change)
{
    if (object.m_pending == PersistentModel::Pending::none)
        ++m_pendingCount;
    object.m_pending = change;
    (registry(object.entityDescription()).*list).push_back(&object);
}

void ModelContext::clearPending()
{
    for (auto& [entity, r] : m_registries) {
        for (auto* list : {&r.inserted, &r.updated, &r.deleted}) {
            for (auto* object : *list)
                object->m_pending = PersistentModel::Pending::none;
            list->clear();
        }
    }
    m_pendingCount = 0;
}

bool ModelContext::hasChanges() const
{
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
        if (batch.inserted.empty())
            continue;
        const auto it = m_registries.find(batch.entity);
        if (it != m_registries.end() && !it->second.numberingProblem.isEmpty())
            return it->second.numberingProblem;
    }
    return QString();
}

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
    if (!hasChanges())
        return {};
    const std::vector<PendingBatch> batches = pendingBatches();
    for (const QString& problem : {unnumberedInsert(batches), danglingReference(batches)}) {
        if (!problem.isEmpty())
            return failure(
                StoreError{QStringLiteral("The changes could not be saved: ") + problem});
    }

    SqlDatabase& db = m_container.database();
    SqlTransaction transaction(db);
    if (!transaction.begin())
        return failure(db.error(QStringLiteral("The changes could not be saved")));
    QString error;
    // Every insert comes before any update, and every update before any delete.
    auto write = [&](std::vector<PersistentModel*> PendingBatch::*list, auto operation) {
        for (const auto& batch : batches) {
            EntityTable& table = m_container.table(*batch.entity);
            for (auto* object : batch.*list) {
                if (!operation(table, *object))
                    return false;
            }
        }
        return true;
    };
    const bool written =
        write(&PendingBatch::inserted,
              [&](EntityTable& t, PersistentModel& o) { return t.insert(o, error); }) &&
        write(&PendingBatch::updated,
              [&](EntityTable& t, PersistentModel& o) { return t.update(o, error); }) &&
        write(&PendingBatch::deleted,
              [&](EntityTable& t, PersistentModel& o) { return t.remove(o.m_rowId, error); });
    if (!written)
        return failure(StoreError{QStringLiteral("The changes could not be saved: ") + error});
    if (!transaction.commit())
        return failure(db.error(QStringLiteral("The changes could not be saved")));

    clearPending();
    for (const auto& batch : batches) {
        for (auto* object : batch.deleted)
            detach(*object);
    }
    m_autosaveFailureReported = false;
    emit didSave(modelNames(batches));
    return {};
}

QSet<QString> ModelContext::modelNames(const std::vector<PendingBatch>& batches)
{
    QSet<QString> names;
    for (const auto& batch : batches)
        names.insert(batch.entity->name);
    return names;
}

void ModelContext::rollback()
{
    const std::vector<PendingBatch> batches = pendingBatches();
    clearPending();
    for (const auto& batch : batches) {
        for (auto* object : batch.inserted)
            detach(*object);
        EntityTable& table = m_container.table(*batch.entity);
        for (const auto* objects : {&batch.updated, &batch.deleted}) {
            for (auto* object : *objects) {
                object->m_deleted = false;
                if (!table.reload(*object))
                    detach(*object);
            }
        }
    }
    forgetLoadedMembers();
    if (!batches.empty())
        emit didRollback(modelNames(batches));
}

void ModelContext::forgetLoadedMembers()
{
    for (auto& [entity, r] : m_registries) {
        for (auto& [rowId, object] : r.byRowId) {
            for (const auto& relationship : entity->relationships) {
                if (!relationship.toMany)
                    continue;
                ToManySlot* slot = relationship.toManySlot(*object);
                slot->loaded = false;
                slot->members.clear();
            }
        }
    }
}

void ModelContext::setAutosaveEnabled(bool enabled)
{
    m_autosaveEnabled = enabled;
    if (enabled && hasChanges())
        scheduleAutosave();
}

void ModelContext::failNextSave(const QString& reason)
{
    m_injectedSaveFailure =
        reason.isEmpty() ? QStringLiteral("A save failure was requested") : reason;
}

void ModelContext::failNextFetch(const QString& reason)
{
    m_injectedFetchFailure =
        reason.isEmpty() ? QStringLiteral("A fetch failure was requested") : reason;
}

void ModelContext::scheduleAutosave()
{
    if (!m_autosaveEnabled || m_autosaveScheduled)
        return;
    m_autosaveScheduled = true;
    QMetaObject::invokeMethod(this, &ModelContext::runAutosave, Qt::QueuedConnection);
}

void ModelContext::runAutosave()
{
    m_autosaveScheduled = false;
    if (!m_autosaveEnabled || !hasChanges())
        return;
    const auto saved = save();
    if (!saved && !m_autosaveFailureReported) {
        m_autosaveFailureReported = true;
        emit autosaveFailed(saved.error().description());
    }
}

} // namespace Store

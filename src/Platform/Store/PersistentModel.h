// Base of every persistent record. A record belongs to at most one context; its setters
// report changes to it, and its relationships keep both sides in step.
//
// Adding a model:
// 1. Declare a public `Fields` struct with every stored value and its default, once. Related
//    objects a new record starts with may sit there too (`Project* project = nullptr;`); only
//    the constructor reads them.
// 2. Keep one private `Fields m_f;`, befriend `Store::EntityBuilder<T>`, and make `T()`
//    delegate to `explicit T(const Fields&)`, so both start from the same defaults. A model
//    whose defaults cost something per record (a new UUID) also offers
//    `explicit T(Store::RowDecoding)`, which leaves them out: the store reads every value
//    from the row over them. Records read ahead (`ModelContext::prefetch`) are made on a
//    worker thread, so neither constructor may touch anything shared.
// 3. Write the accessors with ORV_STORED_FIELD(type, name, setter); typed readers (an
//    enumeration over its raw string, a derived value) are written by hand next to them.
// 4. Describe the entity in the .cpp with Platform/Store/EntityBuilder.h:
//    `.field("name", &T::Fields::name)`, `true` as third argument when each record gets its
//    own default (a new UUID, the insertion instant); relationships stay slots (`toOne`,
//    `toMany`). `.index("name")` keeps an index on an attribute that queries select by
//    (`.index("name", "createdAt")` keeps each name's rows in their creation order).
// 5. Instants a record is made at (`createdAt`, `updatedAt`, `occurredAt`...) default to an
//    invalid QDateTime, never to the wall clock: override `stampInsertion` to fill the ones
//    still invalid, and stamp later changes with `now()`.
// 6. Add the entity to the model list of the schema in Model/Schema/StoreSchema. A column
//    added later gets its default in existing files by migration, so give it one in Fields.
#pragma once

#include "Platform/Store/OutOfLine.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <initializer_list>
#include <memory>

namespace Store {

class EntityDescription;
class ModelContext;
class PersistentModel;
template <class T> class EntityBuilder;

// Marks the constructor of a record the store is about to fill from its row.
struct RowDecoding {
    explicit RowDecoding() = default;
};

// The change a record waits to have saved, if any.
enum class PendingChange : quint8 { none, inserted, updated, deleted };

// The stored side of a to-one relationship: the related object once resolved, or the row id
// of a related record that has not been loaded yet.
struct ToOneSlot {
    mutable PersistentModel* object = nullptr;
    mutable qint64 faultRowId = 0;
};

// The members of a to-many list, kept apart and made with the first of them: most records
// have none in most of their lists, and an empty list then costs one pointer.
class ToManyMembers {
public:
    const QList<PersistentModel*>& list() const { return m_list ? *m_list : none(); }
    operator const QList<PersistentModel*>&() const { return list(); }
    bool isEmpty() const { return !m_list || m_list->isEmpty(); }
    bool contains(const PersistentModel* member) const
    {
        return m_list && m_list->contains(member);
    }
    void push_back(PersistentModel* member);
    void removeOne(const PersistentModel* member)
    {
        if (m_list)
            m_list->removeOne(member);
    }
    template <class Predicate> void removeIf(Predicate predicate)
    {
        if (m_list)
            m_list->removeIf(predicate);
    }
    void clear() { m_list.reset(); }
    ToManyMembers& operator=(QList<PersistentModel*> members);

private:
    static const QList<PersistentModel*>& none();

    std::unique_ptr<QList<PersistentModel*>> m_list;
};

// The derived side of a relationship: the records whose to-one points here. A record made in
// memory knows its members (none); one loaded from the file loads them on first use.
struct ToManySlot {
    mutable bool loaded = true;
    mutable ToManyMembers members;
};

// The store's own identity of a record: its model and row id. Stable from insertion on.
struct PersistentIdentifier {
    QString modelName;
    qint64 rowId = 0;
    friend bool operator==(const PersistentIdentifier&, const PersistentIdentifier&) = default;
};

inline size_t qHash(const PersistentIdentifier& id, size_t seed = 0)
{
    return qHashMulti(seed, id.modelName, id.rowId);
}

class PersistentModel {
public:
    virtual ~PersistentModel();
    PersistentModel(const PersistentModel&) = delete;
    PersistentModel& operator=(const PersistentModel&) = delete;

    virtual const EntityDescription& entityDescription() const = 0;

    ModelContext* modelContext() const { return m_context; }
    qint64 rowId() const { return m_rowId; }
    PersistentIdentifier persistentModelID() const;
    bool isDeleted() const { return m_deleted; }

    // Fills the creation instants the record was made without with `now`. The store calls it
    // as the record joins a context (with that context's instant) and for the rows an upgrade
    // gives a new instant column; it writes the fields directly and reports no change.
    virtual void stampInsertion(const QDateTime& now);

protected:
    PersistentModel() = default;

    // Stores a new value and reports the change; an equal value changes nothing.
    template <class V> void assign(V& field, const V& value)
    {
        if (field == value)
            return;
        field = value;
        noteChanged(&field);
    }
    template <class V> void assign(OutOfLine<V>& field, const V& value)
    {
        if (field == value)
            return;
        field.set(value);
        noteChanged(&field);
    }
    // Reports a change of the stored value at `field`.
    void noteChanged(const void* field);

    // The current instant by the clock of the context this record belongs to, or by the
    // process's clock while it belongs to none.
    QDateTime now() const;
    // Sets each of `instants` that is still invalid to `now`: the body of most stampInsertion
    // overrides.
    static void stampUnset(const QDateTime& now, std::initializer_list<QDateTime*> instants);

    template <class T> T* related(const ToOneSlot& slot) const
    {
        return static_cast<T*>(resolveToOne(slot));
    }
    // Points a to-one relationship at `target` (or nowhere) and updates both inverse lists.
    void setRelated(ToOneSlot& slot, PersistentModel* target);

    template <class T> QList<T*> relatedList(const ToManySlot& slot) const
    {
        QList<T*> result;
        const auto& members = resolveToMany(slot);
        result.reserve(members.size());
        for (auto* member : members)
            result.push_back(static_cast<T*>(member));
        return result;
    }

private:
    friend class ModelContext;
    friend class FetchCriteria;
    friend class EntityTable;

    PersistentModel* resolveToOne(const ToOneSlot& slot) const;
    const QList<PersistentModel*>& resolveToMany(const ToManySlot& slot) const;
    void setRelatedAt(int relationshipIndex, PersistentModel* target);
    void noteColumnChanged(int column);

    using Pending = PendingChange;

    ModelContext* m_context = nullptr;
    qint64 m_rowId = 0;
    bool m_deleted = false;
    Pending m_pending = Pending::none;
    // The columns changed since the last save, one bit each in the order of the entity's
    // columns; a column past the last bit sets them all. A save writes only these.
    quint64 m_changedColumns = 0;
};

} // namespace Store

// One stored value of a record: a reader, and a setter that reports the change. The record
// keeps its values in `m_f`.
#define ORV_STORED_FIELD(type, name, setter)                                                       \
    type name() const                                                                              \
    {                                                                                              \
        return m_f.name;                                                                           \
    }                                                                                              \
    void setter(const type& v)                                                                     \
    {                                                                                              \
        assign(m_f.name, v);                                                                       \
    }

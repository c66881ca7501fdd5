/*
 * Tracks what a record changed and turns its relationship slots into objects. A field's address or
 * a relationship's index becomes a column number, the column a bit in m_changedColumns, and the
 * context is then told of the record. Reading a to-one swaps its row id for the object; writing
 * one also updates inverse lists already loaded. Without a context a record keeps its values but
 * reports nothing and loads nothing.
 */
#include "Platform/Store/PersistentModel.h"

#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

namespace Store {

PersistentModel::~PersistentModel() = default;

PersistentIdentifier PersistentModel::persistentModelID() const
{
    return {entityDescription().name, m_rowId};
}

void PersistentModel::noteChanged(const void* field)
{
    if (m_context)
        noteColumnChanged(entityDescription().columnOfField(*this, field));
}

void PersistentModel::noteColumnChanged(int column)
{
    constexpr int columnBits = 64;
    // Column 3 sets bit 3, the mask 8. A negative column, or one from 64 up, sets all 64 bits,
    // since shifting a quint64 that far is undefined.
    m_changedColumns |= column >= 0 && column < columnBits ? quint64(1) << column : ~quint64(0);
    m_context->noteChanged(*this);
}

QDateTime PersistentModel::now() const
{
    return (m_context ? m_context->clock() : Platform::Clock::system()).now();
}

void PersistentModel::stampInsertion(const QDateTime&) {}

void PersistentModel::stampUnset(const QDateTime& now, std::initializer_list<QDateTime*> instants)
{
    for (QDateTime* instant : instants) {
        if (!instant->isValid())
            *instant = now;
    }
}

PersistentModel* PersistentModel::resolveToOne(const ToOneSlot& slot) const
{
    // The slot keeps pointing at a deleted record while readers get null, because setRelatedAt
    // still needs the old object to leave its list.
    if (slot.object)
        return slot.object->m_deleted ? nullptr : slot.object;
    if (!slot.faultRowId || !m_context)
        return nullptr;
    auto& self = const_cast<PersistentModel&>(*this);
    const auto& entity = entityDescription();
    const int index = entity.relationshipIndexOfSlot(self, &slot);
    const auto* target =
        m_context->m_container.schema().entity(entity.relationships[size_t(index)].targetName);
    PersistentModel* object = m_context->objectFor(*target, slot.faultRowId);
    // The row id is dropped only once an object is found; after a miss it stays, so the next read
    // tries again.
    if (object) {
        slot.object = object;
        slot.faultRowId = 0;
    }
    return object;
}

const QList<PersistentModel*>& PersistentModel::resolveToMany(const ToManySlot& slot) const
{
    if (!slot.loaded && m_context) {
        auto& self = const_cast<PersistentModel&>(*this);
        const int index = entityDescription().relationshipIndexOfSlot(self, &slot);
        m_context->loadMembers(self, index, const_cast<ToManySlot&>(slot));
    }
    return slot.members.list();
}

void PersistentModel::setRelated(ToOneSlot& slot, PersistentModel* target)
{
    setRelatedAt(entityDescription().relationshipIndexOfSlot(*this, &slot), target);
}

void PersistentModel::setRelatedAt(int relationshipIndex, PersistentModel* target)
{
    if (m_deleted)
        return; // a removed record joins no list again
    const auto& relationship = entityDescription().relationships[size_t(relationshipIndex)];
    ToOneSlot& slot = *relationship.toOneSlot(*this);
    // Called for its effect on the slot: a row id not loaded yet becomes slot.object, which the
    // next line reads. The return value would hide a deleted record.
    resolveToOne(slot);
    PersistentModel* previous = slot.object; // may be a deleted record, still to leave
    // Null set over a row id that found no object also compares equal, yet the reference must
    // still be cleared and its column noted, hence the second test.
    if (previous == target && !slot.faultRowId)
        return;
    // The inverse lists that are already loaded follow the change; the others are built
    // from the current references when first read.
    // Lists only hold records of the same context, so a record made but never inserted
    // cannot leave a dangling entry behind in the store's records.
    auto inverseOf = [&](PersistentModel* other) -> ToManySlot* {
        if (!other || other->m_context != m_context || relationship.inverseName.isEmpty())
            return nullptr;
        const auto& otherEntity = other->entityDescription();
        const int inverse = otherEntity.relationshipIndex(relationship.inverseName);
        if (inverse < 0)
            return nullptr;
        ToManySlot* members = otherEntity.relationships[size_t(inverse)].toManySlot(*other);
        return members->loaded ? members : nullptr;
    };
    if (ToManySlot* old = inverseOf(previous))
        old->members.removeOne(this);
    slot.object = target;
    slot.faultRowId = 0;
    // Moving a record from A to B takes it out of A's loaded list and appends it to B's; the
    // contains test keeps it from being listed twice.
    if (ToManySlot* added = inverseOf(target); added && !added->members.contains(this))
        added->members.push_back(this);
    if (m_context)
        noteColumnChanged(entityDescription().columnOfRelationship(relationshipIndex));
}

void ToManyMembers::push_back(PersistentModel* member)
{
    if (!m_list)
        m_list = std::make_unique<QList<PersistentModel*>>();
    m_list->push_back(member);
}

ToManyMembers& ToManyMembers::operator=(QList<PersistentModel*> members)
{
    if (members.isEmpty())
        m_list.reset();
    else
        m_list = std::make_unique<QList<PersistentModel*>>(std::move(members));
    return *this;
}

const QList<PersistentModel*>& ToManyMembers::none()
{
    static const QList<PersistentModel*> empty;
    return empty;
}

} // namespace Store

/*
 * Finds a model's attributes and relationships by name, or by the address of a member inside a
 * record. Address look-ups use tables indexed by byte offset, filled once from the first record
 * asked about and shared by copies of the description.
 */
#include "Platform/Store/EntityDescription.h"

namespace Store {

int EntityDescription::attributeIndex(const QString& attributeName) const
{
    for (size_t i = 0; i < attributes.size(); ++i) {
        if (attributes[i].name == attributeName)
            return int(i);
    }
    return -1;
}

int EntityDescription::relationshipIndex(const QString& relationshipName) const
{
    for (size_t i = 0; i < relationships.size(); ++i) {
        if (relationships[i].name == relationshipName)
            return int(i);
    }
    return -1;
}

namespace {

// Tables of an index by a member's distance from the start of its record.
void place(std::vector<qint16>& byOffset, std::ptrdiff_t offset, size_t index)
{
    if (size_t(offset) >= byOffset.size())
        byOffset.resize(size_t(offset) + 1, -1);
    // Attribute 2 at offset 24 sets `byOffset[24]` to 2; offsets between members keep -1.
    byOffset[size_t(offset)] = qint16(index);
}

int indexAt(const std::vector<qint16>& byOffset, std::ptrdiff_t offset)
{
    // An address before the record or past the last known member gives -1 too.
    return offset >= 0 && size_t(offset) < byOffset.size() ? byOffset[size_t(offset)] : -1;
}

std::ptrdiff_t offsetIn(const PersistentModel& object, const void* member)
{
    return static_cast<const std::byte*>(member) - reinterpret_cast<const std::byte*>(&object);
}

} // namespace

void EntityDescription::measureOffsets(const PersistentModel& object) const
{
    const std::lock_guard lock(m_offsets->measuring);
    // Another thread may have finished while this one waited for the lock.
    if (m_offsets->measured.load(std::memory_order_relaxed))
        return;
    // The slot functions take a mutable record, but here just addresses are taken.
    auto& record = const_cast<PersistentModel&>(object);
    for (size_t i = 0; i < attributes.size(); ++i)
        place(m_offsets->columnAt, offsetIn(object, attributes[i].address(object)), i);
    for (size_t i = 0; i < relationships.size(); ++i) {
        const auto& r = relationships[i];
        const void* slot = r.toMany ? static_cast<const void*>(r.toManySlot(record))
                                    : static_cast<const void*>(r.toOneSlot(record));
        place(m_offsets->relationshipAt, offsetIn(object, slot), i);
    }
    // Stored last: the release pairs with the acquire in `offsets`, so a thread that sees true
    // also sees full tables.
    m_offsets->measured.store(true, std::memory_order_release);
}

const EntityDescription::Offsets& EntityDescription::offsets(const PersistentModel& object) const
{
    if (!m_offsets->measured.load(std::memory_order_acquire))
        measureOffsets(object);
    return *m_offsets;
}

int EntityDescription::relationshipIndexOfSlot(PersistentModel& object, const void* slot) const
{
    return indexAt(offsets(object).relationshipAt, offsetIn(object, slot));
}

int EntityDescription::columnOfField(const PersistentModel& object, const void* field) const
{
    return indexAt(offsets(object).columnAt, offsetIn(object, field));
}

// Counts from 0 without the row id. With 3 attributes and relationships to-one, to-many, to-one,
// index 2 gives column 4.
int EntityDescription::columnOfRelationship(int relationshipIndex) const
{
    int column = int(attributes.size());
    for (int i = 0; i < relationshipIndex; ++i) {
        if (!relationships[size_t(i)].toMany)
            ++column;
    }
    return column;
}

} // namespace Store

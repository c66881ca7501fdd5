#include "Platform/Store/EntityDescription.h"

#include <algorithm>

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

int EntityDescription::relationshipIndexOfSlot(PersistentModel& object, const void* slot) const
{
    for (size_t i = 0; i < relationships.size(); ++i) {
        const auto& r = relationships[i];
        const void* candidate = r.toMany ? static_cast<const void*>(r.toManySlot(object))
                                         : static_cast<const void*>(r.toOneSlot(object));
        if (candidate == slot)
            return int(i);
    }
    return -1;
}

int EntityDescription::columnOfField(const PersistentModel& object, const void* field) const
{
    const auto start = reinterpret_cast<const std::byte*>(&object);
    std::call_once(m_fieldOffsets->measured, [&] {
        for (const auto& a : attributes)
            m_fieldOffsets->offsets.push_back(static_cast<const std::byte*>(a.address(object)) -
                                              start);
    });
    const auto& offsets = m_fieldOffsets->offsets;
    const auto found =
        std::find(offsets.cbegin(), offsets.cend(), static_cast<const std::byte*>(field) - start);
    return found == offsets.cend() ? -1 : int(found - offsets.cbegin());
}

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

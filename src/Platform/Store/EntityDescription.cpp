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

} // namespace Store

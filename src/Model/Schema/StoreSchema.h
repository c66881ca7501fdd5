// The models of the local store. Each version's list extends the previous one, so a model
// keeps its position; the store is opened with the current list alone.
#pragma once

#include "Platform/Store/Schema.h"

namespace OrvVelmoSchemaV1 {
QList<const Store::EntityDescription*> models();
}
namespace OrvVelmoSchemaV4 {
QList<const Store::EntityDescription*> models();
}
namespace OrvVelmoSchemaV7 {
QList<const Store::EntityDescription*> models();
}

namespace StoreSchema {

// The V7 models followed by ProjectRepository, version 1.0.0.
const Store::Schema& current();

} // namespace StoreSchema

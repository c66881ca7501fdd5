// The models the local store is opened with, in their order.
#pragma once

#include "Platform/Store/Schema.h"

namespace StoreSchema {

const Store::Schema& current();

} // namespace StoreSchema

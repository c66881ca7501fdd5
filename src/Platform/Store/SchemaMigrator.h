// Brings a database up to a schema: creates missing tables, adds missing columns filled with
// the models' defaults, all in one transaction. Columns the models no longer have are kept.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Store/Schema.h"
#include "Platform/Store/StoreError.h"

namespace Store {

class SqlDatabase;

namespace SchemaMigrator {

Result<void, StoreError> migrate(SqlDatabase& db, const Schema& schema, bool failBeforeCommit);

} // namespace SchemaMigrator
} // namespace Store

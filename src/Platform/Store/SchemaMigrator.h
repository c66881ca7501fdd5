// Brings a database up to a schema: creates missing tables, adds missing columns filled with
// the models' defaults and the indexes the models declare, all in one transaction. Columns the
// models no longer have are kept; the indexes it made that they no longer declare are dropped.
// Existing rows get the instants a record inserted at `now` would have. The file keeps a mark
// of the layout it was brought up to, so that a later open of a file unchanged since reads
// only that.
#pragma once

#include "Platform/Store/Schema.h"
#include "Platform/Store/StoreError.h"

#include <QDateTime>

namespace Platform {
template <class T, class E> class Result;
}

namespace Store {

class SqlDatabase;

namespace SchemaMigrator {

Result<void, StoreError> migrate(SqlDatabase& db, const Schema& schema, const QDateTime& now,
                                 bool failBeforeCommit);

} // namespace SchemaMigrator
} // namespace Store

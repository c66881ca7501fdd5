// The statements a writer runs once per row, prepared on first use and reset for each row
// after: a corpus build inserts hundreds of thousands of rows through a handful of them.
#pragma once

#include "WriterStatements.h"

#include <unordered_map>

namespace BibleKit {

class PreparedStatements {
public:
    explicit PreparedStatements(const SQLiteDatabase& database) : m_database(database) {}

    // Each text is prepared once, keyed by where the text is: callers pass literals.
    BibleResult<void> run(const char* sql, const QList<WriterStatements::Value>& values);
    // Finalises them all, as a schema change or a compaction wants.
    void clear() { m_statements.clear(); }

private:
    const SQLiteDatabase& m_database;
    std::unordered_map<const char*, SQLiteStatement> m_statements;
};

} // namespace BibleKit

/*
 * Looks up a compiled statement by the address of its SQL, compiling it on a miss, then resets,
 * binds and steps it once.
 */
#include "PreparedStatements.h"

namespace BibleKit {

BibleResult<void> PreparedStatements::run(const char* sql,
                                          const QList<WriterStatements::Value>& values)
{
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        BibleResult<SQLiteStatement> prepared =
            SQLiteStatement::prepare(m_database, QString::fromUtf8(sql));
        if (!prepared)
            return prepared.error();
        found = m_statements.emplace(sql, std::move(prepared.value())).first;
    }
    SQLiteStatement& statement = found->second;
    statement.reset();
    if (BibleResult<void> bound = WriterStatements::bind(statement, values); !bound)
        return bound;
    BibleResult<bool> stepped = statement.step();
    // The error text is already copied into `stepped`. Resetting now leaves the cached statement
    // finished, not active until its next run.
    statement.reset();
    if (!stepped)
        return stepped.error();
    return {};
}

} // namespace BibleKit

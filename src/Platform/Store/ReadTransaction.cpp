#include "Platform/Store/ReadTransaction.h"

#include "Platform/Store/SqlStatement.h"

#include <sqlite3.h>

namespace Store {

std::optional<qint64> ReadTransaction::savesSeenBy(sqlite3* db)
{
    // Reading the count also begins reading the file, which a transaction then goes on with.
    SqlStatement count(db, QStringLiteral("PRAGMA data_version"));
    if (!count.isValid() || !count.next())
        return std::nullopt;
    return count.integer(0);
}

ReadTransaction::ReadTransaction(sqlite3* db) : m_db(db)
{
    m_open = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!m_open) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return;
    }
    const std::optional<qint64> seen = savesSeenBy(m_db);
    if (!seen)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    m_savesSeen = seen.value_or(0);
}

ReadTransaction::~ReadTransaction()
{
    if (m_open)
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace Store

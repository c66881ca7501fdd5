#include "Platform/Store/ReadTransaction.h"

#include <sqlite3.h>

namespace Store {

ReadTransaction::ReadTransaction(sqlite3* db) : m_db(db)
{
    // A deferred transaction would begin reading at its first statement's first step; reading
    // the schema's version now fixes the moment it sees.
    m_open = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
             sqlite3_exec(m_db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!m_open) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

ReadTransaction::~ReadTransaction()
{
    if (m_open)
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace Store

// A read transaction on a connection of its own to a store: every statement run inside it sees
// the saves made before it began, whatever is saved meanwhile, so that what several statements
// read fits together. On a file in WAL mode it never holds a save up.
#pragma once

#include <QString>

struct sqlite3;

namespace Store {

class ReadTransaction {
public:
    // Begins on `db`; `failed()` when it could not, with the reason in `errorMessage()`.
    explicit ReadTransaction(sqlite3* db);
    // Ends it.
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    bool failed() const { return !m_error.isEmpty(); }
    const QString& errorMessage() const { return m_error; }

private:
    sqlite3* m_db;
    bool m_open = false;
    QString m_error;
};

} // namespace Store

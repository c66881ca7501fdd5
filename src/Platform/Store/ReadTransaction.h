// A read transaction on a connection of its own to a store file in WAL mode: every statement run
// inside it sees the saves made before it began, whatever is saved meanwhile (which it never
// holds up). Its start also reads the connection's count of the saves it has seen arrive from
// other connections, so that two transactions on two connections can be shown to see the same
// saves: the second connection's count read before the first began, equal to its count at its
// own start, means nothing was saved between the two.
#pragma once

#include <QString>
#include <optional>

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
    // The connection's count of saves seen, as of this transaction's start.
    qint64 savesSeen() const { return m_savesSeen; }

    // The count `db` has seen so far, outside any transaction; none when it cannot be read.
    static std::optional<qint64> savesSeenBy(sqlite3* db);

private:
    sqlite3* m_db;
    bool m_open = false;
    qint64 m_savesSeen = 0;
    QString m_error;
};

} // namespace Store

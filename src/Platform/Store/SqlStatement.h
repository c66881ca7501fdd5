// RAII wrappers over one SQLite connection and its prepared statements.
// Values are always bound as parameters, never spliced into SQL text.
#pragma once

#include "Platform/Store/StoreError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringEncoder>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Store {

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const QString& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool isValid() const { return m_handle != nullptr; }
    const QString& errorMessage() const { return m_error; }

    void reset();
    // The same for a statement whose every parameter is bound again before it runs next:
    // the old values stay bound until then instead of being cleared one by one.
    void resetForRebinding();
    void bindNull(int index);
    void bindInteger(int index, qint64 value);
    void bindDouble(int index, double value);
    void bindText(int index, const QString& value);
    void bindBlob(int index, const QByteArray& value);

    // True while a row is available; check `failed()` once it returns false.
    bool next();
    // Runs a statement that returns no rows; false on failure.
    bool run();
    bool failed() const { return !m_error.isEmpty(); }

    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    // The column's text as SQLite holds it in UTF-8, valid until the next row or reset.
    QByteArrayView utf8(int column) const;
    QByteArray blob(int column) const;

private:
    // Room for `size` bytes of parameter `index`'s value, kept from one binding to the next.
    char* heldBuffer(int index, qsizetype size);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_handle = nullptr;
    QString m_error;
    // Bound texts (in UTF-8) and blobs, one buffer per parameter, which SQLite reads in place
    // until it is bound again; each keeps its capacity from row to row.
    struct HeldBytes {
        std::unique_ptr<char[]> data;
        qsizetype capacity = 0;
    };
    std::vector<HeldBytes> m_held;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    // Per column, the short texts read since the last reset, each shared by the rows that
    // hold it, and the last one handed out, which the next row often repeats.
    struct SharedTexts {
        QHash<QByteArray, QString> byUtf8;
        QByteArray lastUtf8;
        QString last;
        // Values missed in a row once no more are taken: a column whose values do not repeat
        // is then read without looking.
        int missesWhileFull = 0;
    };
    mutable std::vector<SharedTexts> m_sharedTexts;
};

class SqlDatabase {
public:
    SqlDatabase() = default;
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // Opens without creating anything yet; SQLite writes nothing until the first change. A
    // database in memory has a name of its own in the process, so other connections can reach it.
    bool open(const QString& path, bool inMemory);
    // Another connection to the database `other` opened, that only reads.
    bool openReadOnly(const SqlDatabase& other);
    void close();
    sqlite3* handle() const { return m_db; }

    // Runs one statement without parameters (DDL, pragmas, transaction control).
    bool execute(const QString& sql);
    QString lastError() const;
    StoreError error(const QString& what) const;

private:
    bool openAt(const QByteArray& location, int flags);

    sqlite3* m_db = nullptr;
    QByteArray m_location; // a file's path, or the URI of a database in memory
    int m_locationFlags = 0;
};

// A transaction that rolls back unless committed.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db) : m_db(db) {}
    ~SqlTransaction();
    bool begin();
    bool commit();

private:
    SqlDatabase& m_db;
    bool m_open = false;
};

} // namespace Store

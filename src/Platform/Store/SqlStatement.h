// RAII wrappers over one SQLite connection and its prepared statements.
// Values are always bound as parameters, never spliced into SQL text.
#pragma once

#include "Platform/Store/StoreError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringEncoder>
#include <functional>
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
    // A text bound often (a status, a title, an app's name, a rule's ID shared by many rows)
    // kept with its UTF-8, so binding it again costs a look-up rather than an encoding, and a
    // parameter that already holds its very bytes is not bound again.
    struct KeptText {
        QString text; // held, so its characters stay where they are and as they are
        std::unique_ptr<char[]> utf8;
        qsizetype capacity = 0;
        int utf8Size = 0;
        quint32 generation = 0; // counts the texts the slot has held
        quint32 boundInRun = 0; // the last run it was bound in
    };
    struct Parameter {
        // Room for a text or blob that is not kept, reused from one binding to the next.
        std::unique_ptr<char[]> held;
        qsizetype capacity = 0;
        // What the parameter holds now when that is a kept text (or the empty text).
        const void* boundTo = nullptr;
        quint32 generation = 0;
    };
    static constexpr int keptTextBits = 7;

    Parameter* parameter(int index)
    {
        return size_t(index - 1) < m_parameters.size() ? &m_parameters[size_t(index - 1)] : nullptr;
    }
    // Room for `size` bytes of the parameter's value, kept from one binding to the next.
    static char* heldBuffer(Parameter& parameter, qsizetype size);
    // The slot that holds `value`'s UTF-8, or null when no slot may take it in this run.
    KeptText* keptText(const QString& value);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_handle = nullptr;
    QString m_error;
    // SQLite reads bound texts and blobs in place until they are bound again.
    std::vector<Parameter> m_parameters;
    std::unique_ptr<KeptText[]> m_keptTexts; // made when the first shared text is bound
    // Counts the runs, so a slot whose bytes a parameter of this run reads is not reused.
    quint32 m_run = 1;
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

// The row ids of `items` as one JSON array, for a `json_each(?)`: one prepared statement serves
// any number of them.
template <class Items, class RowIdOf = std::identity>
QString rowIdArray(const Items& items, RowIdOf rowIdOf = {})
{
    QString array(QLatin1Char('['));
    for (const auto& item : items) {
        if (array.size() > 1)
            array += QLatin1Char(',');
        array += QString::number(qint64(std::invoke(rowIdOf, item)));
    }
    return array + QLatin1Char(']');
}

} // namespace Store

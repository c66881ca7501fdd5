/*
 * Wraps one compiled SQLite statement and owns its handle: prepare() makes it, the destructor
 * finalizes it, and a move hands it on. A use binds values, steps until step() gives false, and
 * reads columns while a row is current. Bind positions count from 1 and columns from 0. The
 * database is kept by pointer for its error messages, so it must outlive the statement.
 */
#include "BibleKit/Storage/SQLiteStatement.h"

#include <sqlite3.h>

namespace BibleKit {

SQLiteStatement::SQLiteStatement(const SQLiteDatabase& database, sqlite3_stmt* handle)
    : m_database(&database), m_handle(handle)
{
}

// The source is left with a null handle, so the statement is finalized once; finalizing null does
// nothing.
SQLiteStatement::SQLiteStatement(SQLiteStatement&& other) noexcept
    : m_database(other.m_database), m_handle(std::exchange(other.m_handle, nullptr))
{
}

SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement&& other) noexcept
{
    // Without this test, a self-move would finalize the handle it is about to keep.
    if (this != &other) {
        sqlite3_finalize(m_handle);
        m_database = other.m_database;
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

SQLiteStatement::~SQLiteStatement()
{
    sqlite3_finalize(m_handle);
}

// Compiles only the first statement of the text, as the tail is not asked for.
BibleResult<SQLiteStatement> SQLiteStatement::prepare(const SQLiteDatabase& database,
                                                      const QString& sql)
{
    sqlite3_stmt* handle = nullptr;
    const int code =
        sqlite3_prepare_v2(database.handle(), sql.toUtf8().constData(), -1, &handle, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(handle);
        return BibleStoreError{QStringLiteral("prepare"), database.lastMessage()};
    }
    return SQLiteStatement(database, handle);
}

BibleResult<void> SQLiteStatement::check(int code, const char* operation) const
{
    if (code == SQLITE_OK)
        return {};
    return BibleStoreError{QString::fromLatin1(operation), m_database->lastMessage()};
}

// An absent text binds NULL, while a present but empty one binds an empty string.
BibleResult<void> SQLiteStatement::bindText(const std::optional<QString>& text, int position)
{
    if (!text)
        return check(sqlite3_bind_null(m_handle, position), "bind text");
    const QByteArray utf8 = text->toUtf8();
    // The length is in UTF-8 bytes, so "né" counts 3. SQLITE_TRANSIENT makes SQLite copy them,
    // because `utf8` is gone once this returns.
    return check(
        sqlite3_bind_text(m_handle, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT),
        "bind text");
}

BibleResult<void> SQLiteStatement::bindInt(qint64 value, int position)
{
    return check(sqlite3_bind_int64(m_handle, position, value), "bind int");
}

BibleResult<void> SQLiteStatement::bindDouble(double value, int position)
{
    return check(sqlite3_bind_double(m_handle, position, value), "bind double");
}

BibleResult<void> SQLiteStatement::bindNull(int position)
{
    return check(sqlite3_bind_null(m_handle, position), "bind null");
}

BibleResult<void> SQLiteStatement::bindTexts(const QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        BibleResult<void> bound = bindText(texts.at(i), int(i + 1));
        if (!bound)
            return bound;
    }
    return {};
}

// True means a row is ready to read, false that the statement has finished.
BibleResult<bool> SQLiteStatement::step()
{
    const int code = sqlite3_step(m_handle);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    return BibleStoreError{QStringLiteral("step"), m_database->lastMessage()};
}

void SQLiteStatement::reset()
{
    // The code returned here only repeats the last step's failure, which step() has reported. A
    // reset keeps the bound values, so they are cleared separately; otherwise a position left
    // unbound would reuse the previous row's value.
    sqlite3_reset(m_handle);
    sqlite3_clear_bindings(m_handle);
}

QString SQLiteStatement::columnText(int column) const
{
    return columnOptionalText(column).value_or(QString());
}

std::optional<QString> SQLiteStatement::columnOptionalText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
    if (!text)
        return std::nullopt;
    // The size is asked for after the text, as it then counts the UTF-8 bytes just produced.
    return QString::fromUtf8(text, sqlite3_column_bytes(m_handle, column));
}

// The view points into SQLite's memory and holds only until the next step, reset or finalize; copy
// what must last. NULL gives an empty view.
QByteArrayView SQLiteStatement::columnBytes(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
    return QByteArrayView(text, text ? sqlite3_column_bytes(m_handle, column) : 0);
}

qint64 SQLiteStatement::columnInt(int column) const
{
    return sqlite3_column_int64(m_handle, column);
}

double SQLiteStatement::columnDouble(int column) const
{
    return sqlite3_column_double(m_handle, column);
}

// Ask before reading the column, since SQLite does not define the type after a conversion.
bool SQLiteStatement::columnIsNull(int column) const
{
    return sqlite3_column_type(m_handle, column) == SQLITE_NULL;
}

} // namespace BibleKit

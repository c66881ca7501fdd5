// One prepared statement on a connection that outlives it: bind (1-based), step, read columns
// (0-based) while the last step gave a row. Texts are bound as copies.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Storage/SQLiteDatabase.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

struct sqlite3_stmt;

namespace BibleKit {

class SQLiteStatement {
public:
    // Compiles the first statement of the text; anything after it is ignored.
    static BibleResult<SQLiteStatement> prepare(const SQLiteDatabase& database, const QString& sql);
    SQLiteStatement(SQLiteStatement&& other) noexcept;
    SQLiteStatement& operator=(SQLiteStatement&& other) noexcept;
    SQLiteStatement(const SQLiteStatement&) = delete;
    ~SQLiteStatement();

    // An absent text binds NULL.
    BibleResult<void> bindText(const std::optional<QString>& text, int position);
    BibleResult<void> bindInt(qint64 value, int position);
    BibleResult<void> bindDouble(double value, int position);
    BibleResult<void> bindNull(int position);
    // Texts bound in order from position 1.
    BibleResult<void> bindTexts(const QStringList& texts);

    // true with a row, false when done.
    BibleResult<bool> step();
    // Runs again from the start with no bindings.
    void reset();

    // Empty for NULL.
    QString columnText(int column) const;
    // Absent for NULL.
    std::optional<QString> columnOptionalText(int column) const;
    // The text's UTF-8 bytes, valid until the next step; empty for NULL.
    QByteArrayView columnBytes(int column) const;
    qint64 columnInt(int column) const;
    double columnDouble(int column) const;
    bool columnIsNull(int column) const;

private:
    SQLiteStatement(const SQLiteDatabase& database, sqlite3_stmt* handle);
    BibleResult<void> check(int code, const char* operation) const;

    const SQLiteDatabase* m_database;
    sqlite3_stmt* m_handle = nullptr;
};

} // namespace BibleKit

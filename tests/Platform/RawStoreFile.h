// A store file opened with plain SQLite, past the store, for tests that read or change what
// the file holds behind the store's back.
#pragma once

#include <QString>
#include <memory>

struct sqlite3;

namespace RawStoreFile {

struct CloseDatabase {
    void operator()(sqlite3* db) const;
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// The file opened for reading and writing; null when it does not open.
Database open(const QString& path);
// The first column of the first row as text, with `parameter` bound to the first `?` when
// given; empty when the statement fails or `db` is null.
QString firstValue(sqlite3* db, const QString& sql, const QString& parameter = QString());
bool execute(sqlite3* db, const QString& sql);

} // namespace RawStoreFile

// One open connection to a corpus database, in SQLite's serialized mode. Every non-success code
// becomes a BibleStoreError naming the failed operation. Writable connections (the build-time
// writers) use write-ahead logging with full syncs and recursive triggers, which the full-text
// index needs: a REPLACE that deletes a verse must fire its delete trigger too. Read-only
// connections leave the file's journal mode as it is and read through a memory map.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Storage/BibleSQLiteMigration.h"

#include <QList>
#include <QString>

#include <memory>

struct sqlite3;

namespace BibleKit {

class SQLiteDatabase {
public:
    // A writable open creates a missing file. A read-only one reads through a memory map unless
    // `mapped` is false.
    static BibleResult<std::unique_ptr<SQLiteDatabase>> open(const QString& path, bool readOnly,
                                                             bool mapped = true);
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    const QString& path() const { return m_path; }
    sqlite3* handle() const { return m_handle; }
    // SQLite's current message for the connection.
    QString lastMessage() const;

    // One or more statements without results.
    BibleResult<void> execute(const QString& sql);
    BibleResult<void> setUserVersion(qint64 version);
    // 0 when the pragma yields no row.
    BibleResult<qint64> userVersion();
    // Passes only when SQLite answers "ok"; else names the first problem it reports.
    BibleResult<void> integrityCheck();
    // A read-only connection reads its file through a memory map, so that a page SQLite's small
    // cache has dropped is not copied out of the kernel again; every page it ever touched then
    // counts in the process's resident set. Unmapped, those pages leave it and the cache gives
    // back what it can; reads go on either way, through the cache.
    BibleResult<void> setMemoryMapped(bool mapped);
    // Brings the main corpus schema up to its current version.
    BibleResult<void> migrate();
    // Each migration above the stored version in one immediate transaction; a version above
    // currentVersion is refused and nothing changes; a failed migration is rolled back.
    BibleResult<void> migrate(const QList<BibleSQLiteMigration>& migrations, qint64 currentVersion);

    // Finishes a written corpus file: merges the full-text index (when asked), compacts the
    // file, folds the write-ahead log back and returns to rollback-journal mode, so that the
    // file stands alone and stays in that mode when opened read-only.
    BibleResult<void> finishForShipping(bool mergeSearchIndex);

private:
    SQLiteDatabase(QString path, sqlite3* handle);

    QString m_path;
    sqlite3* m_handle = nullptr;
};

} // namespace BibleKit

#include "BibleKit/Storage/SQLiteDatabase.h"

#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include <sqlite3.h>

namespace BibleKit {
namespace {

// Beyond the largest corpus file, so the whole file is mapped.
constexpr qint64 readMapBytes = qint64(1) << 30;

} // namespace

SQLiteDatabase::SQLiteDatabase(QString path, sqlite3* handle)
    : m_path(std::move(path)), m_handle(handle)
{
}

SQLiteDatabase::~SQLiteDatabase()
{
    // Finishes the close once the last statement is finalized.
    sqlite3_close_v2(m_handle);
}

// On success the caller owns the connection. An error return after the object is made closes the
// handle through the destructor.
BibleResult<std::unique_ptr<SQLiteDatabase>> SQLiteDatabase::open(const QString& path,
                                                                  bool readOnly, bool mapped)
{
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (code != SQLITE_OK || !handle) {
        // SQLite can hand back a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the close, which accepts null.
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                       : QStringLiteral("unknown SQLite error");
        sqlite3_close(handle);
        return BibleStoreError{QStringLiteral("open"), message};
    }
    std::unique_ptr<SQLiteDatabase> database(new SQLiteDatabase(path, handle));
    // A call that meets another connection's lock retries for up to 5000 ms before it fails as
    // busy.
    sqlite3_busy_timeout(handle, 5000);
    QStringList pragmas = {QStringLiteral("PRAGMA foreign_keys = ON;")};
    if (readOnly && mapped)
        pragmas << QStringLiteral("PRAGMA mmap_size = %1;").arg(readMapBytes);
    if (!readOnly) {
        // A read-only connection skips these. With recursive triggers on, the rows that an INSERT
        // OR REPLACE removes also fire their delete triggers.
        pragmas << QStringLiteral("PRAGMA journal_mode = WAL;")
                << QStringLiteral("PRAGMA synchronous = FULL;")
                << QStringLiteral("PRAGMA recursive_triggers = ON;");
    }
    for (const QString& pragma : pragmas) {
        BibleResult<void> set = database->execute(pragma);
        if (!set)
            return set.error();
    }
    return database;
}

BibleResult<void> SQLiteDatabase::setMemoryMapped(bool mapped)
{
    // A new limit takes the present map down; SQLite maps again at the next read when the limit
    // is not zero.
    BibleResult<void> set =
        execute(QStringLiteral("PRAGMA mmap_size = %1;").arg(mapped ? readMapBytes : 0));
    // Gives back the page cache memory SQLite can spare, but only once the map has really been
    // turned off.
    if (set && !mapped)
        sqlite3_db_release_memory(m_handle);
    return set;
}

// SQLite keeps the message of the connection's latest call, so read it before making another call
// on the same handle.
QString SQLiteDatabase::lastMessage() const
{
    return m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle))
                    : QStringLiteral("database closed");
}

// Runs every statement in the text and drops any rows, since no callback is given. SQLite
// allocates the error text, so it is copied and then freed with sqlite3_free, which accepts null.
BibleResult<void> SQLiteDatabase::execute(const QString& sql)
{
    char* errorText = nullptr;
    const int code = sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &errorText);
    const QString message = errorText ? QString::fromUtf8(errorText) : QString();
    sqlite3_free(errorText);
    if (code == SQLITE_OK)
        return {};
    return BibleStoreError{QStringLiteral("execute"), message.isEmpty() ? lastMessage() : message};
}

BibleResult<void> SQLiteDatabase::setUserVersion(qint64 version)
{
    return execute(QStringLiteral("PRAGMA user_version = %1;").arg(version));
}

// A file whose version was never set reads as 0, so every migration from 1 up applies to it.
BibleResult<qint64> SQLiteDatabase::userVersion()
{
    BibleResult<SQLiteStatement> statement =
        SQLiteStatement::prepare(*this, QStringLiteral("PRAGMA user_version;"));
    if (!statement)
        return statement.error();
    BibleResult<bool> row = statement.value().step();
    if (!row)
        return row.error();
    return row.value() ? statement.value().columnInt(0) : qint64(0);
}

// A sound file gives the single row "ok". Otherwise the first row becomes the error, so only the
// first problem found is reported.
BibleResult<void> SQLiteDatabase::integrityCheck()
{
    BibleResult<SQLiteStatement> statement =
        SQLiteStatement::prepare(*this, QStringLiteral("PRAGMA integrity_check;"));
    if (!statement)
        return statement.error();
    BibleResult<bool> row = statement.value().step();
    if (!row)
        return row.error();
    const std::optional<QString> first =
        row.value() ? statement.value().columnOptionalText(0) : std::nullopt;
    if (first == QStringLiteral("ok"))
        return {};
    return BibleStoreError{QStringLiteral("integrity_check"),
                           first && !first->isEmpty() ? *first : QStringLiteral("no result")};
}

BibleResult<void> SQLiteDatabase::migrate()
{
    return migrate(BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion);
}

// Migrations must be listed in ascending order, since `version` rises as they run and a lower one
// met later is skipped. Each has its own transaction. With 2 stored and migrations 1 to 4, the
// first two are skipped and 3 is committed; if 4 then fails, the file stays at 3 and the next call
// resumes at 4.
BibleResult<void> SQLiteDatabase::migrate(const QList<BibleSQLiteMigration>& migrations,
                                          qint64 currentVersion)
{
    BibleResult<qint64> stored = userVersion();
    if (!stored)
        return stored.error();
    qint64 version = stored.value();
    // A file newer than this code is refused before anything is written.
    if (version > currentVersion)
        return ImportGuardError::unsupportedSchema(version);
    for (const BibleSQLiteMigration& migration : migrations) {
        if (migration.version <= version)
            continue;
        BibleResult<void> begun = execute(QStringLiteral("BEGIN IMMEDIATE TRANSACTION;"));
        if (!begun)
            return begun;
        BibleResult<void> step;
        for (const QString& statement : migration.statements) {
            step = execute(statement);
            if (!step)
                break;
        }
        // The version is set inside the transaction, so the schema change and its number are kept
        // or undone together.
        if (step)
            step = setUserVersion(migration.version);
        if (step)
            step = execute(QStringLiteral("COMMIT;"));
        if (!step) {
            // Also reached when COMMIT fails, which can leave the transaction open. The rollback's
            // own result is dropped so that the first error is the one returned.
            Q_UNUSED(execute(QStringLiteral("ROLLBACK;")));
            return step;
        }
        version = migration.version;
    }
    return {};
}

// Needs a connection with no open transaction and no statement still running, or VACUUM fails.
BibleResult<void> SQLiteDatabase::finishForShipping(bool mergeSearchIndex)
{
    QStringList statements;
    if (mergeSearchIndex)
        statements << QStringLiteral("INSERT INTO verse_search(verse_search) VALUES('optimize');");
    // The order matters: VACUUM reclaims the pages freed before it and writes through the log, the
    // checkpoint moves the log into the file, and leaving WAL mode removes the log, so the
    // database is one file.
    statements << QStringLiteral("VACUUM;") << QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")
               << QStringLiteral("PRAGMA journal_mode = DELETE;");
    for (const QString& statement : statements) {
        if (BibleResult<void> done = execute(statement); !done)
            return done;
    }
    return {};
}

} // namespace BibleKit

#include "RawStoreFile.h"

#include <QFile>
#include <sqlite3.h>

namespace RawStoreFile {

void CloseDatabase::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

Database open(const QString& path)
{
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite hands back a handle even when the open fails; it still has to be closed.
    Database database(db);
    return opened == SQLITE_OK ? std::move(database) : Database();
}

QString firstValue(sqlite3* db, const QString& sql, const QString& parameter)
{
    sqlite3_stmt* statement = nullptr;
    if (!db ||
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return {};
    const QByteArray bound = parameter.toUtf8();
    if (!parameter.isNull())
        sqlite3_bind_text(statement, 1, bound.constData(), -1, SQLITE_STATIC);
    QString value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return value;
}

bool execute(sqlite3* db, const QString& sql)
{
    return db && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace RawStoreFile

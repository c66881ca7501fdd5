#include "StoreFileDamage.h"

#include <QFile>
#include <memory>
#include <sqlite3.h>

namespace StoreFileDamage {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

Database openFile(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    return Database(db);
}

// The first column of the first row as text; empty when the statement fails.
QString firstValue(sqlite3* db, const QString& sql, const QString& parameter = QString())
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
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

} // namespace

int rootPageOf(const QString& path, const QString& table)
{
    const Database db = openFile(path);
    return firstValue(db.get(), QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"),
                      table)
        .toInt();
}

bool flipPage(const QString& path, int page)
{
    QFile file(path);
    if (page < 2 || !file.open(QIODevice::ReadWrite))
        return false;
    // The page size is stored big-endian at offset 16 of the header; 1 stands for 65536.
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    const int stored = (uchar(header[16]) << 8) | uchar(header[17]);
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    const qint64 offset = (page - 1) * pageSize;
    if (!file.seek(offset))
        return false;
    QByteArray bytes = file.read(pageSize);
    if (bytes.size() != pageSize)
        return false;
    for (char& byte : bytes)
        byte = char(~uchar(byte));
    return file.seek(offset) && file.write(bytes) == pageSize && file.flush();
}

bool setJournalMode(const QString& path, const QString& mode)
{
    const Database db = openFile(path);
    return firstValue(db.get(), QStringLiteral("PRAGMA journal_mode = ") + mode)
               .compare(mode, Qt::CaseInsensitive) == 0;
}

} // namespace StoreFileDamage

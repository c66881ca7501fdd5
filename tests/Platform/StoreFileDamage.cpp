/*
 * Damages a closed store file either through SQL on a raw connection or by rewriting its bytes in
 * place. A test looks up a table's root page and hands that number to the page flip, which works
 * on the plain file without SQLite. A table that is not there gives page 0, which the flip
 * refuses.
 */
#include "StoreFileDamage.h"

#include "RawStoreFile.h"

#include <QFile>

namespace StoreFileDamage {

using RawStoreFile::firstValue;

int rootPageOf(const QString& path, const QString& table)
{
    const RawStoreFile::Database db = RawStoreFile::open(path);
    return firstValue(db.get(), QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"),
                      table)
        .toInt();
}

bool flipPage(const QString& path, int page)
{
    QFile file(path);
    // Page 1 begins with the file header, which also gives the page size, so it is never flipped.
    if (page < 2 || !file.open(QIODevice::ReadWrite))
        return false;
    // The page size is stored big-endian at offset 16 of the header; 1 stands for 65536.
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    const int stored = (uchar(header[16]) << 8) | uchar(header[17]);
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    // With pages of 4096 bytes, page 3 starts at 8192.
    const qint64 offset = (page - 1) * pageSize;
    if (!file.seek(offset))
        return false;
    QByteArray bytes = file.read(pageSize);
    if (bytes.size() != pageSize)
        return false;
    for (char& byte : bytes)
        byte = char(~uchar(byte));
    // Reading moved the position to the end of the page, so the write has to seek back first.
    return file.seek(offset) && file.write(bytes) == pageSize && file.flush();
}

bool setJournalMode(const QString& path, const QString& mode)
{
    const RawStoreFile::Database db = RawStoreFile::open(path);
    return firstValue(db.get(), QStringLiteral("PRAGMA journal_mode = ") + mode)
               .compare(mode, Qt::CaseInsensitive) == 0;
}

} // namespace StoreFileDamage

// The file that keeps rendered symbols between runs: for each icon file and pixel size, the
// 8-bit coverage of its drawing and the digest of the icon's bytes it was drawn from. A file
// written by another Qt (whose drawing may differ), of another format or damaged in any way
// reads as empty.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace DesignSystem::SymbolCoverageFile {

struct Entry {
    QString iconFile;
    QByteArray iconDigest;
    QImage coverage; // Format_Alpha8
};

// Past these a file is not written whole and reads as empty.
inline constexpr qsizetype maxEntries = 4096;
inline constexpr qsizetype maxCoverageBytes = 16 * 1024 * 1024;
inline constexpr int maxSide = 512;
// The longest file those make, with room for each entry's name and digest.
inline constexpr qint64 maxFileBytes = maxCoverageBytes + maxEntries * 1024;

// The digest `Entry::iconDigest` holds of an icon's bytes.
QByteArray digestOf(const QByteArray& iconBytes);

// The first entries, up to `maxEntries` and `maxCoverageBytes` of coverage; those without a
// coverage of a kept size are left out.
QByteArray encode(const QList<Entry>& entries);
QList<Entry> decode(const QByteArray& bytes);

} // namespace DesignSystem::SymbolCoverageFile

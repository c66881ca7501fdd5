/*
 * Converts rendered coverages to one byte string and back through QDataStream. encode leaves out
 * what decode would refuse and stops at the same limits, so the two must change together. decode
 * checks the header before any entry, and each entry before its image is built; the first mismatch
 * discards the whole list.
 */
#include "DesignSystem/Icons/SymbolCoverageFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <cstring>

namespace DesignSystem::SymbolCoverageFile {

namespace {

constexpr quint32 magic = 0x4f565343; // "OVSC"
// Compared for equality in decode, so it has to change with the order or type of the fields, or
// old bytes would be read in the new layout.
constexpr quint32 formatVersion = 1;
// Fixes how strings and byte arrays are laid out, whichever Qt runs; the Qt version in the header
// is a separate check.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

bool keepsSize(const QSize& size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= maxSide &&
           size.height() <= maxSide;
}

// The rows one after another, without the image's padding.
QByteArray packedRows(const QImage& coverage)
{
    // QImage pads each line to a multiple of four bytes: a 30 by 20 coverage has lines of 32
    // bytes, of which 30 are copied, giving 600 in all.
    QByteArray rows(qsizetype(coverage.width()) * coverage.height(), Qt::Uninitialized);
    for (int y = 0; y < coverage.height(); ++y)
        std::memcpy(rows.data() + qsizetype(y) * coverage.width(), coverage.constScanLine(y),
                    size_t(coverage.width()));
    return rows;
}

// `rows` must already hold exactly width times height bytes, since the copy does not check; decode
// does so before calling.
QImage unpackedRows(const QByteArray& rows, const QSize& size)
{
    QImage coverage(size, QImage::Format_Alpha8);
    if (coverage.isNull())
        return {};
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(coverage.scanLine(y), rows.constData() + qsizetype(y) * size.width(),
                    size_t(size.width()));
    return coverage;
}

} // namespace

QByteArray digestOf(const QByteArray& iconBytes)
{
    return QCryptographicHash::hash(iconBytes, QCryptographicHash::Sha256);
}

QByteArray encode(const QList<Entry>& entries)
{
    QList<const Entry*> kept;
    qsizetype coverageBytes = 0;
    for (const Entry& entry : entries) {
        // packedRows copies one byte per pixel, so only an 8-bit format may reach it.
        if (entry.coverage.format() != QImage::Format_Alpha8 || !keepsSize(entry.coverage.size()))
            continue;
        coverageBytes += qsizetype(entry.coverage.width()) * entry.coverage.height();
        // Stops rather than skips, so the caller's order decides what is kept. At 512 by 512 an
        // entry takes 262144 bytes: 64 of them fill the limit exactly and the 65th ends the list.
        if (kept.size() == maxEntries || coverageBytes > maxCoverageBytes)
            break;
        kept.append(&entry);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    // The count comes before the entries, which is why they are chosen in a pass of their own.
    out << magic << formatVersion << QString::fromLatin1(qVersion()) << quint32(kept.size());
    for (const Entry* entry : kept)
        out << entry->iconFile << entry->iconDigest << qint32(entry->coverage.width())
            << qint32(entry->coverage.height()) << packedRows(entry->coverage);
    return bytes;
}

QList<Entry> decode(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(streamVersion);
    quint32 readMagic = 0;
    quint32 readVersion = 0;
    QString qt;
    quint32 count = 0;
    in >> readMagic >> readVersion >> qt >> count;
    if (in.status() != QDataStream::Ok || readMagic != magic || readVersion != formatVersion ||
        qt != QLatin1String(qVersion()) || count > quint32(maxEntries))
        return {};
    QList<Entry> entries;
    qsizetype coverageBytes = 0;
    for (quint32 i = 0; i < count; ++i) {
        Entry entry;
        qint32 width = 0;
        qint32 height = 0;
        QByteArray rows;
        in >> entry.iconFile >> entry.iconDigest >> width >> height >> rows;
        const QSize size(width, height);
        coverageBytes += rows.size();
        // keepsSize comes before the product, so both sides are known to lie between 1 and 512
        // when they are multiplied.
        if (in.status() != QDataStream::Ok || !keepsSize(size) ||
            rows.size() != qsizetype(width) * height || coverageBytes > maxCoverageBytes)
            return {};
        entry.coverage = unpackedRows(rows, size);
        if (entry.coverage.isNull())
            return {};
        entries.append(std::move(entry));
    }
    // Bytes left over after the last entry also make the file read as empty.
    return in.atEnd() ? entries : QList<Entry>{};
}

} // namespace DesignSystem::SymbolCoverageFile

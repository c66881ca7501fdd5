#include "BibleKit/Importing/SHA256Checksum.h"

#include <QCryptographicHash>
#include <QFile>

namespace BibleKit::SHA256Checksum {

QString digest(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

BibleResult<QString> digest(const QString& filePath)
{
    constexpr qint64 blockSize = 1024 * 1024;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(filePath, file.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block(blockSize, Qt::Uninitialized);
    while (true) {
        const qint64 read = file.read(block.data(), blockSize);
        if (read < 0)
            return BibleError::file(filePath, file.errorString());
        if (read == 0)
            break;
        hash.addData(QByteArrayView(block.constData(), read));
    }
    return QString::fromLatin1(hash.result().toHex());
}

BibleResult<void> verify(const QString& filePath, const QString& expected, const QString& label)
{
    if (!isValid(expected))
        return ImportGuardError::invalidChecksum(label);
    BibleResult<QString> computed = digest(filePath);
    if (!computed)
        return computed.error();
    if (computed.value() != expected.toLower())
        return ImportGuardError::checksumMismatch(label);
    return {};
}

bool isValid(const QString& text)
{
    if (text.size() != 64)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

} // namespace BibleKit::SHA256Checksum

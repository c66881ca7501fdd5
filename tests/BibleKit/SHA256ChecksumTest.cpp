#include "BibleKit/Importing/SHA256Checksum.h"

#include "BibleTestValues.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

namespace BibleKit {
namespace {

const QString emptyDigest =
    QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

QString fileWith(const TestSupport::TempFolder& folder, const QString& name,
                 const QByteArray& bytes)
{
    QFile file(folder.file(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

TEST(SHA256ChecksumTest, DigestsDataAndFilesAcrossBlockBoundaries)
{
    const TestSupport::TempFolder folder;
    EXPECT_EQ(SHA256Checksum::digest(QByteArray()), emptyDigest);
    EXPECT_EQ(SHA256Checksum::digest(fileWith(folder, QStringLiteral("empty"), {})).value(),
              emptyDigest);
    for (const qsizetype size :
         {qsizetype(1048576), qsizetype(1048577), qsizetype(3 * 1048576 + 5)}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(i * 31 % 251);
        const QString whole = QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(SHA256Checksum::digest(bytes), whole);
        EXPECT_EQ(SHA256Checksum::digest(fileWith(folder, QString::number(size), bytes)).value(),
                  whole);
    }
}

TEST(SHA256ChecksumTest, VerifyRefusesMalformedExpectationsBeforeOpeningTheFile)
{
    const TestSupport::TempFolder folder;
    const QString file = fileWith(folder, QStringLiteral("empty"), {});
    const QString absent = folder.file(QStringLiteral("absent"));
    const QString label = QStringLiteral("velmo-bible.sqlite");
    EXPECT_TRUE(SHA256Checksum::verify(file, emptyDigest, label));
    EXPECT_TRUE(SHA256Checksum::verify(file, emptyDigest.toUpper(), label));

    struct Case {
        QString path;
        QString expected;
        std::optional<ImportGuardError> error;
    };
    const Case cases[] = {
        {absent, emptyDigest.left(63), ImportGuardError::invalidChecksum(label)},
        {absent, emptyDigest + u'0', ImportGuardError::invalidChecksum(label)},
        {absent, emptyDigest.left(63) + u'z', ImportGuardError::invalidChecksum(label)},
        {file, QString(64, u'0'), ImportGuardError::checksumMismatch(label)},
        {absent, emptyDigest, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const BibleResult<void> verified = SHA256Checksum::verify(c.path, c.expected, label);
        ASSERT_FALSE(verified);
        if (c.error) {
            EXPECT_EQ(verified.error().importGuardError(), c.error);
        } else {
            EXPECT_EQ(verified.error().kind(), BibleError::Kind::file);
        }
    }
    EXPECT_EQ(ImportGuardError::invalidChecksum(label).description(),
              QStringLiteral("Checksum SHA-256 invalido: velmo-bible.sqlite."));
}

TEST(SHA256ChecksumTest, ValidFormIsSixtyFourHexDigitsOfEitherCase)
{
    EXPECT_TRUE(SHA256Checksum::isValid(emptyDigest));
    EXPECT_TRUE(SHA256Checksum::isValid(emptyDigest.toUpper()));
    EXPECT_FALSE(SHA256Checksum::isValid(emptyDigest.left(63) + u'g'));
    EXPECT_FALSE(SHA256Checksum::isValid(emptyDigest.left(63)));
    EXPECT_FALSE(SHA256Checksum::isValid(QString()));
}

} // namespace
} // namespace BibleKit

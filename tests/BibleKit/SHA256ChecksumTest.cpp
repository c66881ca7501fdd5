/*
 * Checks SHA-256 digests of bytes in memory and of files, the form an expected checksum must have,
 * and the comparison of a file with one. The same bytes go through the in-memory and the file
 * overload, and both must give one lowercase hex text. The verify cases tell three failures apart:
 * a malformed expectation, a digest that differs and a file that cannot be read. Files are written
 * into a temporary folder owned by each test.
 */
#include "BibleKit/Importing/SHA256Checksum.h"

#include "BibleTestValues.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

namespace BibleKit {
namespace {

// The digest of zero bytes. It also serves as the well-formed checksum from which the malformed
// ones are cut or extended.
const QString emptyDigest =
    QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

QString fileWith(const TestSupport::TempFolder& folder, const QString& name,
                 const QByteArray& bytes)
{
    // The file is closed, and its buffer flushed, when this object goes out of scope on return, so
    // the caller can digest the path at once.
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
    // One mebibyte exactly, one byte more, and three with five bytes over: reads in blocks of that
    // size end with a rest of 0, 1 and 5 bytes.
    for (const qsizetype size :
         {qsizetype(1048576), qsizetype(1048577), qsizetype(3 * 1048576 + 5)}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        // The pattern repeats every 251 bytes, which does not divide 1048576, so neighbouring
        // blocks differ: the second starts 149 bytes into the pattern. A block skipped, repeated
        // or swapped would change the digest.
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(i * 31 % 251);
        const QString whole = QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(SHA256Checksum::digest(bytes), whole);
        EXPECT_EQ(SHA256Checksum::digest(fileWith(folder, QString::number(size), bytes)).value(),
                  whole);
    }
}

TEST(SHA256ChecksumTest, DigestsOfKnownInputsAndFilesThatCannotBeRead)
{
    const TestSupport::TempFolder folder;
    // The expected digest below is a constant, so a change to this size or formula needs a new
    // one.
    QByteArray pattern(1048576 + 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < pattern.size(); ++i)
        pattern[i] = char(i * 31 % 251);
    struct Case {
        const char* name;
        QByteArray bytes;
        QString digest;
    };
    // The digests as sha256sum prints them.
    const Case cases[] = {
        {"empty", {}, emptyDigest},
        {"abc", "abc",
         QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")},
        {"pattern", pattern,
         QStringLiteral("88238ca8a71556bbf059aa55af422316f6e75d3b34d44fcc33b4b96473f9b13a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SHA256Checksum::digest(c.bytes), c.digest);
        const BibleResult<QString> fromFile =
            SHA256Checksum::digest(fileWith(folder, QString::fromLatin1(c.name), c.bytes));
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(fromFile.value(), c.digest);
    }

    // A missing file and a folder opened as a file must both come back as file errors, not as the
    // digest of nothing.
    for (const QString& unreadable : {folder.file(QStringLiteral("absent")), folder.path()}) {
        SCOPED_TRACE(unreadable.toStdString());
        const BibleResult<QString> digest = SHA256Checksum::digest(unreadable);
        ASSERT_FALSE(digest);
        EXPECT_EQ(digest.error().kind(), BibleError::Kind::file);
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
        // Without a value, the case expects a file error in place of a guard error.
        std::optional<ImportGuardError> error;
    };
    // The malformed checksums are paired with a missing file on purpose: were the file opened
    // first, they would give a file error. The last case has a valid checksum and so does reach
    // the missing file.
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
              QStringLiteral("Checksum SHA-256 inválido: velmo-bible.sqlite."));
}

TEST(SHA256ChecksumTest, ValidFormIsSixtyFourHexDigitsOfEitherCase)
{
    EXPECT_TRUE(SHA256Checksum::isValid(emptyDigest));
    EXPECT_TRUE(SHA256Checksum::isValid(emptyDigest.toUpper()));
    // The length is right here, so only the letter g, just past the hex digits, can cause the
    // refusal.
    EXPECT_FALSE(SHA256Checksum::isValid(emptyDigest.left(63) + u'g'));
    EXPECT_FALSE(SHA256Checksum::isValid(emptyDigest.left(63)));
    EXPECT_FALSE(SHA256Checksum::isValid(QString()));
}

} // namespace
} // namespace BibleKit

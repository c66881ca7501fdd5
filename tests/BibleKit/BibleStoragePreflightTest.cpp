/*
 * Exercises the arithmetic that compares needed with free bytes, the measuring of a volume for a
 * planned download, and the removal of old corpus copies whose digest is accepted. The removal
 * tests write small files into a temporary folder, pass them as candidates with a set of digests,
 * and then look at both the returned count and what is left on disk.
 */
#include "BibleKit/Storage/BibleStoragePreflight.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include "BibleCorpusFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace BibleKit {
namespace {

TEST(BibleStoragePreflightTest, AddsTheNonNegativeCounts)
{
    // The counts give 10 + 20 = 30, with -5 taken as 0. An unknown free space counts as 0 bytes,
    // so the download is refused unless nothing is needed.
    const BibleStoragePreflightResult counted =
        BibleStoragePreflight::result(std::nullopt, 10, 20, -5);
    EXPECT_EQ(counted.requiredBytes, 30);
    EXPECT_EQ(counted.availableBytes, 0);
    EXPECT_FALSE(counted.hasEnoughSpace());
    EXPECT_TRUE(BibleStoragePreflight::result(std::nullopt, 0, -1, 0).hasEnoughSpace());
    // The bound is inclusive: 30 free bytes are enough for 30, 29 are not.
    EXPECT_TRUE(BibleStoragePreflight::result(30, 10, 20, 0).hasEnoughSpace());
    EXPECT_FALSE(BibleStoragePreflight::result(29, 10, 20, 0).hasEnoughSpace());

    // The constructor raises negative numbers to 0 itself, so equality and hash agree with a
    // result built from zeros.
    const BibleStoragePreflightResult negative(-1, -1);
    EXPECT_EQ(negative, BibleStoragePreflightResult(0, 0));
    EXPECT_TRUE(negative.hasEnoughSpace());
    EXPECT_EQ(qHash(negative, 0), qHash(BibleStoragePreflightResult(0, 0), 0));
}

TEST(BibleStoragePreflightTest, MeasuresTheVolumeOfAPathNotYetMade)
{
    QTemporaryDir folder;
    // Neither Bible nor Translations exists under the folder, so the measurement cannot depend on
    // the target path being there.
    BibleResult<BibleStoragePreflightResult> checked =
        BibleStoragePreflight::checkMandatoryDownload(
            folder.filePath(QStringLiteral("Bible/Translations/x.sqlite")), 1, 1, 1);
    ASSERT_TRUE(checked) << checked.error().description().toStdString();
    EXPECT_EQ(checked.value().requiredBytes, 3);
    EXPECT_GT(checked.value().availableBytes, 0);
}

class LegacyCopiesTest : public testing::Test {
protected:
    QString copy(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        writeTestFile(path, content);
        return path;
    }

    QTemporaryDir folder;
    const QByteArray accepted = QByteArray("legacy corpus");
    // Hashes its own copy of the literal, so this text and the one in accepted have to change
    // together.
    const QString acceptedDigest = SHA256Checksum::digest(QByteArray("legacy corpus"));
};

TEST_F(LegacyCopiesTest, DeletesOnlyAcceptedRegularFilesWithTheirSidecars)
{
    EXPECT_EQ(BibleBundledCorpusMaintenance::removeVerifiedLegacyCopies({}).value(), 0);

    const QString first = copy(QStringLiteral("a.sqlite"), accepted);
    copy(QStringLiteral("a.sqlite-wal"), "w");
    copy(QStringLiteral("a.sqlite-journal"), "j");
    const QString changed = copy(QStringLiteral("b.sqlite"), accepted + "!");
    copy(QStringLiteral("b.sqlite-wal"), "w");
    const QString target = copy(QStringLiteral("c.sqlite"), accepted);
    const QString link = folder.filePath(QStringLiteral("d.sqlite"));
    ASSERT_TRUE(QFile::link(target, link));

    // Upper case shows that digests are compared without regard to case.
    const QSet<QString> digests{acceptedDigest.toUpper()};
    // Just the first candidate qualifies. The second has a changed byte count and digest, the
    // third is a link even though its target's content is accepted, and the fourth is absent,
    // which is skipped without an error.
    BibleResult<qint64> removed = BibleBundledCorpusMaintenance::removeVerifiedLegacyCopies(
        {BibleLegacyCopyCandidate(first, digests), BibleLegacyCopyCandidate(changed, digests),
         BibleLegacyCopyCandidate(link, digests),
         BibleLegacyCopyCandidate(folder.filePath(QStringLiteral("missing.sqlite")), digests)});
    ASSERT_TRUE(removed);
    // Sidecars are deleted but not counted: three files go, and the result is 1.
    EXPECT_EQ(removed.value(), 1);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(first + QStringLiteral("-wal")));
    EXPECT_FALSE(QFileInfo::exists(first + QStringLiteral("-journal")));
    EXPECT_TRUE(QFileInfo::exists(changed));
    EXPECT_TRUE(QFileInfo::exists(changed + QStringLiteral("-wal")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
}

TEST_F(LegacyCopiesTest, AFailedDeletionStopsButKeepsEarlierDeletions)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser deletes from a read-only folder";
    const QString first = copy(QStringLiteral("a.sqlite"), accepted);
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("locked"))));
    const QString second = copy(QStringLiteral("locked/b.sqlite"), accepted);
    // Mode 0500 on the folder still lets the file be read and hashed, but unlinking needs write
    // permission on the folder, so the deletion itself fails.
    copy(QStringLiteral("locked/b.sqlite-wal"), "w");
    ::chmod(QFile::encodeName(folder.filePath(QStringLiteral("locked"))).constData(), 0500);

    const QSet<QString> digests{acceptedDigest};
    BibleResult<qint64> removed = BibleBundledCorpusMaintenance::removeVerifiedLegacyCopies(
        {BibleLegacyCopyCandidate(first, digests), BibleLegacyCopyCandidate(second, digests)});
    ::chmod(QFile::encodeName(folder.filePath(QStringLiteral("locked"))).constData(), 0700);
    // The folder is writable again before the first assertion, because a failed ASSERT returns at
    // once and the temporary folder could then not be cleaned up.
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.error().kind(), BibleError::Kind::file);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
}

} // namespace
} // namespace BibleKit

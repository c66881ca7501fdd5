/*
 * Tests the writing of backup files into a folder and their removal, on real files in temporary
 * folders. The write tests pass one fixed document and moment to writeBackup, so file name, bytes
 * and permissions can be compared with exact values. Removal is tested apart from writing, on
 * files planted by hand, because it goes by the file name and not by the contents.
 */
#include "Sync/LocalDataBackup.h"
#include "FileContents.h"
#include "Platform/Core/Result.h"
#include "ScopedEnvironment.h"
#include "Sync/LocalDataJson.h"
#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using TestSupport::TempFolder;

namespace {

// Local time, whatever the zone: the file name shows the wall clock.
const QDateTime morning = QDateTime(QDate(2026, 1, 5), QTime(9, 7, 3), Qt::LocalTime);

// Builds an equal document on each call, so a test can encode it afresh and compare the bytes with
// the file. exportedAt is the same instant as morning, expressed in UTC.
LocalDataDocument document()
{
    LocalDataDocument d;
    d.exportedAt = morning.toUTC();
    return d;
}

} // namespace

TEST(LocalDataBackupTest, aBackupIsTheEncodedDocumentInADatedOwnerOnlyFile)
{
    TempFolder folder;
    const QString directory = folder.file(QStringLiteral("deep/Backups"));
    auto written = LocalDataBackup::writeBackup(document(), morning, directory);
    ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    EXPECT_EQ(QFileInfo(written->path).fileName(),
              QStringLiteral("orv-velmo-auto-20260105-090703.json"));
    EXPECT_EQ(TestSupport::permissionsOf(directory), 0700u);
    EXPECT_EQ(TestSupport::permissionsOf(written->path), 0600u);
    EXPECT_EQ(TestSupport::contentsOf(written->path),
              LocalDataTransfer::encodeJSON(document()).value());

    // Different contents at the same second must land on the same path: the folder still holds one
    // file, not a second one under a new name.
    auto again = LocalDataBackup::writeBackup(LocalDataDocument{}, morning, directory);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value(), written.value());
    EXPECT_EQ(QDir(directory).entryList(QDir::Files).size(), 1) << "the same second replaces";
}

TEST(LocalDataBackupTest, theDefaultFolderIsBackupsInTheApplicationFolder)
{
    TempFolder home;
    // Must stay in force for both calls below, since writeBackup without a directory has to end up
    // in the same default folder.
    TestSupport::ScopedEnvironment data("XDG_DATA_HOME", home.path().toUtf8());
    auto directory = LocalDataBackup::defaultBackupDirectory();
    ASSERT_TRUE(directory.ok());
    EXPECT_EQ(directory.value(), home.file(QStringLiteral("Ov Velmo Beta/Backups")));
    ASSERT_TRUE(LocalDataBackup::writeBackup(document(), morning).ok());
    EXPECT_EQ(TestSupport::permissionsOf(home.file(QStringLiteral("Ov Velmo Beta"))), 0700u);
    EXPECT_EQ(TestSupport::permissionsOf(directory.value()), 0700u);
}

TEST(LocalDataBackupTest, aFolderThatCannotBeMadeIsReported)
{
    TempFolder folder;
    // A plain file stands where the folder should be, so the folder cannot be created.
    ASSERT_TRUE(TestSupport::writeFile(folder.file(QStringLiteral("file")), "x"));
    auto written =
        LocalDataBackup::writeBackup(document(), morning, folder.file(QStringLiteral("file")));
    ASSERT_FALSE(written.ok());
    EXPECT_FALSE(written.error().message.isEmpty());
}

TEST(LocalDataBackupTest, removalTakesEveryPrefixAndLeavesOtherNames)
{
    TempFolder folder;
    // Three prefixes count as backups, and nothing is required between the prefix and .json.
    const QStringList removed{"orv-velmo-auto-20260105-090703.json", "ov-velmo-auto-1.json",
                              "tallybook-auto-x.json", "orv-velmo-auto-.json"};
    // Matching is case sensitive and covers the whole name: a capital O, .JSON, a trailing .tmp or
    // a leading dot keeps the file.
    const QStringList kept{"orv-velmo-auto-1.JSON", "backup.json", "Orv-velmo-auto-1.json",
                           "orv-velmo-auto-1.json.tmp", ".orv-velmo-auto-1.json"};
    for (const QString& name : removed + kept)
        ASSERT_TRUE(TestSupport::writeFile(folder.file(name), "{}"));
    auto count = LocalDataBackup::removeAllBackups(folder.path());
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(count.value(), removed.size());
    for (const QString& name : removed)
        EXPECT_FALSE(QFileInfo::exists(folder.file(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(folder.file(name))) << name.toStdString();
}

TEST(LocalDataBackupTest, removalFromAFolderThatIsNotThereRemovesNothing)
{
    TempFolder folder;
    auto count = LocalDataBackup::removeAllBackups(folder.file(QStringLiteral("none")));
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(count.value(), 0);
}

/*
 * Checks the folder rules on a real file system: a missing folder is created with mode 0700, an
 * existing one keeps its mode, and a file in the way is an error that leaves the file alone.
 */
#include "Platform/Files/AppPaths.h"
#include "FileContents.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using TestSupport::contentsOf;
using TestSupport::permissionsOf;
using TestSupport::writeFile;

using namespace Platform;

TEST(AppPaths, CreatesMissingFolderOwnerOnlyWithParents)
{
    TestSupport::TempFolder temp;
    const QString target = temp.file(QStringLiteral("a/b/Ov Velmo Beta"));
    const auto result = AppPaths::ensurePrivateFolder(target);
    ASSERT_TRUE(result.ok()) << result.error().message.toStdString();
    EXPECT_EQ(result.value(), target);
    EXPECT_EQ(permissionsOf(target), 0700u);
}

TEST(AppPaths, UsesAnExistingFolderUnchanged)
{
    TestSupport::TempFolder temp;
    const QString target = temp.file(QStringLiteral("Ov Velmo Beta"));
    // The process umask reduces the mode given to mkdir: under umask 077 this 0755 would become
    // 0700 and the last check would fail for that reason alone. The chmod sets the exact bits.
    ASSERT_EQ(::mkdir(QFile::encodeName(target).constData(), 0755), 0);
    ::chmod(QFile::encodeName(target).constData(), 0755);
    ASSERT_TRUE(AppPaths::ensurePrivateFolder(target).ok());
    EXPECT_EQ(permissionsOf(target), 0755u);
}

TEST(AppPaths, RefusesAFileInThePlaceOfTheFolder)
{
    TestSupport::TempFolder temp;
    const QString target = temp.file(QStringLiteral("Ov Velmo Beta"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(AppPaths::ensurePrivateFolder(target).ok());
    EXPECT_TRUE(QFileInfo(target).isFile());
}

TEST(AppPaths, ApplicationFolderLivesUnderTheDataHome)
{
    TestSupport::TempFolder temp;
    // The variable stays set for the rest of the process, past the end of this test.
    qputenv("XDG_DATA_HOME", QFile::encodeName(temp.path()));
    const auto result = AppPaths::applicationSupportFolder();
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), temp.file(QStringLiteral("Ov Velmo Beta")));
    EXPECT_EQ(permissionsOf(result.value()), 0700u);
}

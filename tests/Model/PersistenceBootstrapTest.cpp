/*
 * Checks how the local store is opened at launch: on a first run, in memory, and over a file that
 * isn't a database. Each test points the data folder at its own temporary home, then looks at the
 * disk as well as at the result, since what must stay untouched matters as much as what is
 * created.
 */
#include "Model/Schema/PersistenceBootstrap.h"
#include "FileContents.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class PersistenceBootstrapTest : public ::testing::Test {
protected:
    // The bootstrap is given no path, so the variable has to be set before a test opens a
    // container.
    void SetUp() override { qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path())); }
    QString folder() const { return m_home.file(QStringLiteral("Ov Velmo Beta")); }
    QString storeFile() const { return folder() + QStringLiteral("/default.store"); }

    TestSupport::TempFolder m_home;
};

} // namespace

TEST_F(PersistenceBootstrapTest, FirstLaunchCreatesThePrivateFolderAndAnEmptyStore)
{
    auto opened = PersistenceBootstrap::makeLocalContainer(StoreSchema::current(), false);
    ASSERT_TRUE(opened.ok()) << opened.error().description().toStdString();
    // Octal 0700: the owner may read, write and enter, and nobody else.
    EXPECT_EQ(TestSupport::permissionsOf(folder()), 0700u);
    EXPECT_TRUE(QFile::exists(storeFile()));
    auto& context = opened.value()->mainContext();
    EXPECT_TRUE(context.fetch<IssueTask>().isEmpty());
    context.insert(std::make_unique<IssueTask>());
    ASSERT_TRUE(context.save().ok());
}

TEST_F(PersistenceBootstrapTest, InMemoryCreatesNoFolderAndKeepsNothing)
{
    {
        // The block destroys the first container, so the second one below can't be sharing its
        // records.
        auto opened = PersistenceBootstrap::makeLocalContainer(StoreSchema::current(), true);
        ASSERT_TRUE(opened.ok());
        opened.value()->mainContext().insert(std::make_unique<IssueTask>());
        ASSERT_TRUE(opened.value()->mainContext().save().ok());
    }
    EXPECT_FALSE(QFileInfo::exists(folder()));
    auto again = PersistenceBootstrap::makeLocalContainer(StoreSchema::current(), true);
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.value()->mainContext().fetch<IssueTask>().isEmpty());
}

TEST_F(PersistenceBootstrapTest, AnUnreadableStoreIsReportedAndNeverReplaced)
{
    // The mode is set explicitly after creation, as the one mkpath gives depends on the process's
    // umask. 0755 differs from the 0700 of a new folder, so a change to it would show.
    ASSERT_TRUE(QDir().mkpath(folder()));
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    const QByteArray bytes("not a database, but somebody's data");
    {
        // The inner scope closes the file, which flushes the bytes before the store tries to open
        // it.
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    auto opened = PersistenceBootstrap::makeLocalContainer(StoreSchema::current(), false);
    ASSERT_FALSE(opened.ok());
    EXPECT_TRUE(opened.error().description().startsWith(
        "O banco local existente não pôde ser aberto sem ser substituído: "));
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Failing isn't enough: the bytes must be the same afterwards.
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(TestSupport::permissionsOf(folder()), 0755u)
        << "an existing folder is used unchanged";
}

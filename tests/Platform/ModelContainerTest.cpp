/*
 * Exercises a model store on real files and in memory, checking what opening, upgrading, saving
 * and closing leave on disk and in the rows. Many cases follow one path: write a store through a
 * container, let that container close, read or damage the file with raw tools, then open it again
 * with the current models and compare. The fixture supplies the store path, the folder and a
 * shared container behind context(), so a test has to let go of the container before it judges or
 * edits the file by hand. One case moves the saving into a child process, whose entry function is
 * defined here too, so that it can be killed in the middle of its work.
 */
#include "ChildProcess.h"
#include "FileContents.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"
#include "RawStoreFile.h"
#include "StoreFileDamage.h"
#include "StoreFixture.h"
#include "TestWait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimeZone>
#include <csignal>
#include <sqlite3.h>

using TestSupport::contentsOf;
using TestSupport::permissionsOf;
using TestSupport::writeFile;

namespace {

QStringList folderListing(const QString& path)
{
    // Hidden entries are included so that a stray dot file left beside the store also shows up as
    // a difference.
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The offsets where two versions of a file differ, for a readable failure.
QList<qsizetype> changedOffsets(const QByteArray& before, const QByteArray& after)
{
    QList<qsizetype> offsets;
    // Runs to the longer of the two lengths, so bytes added or cut at the end count as changes.
    // For "abc" against "abXd" the result is 2 and 3: offset 2 differs, and offset 3 exists on one
    // side only.
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        // The length tests come first because at() must not be called past the end of the shorter
        // array.
        if (i >= before.size() || i >= after.size() || before.at(i) != after.at(i))
            offsets << i;
    }
    return offsets;
}

// Saves one item at a time and prints how many saves have returned, until it is killed.
int saveUntilKilled(const QStringList& arguments)
{
    auto opened = Store::ModelContainer::open(currentTestSchema(), {arguments.value(0)});
    if (!opened.ok())
        return 3;
    auto& context = opened.value()->mainContext();
    // Without autosave, the explicit save() below is what writes each item, which keeps the
    // printed number in step with the saves.
    context.setAutosaveEnabled(false);
    for (int saved = 1;; ++saved) {
        auto item = std::make_unique<Item>();
        item->setTitle(QString::number(saved));
        context.insert(std::move(item));
        if (!context.save().ok())
            return 4;
        // Printed only after save() has succeeded, so the number never runs ahead of what the
        // store has promised to keep.
        std::printf("%d\n", saved);
        // Standard output into a pipe is buffered in blocks. Without the flush the parent would
        // wait for lines still sitting in this process, and the kill would throw them away.
        std::fflush(stdout);
    }
}
ORV_CHILD_ENTRY(saveUntilKilled, saveUntilKilled);

// The process's umask for one test, put back whatever happens.
class ScopedUmask {
public:
    // umask() sets the new mask and returns the old one, so a single call both changes and
    // remembers it. The mask belongs to the whole process, so files made by any thread are
    // affected while this object lives.
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }
    // A copy would put the mask back a second time, perhaps after another scope had changed it.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

} // namespace

// Adds ways to build a store with known rows and then damage it. The helpers use ASSERT macros,
// which return from the helper alone: a caller carries on after a failed one, with the failure
// recorded.
class ModelContainerTest : public StoreFixture {
protected:
    // A store written and closed by the store itself, with one record of each title.
    void writeItems(const QStringList& titles)
    {
        // Starts from no file, so a test that calls this in a loop gets exactly the given titles
        // and not the rows or the damage of the round before.
        removeStoreFiles();
        auto container = open();
        ASSERT_NE(container, nullptr);
        for (const QString& title : titles)
            container->mainContext().insert(std::make_unique<Item>())->setTitle(title);
        // The container is local and goes away on return, which leaves the file free for the raw
        // tools that callers use next.
        ASSERT_TRUE(container->mainContext().save().ok());
    }

    void removeStoreFiles()
    {
        // The shared container must go first: on Unix an open connection would keep working on the
        // removed files while a new store was being made under the same names.
        m_container.reset();
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(storePath() + QLatin1String(suffix));
    }

    void flipTablePage(const QString& table)
    {
        // Page 1 of an SQLite file holds the file header and the schema table, so the root of any
        // other table lies above it. Flipping page 1 would damage the whole file instead of the
        // one table a test is about.
        const int page = StoreFileDamage::rootPageOf(storePath(), table);
        ASSERT_GT(page, 1) << table.toStdString();
        ASSERT_TRUE(StoreFileDamage::flipPage(storePath(), page));
    }

    // Byte 18 of the header is 2 once the file uses the write-ahead log, 1 with a rollback journal.
    int journalFormat() { return contentsOf(storePath()).at(18); }
};

TEST_F(ModelContainerTest, InMemoryStoreNeverTouchesTheDisk)
{
    const QStringList before = folderListing(m_folder.path());
    Store::StoreConfiguration config;
    config.inMemory = true;
    // A path is given as well, to show that inMemory wins over it: the folder listing must come
    // out the same.
    config.filePath = storePath();
    auto opened = Store::ModelContainer::open(currentTestSchema(), config);
    ASSERT_TRUE(opened.ok());
    auto& context = opened.value()->mainContext();
    context.insert(std::make_unique<Item>());
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(context.fetch<Item>().size(), 1);
    EXPECT_EQ(folderListing(m_folder.path()), before);
}

// On a file and in memory: a second connection reads what was saved, not what waits for a
// save, writes nothing, and a store in memory is not another one's.
TEST_F(ModelContainerTest, AReadOnlyConnectionReadsWhatWasSavedAndWritesNothing)
{
    for (const bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "in memory" : "on a file");
        removeStoreFiles();
        Store::StoreConfiguration config;
        config.inMemory = inMemory;
        config.filePath = storePath();
        auto opened = Store::ModelContainer::open(currentTestSchema(), config);
        ASSERT_TRUE(opened.ok());
        auto& context = opened.value()->mainContext();
        context.insert(std::make_unique<Item>())->setTitle(QStringLiteral("salvo"));
        ASSERT_TRUE(context.save().ok());
        // Left unsaved on purpose: the reader below must see "salvo" alone, while the context's
        // own fetch counts both records.
        context.insert(std::make_unique<Item>())->setTitle(QStringLiteral("pendente"));

        auto reader = context.openReadOnlyConnection();
        ASSERT_TRUE(reader.ok()) << reader.error().message.toStdString();
        Store::SqlStatement titles(reader.value()->handle(),
                                   QStringLiteral(R"(SELECT "title" FROM "Item")"));
        QStringList read;
        while (titles.next())
            read << titles.text(0);
        // The loop stops when next() answers false, so the error state is asked for separately;
        // otherwise a failed read could pass for the end of the rows.
        EXPECT_FALSE(titles.failed()) << titles.errorMessage().toStdString();
        EXPECT_EQ(read, QStringList{QStringLiteral("salvo")});

        Store::SqlStatement write(reader.value()->handle(),
                                  QStringLiteral(R"(DELETE FROM "Item")"));
        // The refusal may come when the statement is prepared or when it runs, and either one
        // passes.
        EXPECT_FALSE(write.isValid() && write.run()) << "a read-only connection wrote";
        EXPECT_EQ(context.fetch<Item>().size(), 2);

        Store::StoreConfiguration other;
        other.inMemory = true;
        auto another = Store::ModelContainer::open(currentTestSchema(), other);
        ASSERT_TRUE(another.ok());
        auto otherReader = another.value()->mainContext().openReadOnlyConnection();
        ASSERT_TRUE(otherReader.ok());
        Store::SqlStatement count(otherReader.value()->handle(),
                                  QStringLiteral(R"(SELECT count(*) FROM "Item")"));
        // The count can only be read if the table exists, so this also shows that a new store in
        // memory has its tables before anything is saved.
        ASSERT_TRUE(count.next());
        EXPECT_EQ(count.integer(0), 0) << "another store in memory is a database of its own";
    }
}

TEST_F(ModelContainerTest, AStoreThatCannotBeOpenedIsReportedAndLeftAsItWas)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The explicit length of 16 keeps the closing zero byte, which is part of the SQLite
    // signature. With the 80 filler bytes the file is 96 bytes long, short of the 100 a full
    // header takes, so it looks like a database only at its very start.
    QByteArray truncatedHeader("SQLite format 3\0", 16);
    truncatedHeader.append(QByteArray(80, '\x7f'));
    const QList<Case> cases{
        {"text", QByteArray("these are somebody's notes, not a database\n")},
        {"damaged header", truncatedHeader},
        {"random bytes", QCryptographicHash::hash("x", QCryptographicHash::Sha512).repeated(64)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(storePath(), c.bytes));
        // Taken after the file is written, so any journal or other file that the refused open left
        // behind would show as an extra entry.
        const QStringList before = folderListing(m_folder.path());
        auto opened = Store::ModelContainer::open(currentTestSchema(), {storePath()});
        ASSERT_FALSE(opened.ok());
        EXPECT_FALSE(opened.error().message.isEmpty());
        EXPECT_EQ(contentsOf(storePath()), c.bytes);
        EXPECT_EQ(folderListing(m_folder.path()), before);
    }
}

TEST_F(ModelContainerTest, ARefusedStoreIsReportedInPortugueseWithItsPathAndSqliteCode)
{
    ASSERT_TRUE(writeFile(storePath(), "these are somebody's notes, not a database\n"));
    auto opened = Store::ModelContainer::open(currentTestSchema(), {storePath()});
    ASSERT_FALSE(opened.ok());
    // 26 is SQLite's SQLITE_NOTADB. The whole sentence is compared, so a change to the wording,
    // the path or the code fails here.
    EXPECT_EQ(opened.error().description(),
              QStringLiteral("Não foi possível ler o banco local em %1: o arquivo não é um banco "
                             "de dados (código SQLite 26)")
                  .arg(storePath()));
}

TEST_F(ModelContainerTest, AFolderInPlaceOfTheFileIsReported)
{
    // Makes a folder at the store's own path, not just the folders above it.
    ASSERT_TRUE(QDir().mkpath(storePath()));
    EXPECT_FALSE(Store::ModelContainer::open(currentTestSchema(), {storePath()}).ok());
    EXPECT_TRUE(QFileInfo(storePath()).isDir());
}

// Also when the file was brought up to models that had fewer columns under the same version and
// model names: what the file was last brought up to is told by its models, not by their names.
// An index the models now declare over more columns takes the place of the store's earlier one;
// one another program made stays.
TEST_F(ModelContainerTest, AFileWrittenWithFewerModelsOpensWithMore)
{
    // Carries the current version with the older folder and item models, so comparing versions
    // alone would find nothing to upgrade.
    static const Store::Schema sameNames(
        {&FolderV1::entity(), &ItemV1::entity(), &Remark::entity()}, currentTestSchema().version());
    for (const Store::Schema* written : {&earlierTestSchema(), &sameNames}) {
        SCOPED_TRACE(written->version().toStdString());
        removeStoreFiles();
        {
            // Lives in a block of its own so that this store is closed before the raw connections
            // below open the file.
            auto earlier = open(*written);
            auto& context = earlier->mainContext();
            auto* folder = context.insert(std::make_unique<FolderV1>());
            folder->setName(QStringLiteral("Antigo"));
            for (const char* title : {"um", "dois"}) {
                auto* item = context.insert(std::make_unique<ItemV1>());
                item->setTitle(QString::fromLatin1(title));
                item->setFolder(folder);
            }
            ASSERT_TRUE(context.save().ok());
        }
        const auto indexes = [&] {
            const auto db = RawStoreFile::open(storePath());
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
            // return a string.
            EXPECT_NE(db, nullptr);
            return db ? RawStoreFile::firstValue(
                            db.get(),
                            QStringLiteral("SELECT group_concat(name, ' ') FROM (SELECT "
                                           "name FROM sqlite_master WHERE type = "
                                           "'index' AND tbl_name = 'Item' ORDER BY name)"))
                      : QString();
        };
        {
            const auto db = RawStoreFile::open(storePath());
            ASSERT_NE(db, nullptr);
            ASSERT_TRUE(RawStoreFile::execute(
                db.get(), QStringLiteral("CREATE INDEX \"PorTitulo\" ON \"Item\"(\"title\")")));
        }
        ASSERT_EQ(indexes(), QStringLiteral("Item_folder Item_title PorTitulo"));
        // Fetching the context opens the file with the current models, and that is when the
        // indexes change. The this-> is needed because the new variable hides the method of the
        // same name within its own initialiser.
        auto& context = this->context();
        EXPECT_EQ(indexes(),
                  QStringLiteral("Item_folder Item_parent Item_title_createdAt PorTitulo"));
        const auto folders = context.fetch<Folder>();
        ASSERT_EQ(folders.size(), 1);
        EXPECT_EQ(folders.first()->name(), QStringLiteral("Antigo"));
        EXPECT_FALSE(folders.first()->stableID().isEmpty()) << "new property gets its default";
        const auto items = folders.first()->items();
        ASSERT_EQ(items.size(), 2);
        // The older store was given only titles and a folder, so these values come from the
        // defaults of the current models. Both items were written alike apart from the title, so
        // it does not matter which one comes first.
        EXPECT_EQ(items[0]->count(), 7);
        EXPECT_DOUBLE_EQ(items[0]->ratio(), 0.5);
        EXPECT_FALSE(items[0]->note().has_value());
        EXPECT_EQ(items[0]->parent(), nullptr);
        EXPECT_TRUE(items[0]->createdAt().isValid());

        // Links a new record to an upgraded row and reads it after a reopen, to show that the file
        // takes new writes and not only reads.
        auto remark = std::make_unique<Remark>();
        remark->setAbout(items[1]);
        context.insert(std::move(remark));
        saveOrFail();
        EXPECT_EQ(reopen().fetch<Remark>().size(), 1);
    }
}

TEST_F(ModelContainerTest, PerRecordDefaultsAreMadeForEachExistingRow)
{
    {
        auto earlier = open(earlierTestSchema());
        for (int i = 0; i < 3; ++i)
            earlier->mainContext().insert(std::make_unique<FolderV1>());
        ASSERT_TRUE(earlier->mainContext().save().ok());
    }
    // A default worked out once for the whole column would give the three rows one shared id, and
    // the set would hold 1 instead of 3.
    QSet<QString> ids;
    for (const auto* folder : context().fetch<Folder>())
        ids.insert(folder->stableID());
    EXPECT_EQ(ids.size(), 3);
}

TEST_F(ModelContainerTest, AnUpgradeStampsExistingRowsAndTheMainContextByTheStoresClock)
{
    {
        auto earlier = open(earlierTestSchema());
        earlier->mainContext().insert(std::make_unique<ItemV1>());
        ASSERT_TRUE(earlier->mainContext().save().ok());
    }
    // Declared before the container because the configuration holds only its address: the clock
    // has to outlive the store that reads it.
    const Platform::ManualClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 30), QTimeZone::utc()));
    Store::StoreConfiguration config{storePath()};
    config.clock = &clock;
    auto opened = Store::ModelContainer::open(currentTestSchema(), config);
    ASSERT_TRUE(opened.ok());
    auto& context = opened.value()->mainContext();
    EXPECT_EQ(&context.clock(), &clock);
    const auto items = context.fetch<Item>();
    ASSERT_EQ(items.size(), 1);
    // Can be an exact comparison because the manual clock stands still; with the system clock the
    // two readings would differ.
    EXPECT_EQ(items[0]->createdAt(), clock.now());
}

// What opening reads of the file (its tables, columns, indexes and metadata) it reads right:
// each piece taken from a current file comes back with the rows kept, and a current file is
// left as it was.
TEST_F(ModelContainerTest, OpeningPutsBackWhatTheFileLacksAndLeavesACurrentFileAsItWas)
{
    struct Case {
        const char* lacking;
        const char* sql;
        const char* check; // answers 1 once the piece is back
    };
    // Each check counts one named thing, so it gives 1 when the piece is there. The metadata check
    // also asks for the version value, so an empty table put back in its place would not pass.
    const Case cases[] = {
        {"a model's table", "DROP TABLE \"Remark\"",
         "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Remark'"},
        {"a column", "ALTER TABLE \"Folder\" DROP COLUMN \"stableID\"",
         "SELECT count(*) FROM pragma_table_info('Folder') WHERE name = 'stableID'"},
        {"the metadata", "DROP TABLE \"_store_metadata\"",
         "SELECT count(*) FROM \"_store_metadata\" WHERE key = 'schemaVersion' AND value = '2'"},
        {"an index", "DROP INDEX \"Folder_name\"",
         "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'Folder_name'"},
    };
    // Answers -1 when the file does not open.
    const auto answer = [&](const char* sql) {
        const auto db = RawStoreFile::open(storePath());
        EXPECT_NE(db, nullptr);
        // A failed open is already recorded by the EXPECT above, so the -1 cannot let the "not 1"
        // check further down pass unnoticed.
        return db ? RawStoreFile::firstValue(db.get(), QString::fromUtf8(sql)).toInt() : -1;
    };
    const auto execute = [&](const char* sql) {
        const auto db = RawStoreFile::open(storePath());
        ASSERT_NE(db, nullptr);
        EXPECT_TRUE(RawStoreFile::execute(db.get(), QString::fromUtf8(sql))) << sql;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lacking);
        removeStoreFiles();
        {
            auto container = open();
            ASSERT_NE(container, nullptr);
            auto& context = container->mainContext();
            context.insert(std::make_unique<Folder>())->setName(QStringLiteral("Guardada"));
            ASSERT_TRUE(context.save().ok());
        }
        execute(c.sql);
        // Asks for "not 1" and not for 0, since with the metadata table gone the check names a
        // missing table and gives no count at all.
        ASSERT_NE(answer(c.check), 1) << "the piece was taken out";
        ASSERT_EQ(context().fetch<Folder>().size(), 1);
        EXPECT_EQ(context().fetch<Folder>().first()->name(), QStringLiteral("Guardada"));
        // Closing the last connection makes SQLite copy the write-ahead log into the main file, so
        // the bytes read below are the complete store.
        m_container.reset();
        EXPECT_EQ(answer(c.check), 1);

        const QByteArray current = contentsOf(storePath());
        // The returned container is a temporary that dies with this statement, so the comparison
        // covers a whole opening and closing.
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(contentsOf(storePath()), current) << "a current file is opened without a write";
    }
}

TEST_F(ModelContainerTest, AFailedUpgradeLeavesTheFileExactlyAsItWas)
{
    {
        auto earlier = open(earlierTestSchema());
        earlier->mainContext().insert(std::make_unique<FolderV1>());
        ASSERT_TRUE(earlier->mainContext().save().ok());
    }
    const QByteArray before = contentsOf(storePath());
    Store::StoreConfiguration config{storePath()};
    config.failMigrationForTesting = true;
    {
        // The block ends the failed attempt before the bytes are compared, so anything written
        // while letting go of it would be caught as well.
        auto failed = Store::ModelContainer::open(currentTestSchema(), config);
        ASSERT_FALSE(failed.ok());
    }
    EXPECT_EQ(contentsOf(storePath()), before);
    // And the file still opens with the models it was written with.
    auto earlier = open(earlierTestSchema());
    EXPECT_EQ(earlier->mainContext().fetch<FolderV1>().size(), 1);
}

TEST_F(ModelContainerTest, NothingASaveReturnedForIsLostWhenTheProcessIsKilled)
{
    QProcess child;
    TestSupport::startChild(child, QStringLiteral("saveUntilKilled"), {storePath()});
    ASSERT_TRUE(child.waitForStarted());
    int reported = 0;
    // Waits up to ten seconds for each new piece of output, so a child that stops reporting ends
    // the loop instead of hanging the test.
    while (reported < 40 && child.waitForReadyRead(10'000)) {
        // Only whole lines are read: half of "125" would otherwise be taken for 12.
        while (child.canReadLine())
            reported = child.readLine().trimmed().toInt();
    }
    ::kill(pid_t(child.processId()), SIGKILL);
    // The child must be gone before the store is opened here, and waiting also brings in the
    // output it had sent before the kill.
    child.waitForFinished();
    while (child.canReadLine())
        reported = std::max(reported, child.readLine().trimmed().toInt());
    ASSERT_GE(reported, 40);
    // At least, not exactly: the kill can land between a save and its line. With 57 saves done and
    // 56 reported, the store rightly holds one more.
    EXPECT_GE(context().fetch<Item>().size(), reported);
}

// A save that takes the write-ahead log past its limit has its pages copied into the store
// file while the store stays open, once no reader still needs the log: a reader that held
// the log back is caught up by the next save.
TEST_F(ModelContainerTest, TheLogIsCopiedIntoTheFileWhileTheStoreStaysOpen)
{
    // Creates the file and its tables first, because a read-only open does not create a database.
    saveOrFail();
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(storePath()).constData(), &reader,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    // BEGIN alone takes no snapshot in SQLite; the SELECT starts the read, and it is that open
    // read which holds the log back.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Item", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto add = [this](const QString& title, const QByteArray& payload) {
        auto item = std::make_unique<Item>();
        item->setTitle(title);
        item->setPayload(payload);
        context().insert(std::move(item));
    };
    constexpr int items = 1500; // about 1,600 pages of log
    for (int i = 0; i < items; ++i)
        add(QString::number(i), QByteArray(3000, char('a' + i % 26)));
    saveOrFail();
    // The payloads come to 1500 × 3000 = 4,500,000 bytes, so the main file can pass that size only
    // once their pages have been copied into it. A new QFileInfo is made on each call because one
    // object remembers the size it first read.
    const auto fileHoldsTheItems = [&] { return QFileInfo(storePath()).size() > items * 3000; };
    EXPECT_FALSE(QTest::qWaitFor(fileHoldsTheItems, 300)) << "the reader still needs the log";
    // Ends the read and so frees the log. The small save that follows is what sets off the copying
    // that was held back.
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(reader);

    add(QStringLiteral("depois"), {});
    saveOrFail();
    EXPECT_TRUE(QTest::qWaitFor(fileHoldsTheItems, TestSupport::patienceMs));
    EXPECT_EQ(reopen().fetch<Item>().size(), items + 1);
}

TEST_F(ModelContainerTest, ALargeSaveHasItsLogCopiedIntoTheFileWithNoSaveAfterIt)
{
    constexpr int items = 1500;
    for (int i = 0; i < items; ++i) {
        auto item = std::make_unique<Item>();
        item->setPayload(QByteArray(3000, char('a' + i % 26)));
        context().insert(std::move(item));
    }
    saveOrFail();
    // Polled, so the copying may finish some time after the save has returned. No reader and no
    // second save take part here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(storePath()).size() > items * 3000; },
                                TestSupport::patienceMs));
    EXPECT_EQ(reopen().fetch<Item>().size(), items);
}

TEST_F(ModelContainerTest, AFileRefusedForADamagedSchemaRecordIsLeftByteForByte)
{
    const QList<std::pair<const char*, QString>> journals{{"rollback journal", "delete"},
                                                          {"write-ahead log", "wal"}};
    for (const auto& [name, mode] : journals) {
        SCOPED_TRACE(name);
        writeItems({"um"});
        // The journal mode is changed while the file is still whole. The damage comes next, and
        // the reference bytes are read last, so they include both.
        ASSERT_TRUE(StoreFileDamage::setJournalMode(storePath(), mode));
        flipTablePage(QStringLiteral("_store_metadata"));
        const QByteArray before = contentsOf(storePath());
        const QStringList listing = folderListing(m_folder.path());

        {
            const auto refused = Store::ModelContainer::open(currentTestSchema(), {storePath()});
            ASSERT_FALSE(refused.ok());
            // The text must speak of the schema version, which ties the refusal to the damaged
            // metadata and not to some other failure.
            EXPECT_TRUE(refused.error().message.contains(QStringLiteral("versão do esquema")))
                << refused.error().message.toStdString();
        }
        EXPECT_EQ(changedOffsets(before, contentsOf(storePath())), QList<qsizetype>{});
        EXPECT_EQ(folderListing(m_folder.path()), listing);
    }
}

TEST_F(ModelContainerTest, AnAcceptedFileUsesTheWriteAheadLog)
{
    writeItems({"novo"});
    EXPECT_EQ(journalFormat(), 2) << "a new file";

    ASSERT_TRUE(StoreFileDamage::setJournalMode(storePath(), QStringLiteral("delete")));
    ASSERT_EQ(journalFormat(), 1);
    // Opened and closed within this line. Write-ahead mode is recorded in the file header, so it
    // can be read after the store is gone.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(journalFormat(), 2) << "a file left with a rollback journal";
}

TEST_F(ModelContainerTest, TheStoreAndItsJournalFilesAreOwnerOnlyWhateverTheUmask)
{
    // A zero mask takes no permission bits away, so an owner-only result has to come from the
    // store and cannot be owed to the environment.
    const ScopedUmask permissive(0);
    const QStringList files{storePath(), storePath() + QStringLiteral("-wal"),
                            storePath() + QStringLiteral("-shm")};
    auto expectOwnerOnly = [&](const char* when) {
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            ASSERT_TRUE(QFile::exists(file)) << when;
            EXPECT_EQ(permissionsOf(file), 0600u) << when;
        }
    };

    {
        auto container = open();
        ASSERT_NE(container, nullptr);
        container->mainContext().insert(std::make_unique<Item>())->setTitle(QStringLiteral("a"));
        ASSERT_TRUE(container->mainContext().save().ok());
        // Checked while the container is open, because SQLite normally removes the -wal and -shm
        // files when the last connection closes.
        expectOwnerOnly("a new store");
    }

    // A store made before it was owner-only is narrowed when it opens.
    for (const QString& file : files)
        QFile::remove(file);
    // SQLite takes a file of zero length as a new database, so the store opens it and has an
    // existing file whose mode it must narrow.
    ASSERT_TRUE(writeFile(storePath(), {}));
    ASSERT_EQ(::chmod(QFile::encodeName(storePath()).constData(), 0644), 0);
    {
        auto container = open();
        ASSERT_NE(container, nullptr);
        container->mainContext().insert(std::make_unique<Item>())->setTitle(QStringLiteral("b"));
        ASSERT_TRUE(container->mainContext().save().ok());
        expectOwnerOnly("a store left 0644");
    }
}

// The file cannot tell the largest row id it has used: new records must neither take the id of
// a stored one nor reach the file with an id that may have been used before.
TEST_F(ModelContainerTest, ADamagedRowIdSequenceRefusesNewRecordsAndKeepsStoredOnes)
{
    // The id of a new record must be free of clashes whether or not the stored rows have been
    // loaded, so both orders are tried.
    for (const bool fetchFirst : {false, true}) {
        SCOPED_TRACE(fetchFirst ? "inserted after a fetch" : "inserted before any fetch");
        writeItems({"um", "dois", "tres"});
        // sqlite_sequence is where SQLite keeps the largest row id used by each AUTOINCREMENT
        // table; with its page damaged, that number is lost.
        flipTablePage(QStringLiteral("sqlite_sequence"));
        const QByteArray before = contentsOf(storePath());

        auto& context = this->context();
        if (fetchFirst) {
            ASSERT_EQ(context.fetch<Item>().size(), 3);
        }
        Item* fresh = context.insert(std::make_unique<Item>());
        fresh->setTitle(QStringLiteral("novo"));
        // The record can already be found by its id before any save, so the id given to it must
        // not be that of a stored row.
        EXPECT_EQ(context.object<Item>(fresh->rowId()), fresh);
        EXPECT_EQ(fresh->modelContext(), &context);

        QStringList titles;
        QSet<qint64> rowIds;
        for (const Item* item : context.fetch<Item>()) {
            titles << item->title();
            rowIds.insert(item->rowId());
        }
        titles.sort();
        EXPECT_EQ(titles.join(QLatin1Char(',')), QStringLiteral("dois,novo,tres,um"));
        // Three stored rows and the new one. Had the new record taken a stored id, the set would
        // hold 3.
        EXPECT_EQ(rowIds.size(), 4) << "every record keeps an id of its own";

        const auto saved = context.save();
        ASSERT_FALSE(saved.ok());
        EXPECT_TRUE(saved.error().message.contains(QStringLiteral("maior identificador de linha")))
            << saved.error().message.toStdString();
        EXPECT_TRUE(context.hasChanges()) << "the new record stays pending";
        EXPECT_EQ(context.fetch<Item>().size(), 4);

        // Closes the store with the record still pending, to show that closing does not write it
        // either.
        m_container.reset();
        EXPECT_EQ(changedOffsets(before, contentsOf(storePath())), QList<qsizetype>{});
    }
}

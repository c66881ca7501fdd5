/*
 * Runs the start-up upkeep on a test store, a temporary data folder and a clock moved by hand, and
 * checks what it leaves behind. The fixture passes the context, defaults, flags and gate to
 * StartupUpkeep and gets back hooks; a test prepares records, calls a hook, then reads the store,
 * the backup folder, the stamp in the defaults and the gate's tallies. Records are prepared with
 * the context's own save, which goes round the gate, so the gate counts just the saves the upkeep
 * asked for.
 */
#include "App/Upkeep/StartupUpkeep.h"
#include "App/MainWindow/MainWindowState.h"
#include "Commands/WriteGate.h"
#include "FileContents.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Async/BackgroundPool.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "ScopedEnvironment.h"
#include "Sync/LocalDataActions.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

// Counts the upkeep's saves and keeps the failures it reports.
class RecordingGate final : public WriteGate {
public:
    explicit RecordingGate(Store::ModelContext& context) : m_context(context) {}
    void inform(const QString&) override {}
    void reportFailure(const QString& message) override { failures << message; }

    int saves = 0;
    QStringList failures;

protected:
    Store::ModelContext& modelContext() override { return m_context; }
    std::optional<QString> commit() override
    {
        // Counted before the real commit, so a commit that fails is counted too.
        ++saves;
        return WriteGate::commit();
    }

private:
    Store::ModelContext& m_context;
};

// A Tuesday morning in São Paulo.
const QDateTime upkeepMorning = TestSupport::inSaoPauloMarch2026(10, 9);
const QString upkeepBackupKey = QLatin1String(LocalDataActions::lastAutomaticBackupKey);

// Members are built in the order declared, and later ones use earlier ones: dataHome needs the
// path of home, records and gate need the store, and the two references at the end need the gate.
class StartupUpkeepTest : public ::testing::Test {
protected:
    MainWindowStartupWork hooks()
    {
        return StartupUpkeep::work({store.context(), *defaults, flags, gate});
    }
    qsizetype backupFiles() const
    {
        // Gives 0 when the folder is missing, and also when a plain file stands at its path, so
        // the tests can ask before any backup was made.
        return QDir(home.file(QStringLiteral("Ov Velmo Beta/Backups")))
            .entryList(QDir::Files)
            .size();
    }

    TestSupport::TempFolder home;
    TestSupport::ScopedEnvironment dataHome{"XDG_DATA_HOME", home.path().toUtf8()};
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, upkeepMorning.addDays(-5)};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    ProcessFlags flags;
    Platform::ManualClock clock{upkeepMorning};
    RecordingGate gate{store.context()};
    // References, not copies: they show what the gate holds at the moment of each check.
    const QStringList& saveErrors = gate.failures;
    const int& persists = gate.saves;

    void SetUp() override { store.context().setClock(clock); }
};

} // namespace

TEST_F(StartupUpkeepTest, anEmptyStoreGetsNoBackupUntilItHoldsData)
{
    // One set of hooks serves both calls, so whether the store holds data has to be looked up at
    // each call and not when the hooks are made.
    const MainWindowStartupWork work = hooks();
    work.createAutomaticBackupIfNeeded();
    EXPECT_EQ(backupFiles(), 0);
    EXPECT_FALSE(defaults->contains(upkeepBackupKey));

    records.project(QStringLiteral("Primeiro"));
    work.createAutomaticBackupIfNeeded();
    EXPECT_EQ(backupFiles(), 1);
    EXPECT_EQ(defaults->dateValue(upkeepBackupKey), upkeepMorning);
    EXPECT_TRUE(saveErrors.isEmpty());
}

TEST_F(StartupUpkeepTest, aBackupIsWrittenOnceADay)
{
    records.task(QStringLiteral("T"));
    const MainWindowStartupWork work = hooks();
    // One second short of a day: 86,399 seconds have passed, so no backup is due. Moving the clock
    // on by one second makes it 86,400, and a backup is due at exactly that age.
    defaults->setDate(upkeepBackupKey, upkeepMorning.addSecs(-86'399));
    work.createAutomaticBackupIfNeeded();
    EXPECT_EQ(backupFiles(), 0);

    clock.set(upkeepMorning.addSecs(1));
    work.createAutomaticBackupIfNeeded();
    EXPECT_EQ(backupFiles(), 1);
    EXPECT_EQ(defaults->dateValue(upkeepBackupKey), clock.now());

    // The flag is set after the hooks were made and still counts, so they must see the fixture's
    // flags and not an early copy. Two days on, a backup would be due by age; the flag alone holds
    // it back.
    flags.isRunningForTests = true;
    clock.advance(2 * 86'400);
    work.createAutomaticBackupIfNeeded();
    EXPECT_EQ(backupFiles(), 1);
}

TEST_F(StartupUpkeepTest, aFailedBackupBecomesTheSaveErrorAndKeepsTheStamp)
{
    records.task(QStringLiteral("T"));
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("Ov Velmo Beta"))));
    // A plain file where the folder should be keeps the backup from being written.
    ASSERT_TRUE(TestSupport::writeFile(home.file(QStringLiteral("Ov Velmo Beta/Backups")), "x"));
    hooks().createAutomaticBackupIfNeeded();
    ASSERT_EQ(saveErrors.size(), 1);
    EXPECT_TRUE(
        saveErrors.first().startsWith(QStringLiteral("Não foi possível criar backup local: ")))
        << saveErrors.first().toStdString();
    EXPECT_FALSE(defaults->contains(upkeepBackupKey));
}

TEST_F(StartupUpkeepTest, theLegacyRepositoryAddressBecomesARecordOnce)
{
    Project::Fields legacy = records.projectFields(QStringLiteral("Antigo"));
    legacy.repositoryURL = QStringLiteral("https://example.org/antigo");
    Project* project = records.project(legacy);
    // Saved first, so that the later check for pending changes concerns the migration's work
    // alone.
    ASSERT_TRUE(store.context().save().ok());

    const MainWindowStartupWork work = hooks();
    work.migrateLegacyProjectStructure();
    EXPECT_EQ(persists, 1);
    ASSERT_EQ(project->repositories().size(), 1);
    EXPECT_EQ(project->repositories().first()->remoteURL(), legacy.repositoryURL);
    EXPECT_FALSE(store.context().hasChanges());

    work.migrateLegacyProjectStructure();
    // Still one: a run that finds nothing to migrate does not even ask the gate to commit.
    EXPECT_EQ(persists, 1);
}

TEST_F(StartupUpkeepTest, everyTagOfATaskGetsADefinitionOnce)
{
    // "casa" already has a definition and must keep its green; "foco" has none and gets one in
    // blue.
    records.tag(QStringLiteral("casa"), QStringLiteral("green"));
    records.task(QStringLiteral("Com etiquetas"))
        ->setTags({QStringLiteral("casa"), QStringLiteral("foco")});
    ASSERT_TRUE(store.context().save().ok());

    const MainWindowStartupWork work = hooks();
    work.synchronizeTagDefinitions();
    EXPECT_EQ(persists, 1);
    QStringList names;
    for (const TagDefinition* tag : store.context().fetch<TagDefinition>())
        names << tag->name() + QLatin1Char(' ') + tag->colorName();
    // Sorted so that the check does not rest on the order of the fetch.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("casa green"), QStringLiteral("foco blue")}));

    work.synchronizeTagDefinitions();
    EXPECT_EQ(persists, 1);
}

TEST_F(StartupUpkeepTest, theWindowsStateReceivesTheFailures)
{
    MainWindowState state(store.context(), nullptr);
    // Here the window state's own gate takes the place of the recording one, so a failure has to
    // arrive in saveErrorMessage().
    const MainWindowStartupWork work = StartupUpkeep::work(
        {store.context(), Platform::UserDefaults::standard(), flags, state.writeGate()});
    store.insert<AppNotification>(
        AppNotification::Fields{.title = QStringLiteral("Regras atribuíram 2 atividade(s)"),
                                .sourceRawValue = QStringLiteral("rule")});
    ASSERT_TRUE(store.context().save().ok());
    // Armed after the notification is stored; set earlier, it would make that save fail instead of
    // the migration's.
    store.context().failNextSave(QStringLiteral("disco cheio"));
    work.migrateLegacyLocalizedContent();
    EXPECT_EQ(state.saveErrorMessage(),
              QStringLiteral("Não foi possível concluir a migração de textos locais: disco cheio"));
}

// Off the main thread: the file is written from the records as they were when the hook ran,
// atomically and owner-only, and the stamp is set back on this thread; a failure reaches the
// gate, and an owner gone before the end records nothing.
TEST_F(StartupUpkeepTest, theBackgroundBackupWritesTheSnapshotAndThenTheStamp)
{
    records.task(QStringLiteral("Antes"));
    QObject owner;
    StartupUpkeep::automaticBackupOffTheMainThread({store.context(), *defaults, flags, gate},
                                                   owner)();
    // Added before this thread waits for the backup, so the writer may still be busy: the file can
    // leave it out only if the records were read during the call above.
    records.task(QStringLiteral("Depois"));
    // The stamp comes last, so once it is there the file can be read.
    ASSERT_TRUE(TestSupport::waitFor([&] { return defaults->contains(upkeepBackupKey); }, 10'000));
    EXPECT_EQ(defaults->dateValue(upkeepBackupKey), upkeepMorning);
    const QDir folder(home.file(QStringLiteral("Ov Velmo Beta/Backups")));
    const QStringList files = folder.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString path = folder.filePath(files.first());
    EXPECT_EQ(TestSupport::permissionsOf(path), 0600u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("Antes"));
    EXPECT_FALSE(written.contains("Depois")) << "a record made after the snapshot";
    EXPECT_TRUE(saveErrors.isEmpty());

    // The clock has not moved, so with the stamp in place no further backup would be due and the
    // checks below would prove nothing.
    defaults->remove(upkeepBackupKey);
    {
        // The write waits for the pool's one thread until its owner is gone: written before, it
        // would be recorded while the owner is still there.
        QThreadPool& pool = Platform::backgroundPool();
        const int threads = pool.maxThreadCount();
        pool.setMaxThreadCount(1);
        QSemaphore held;
        pool.start([&held] { held.acquire(); });
        {
            QObject goneEarly;
            StartupUpkeep::automaticBackupOffTheMainThread(
                {store.context(), *defaults, flags, gate}, goneEarly)();
        }
        // Released only after goneEarly is destroyed, which fixes the order: owner gone first,
        // write second.
        held.release();
        pool.setMaxThreadCount(threads);
    }
    // Both steps are needed before looking for the stamp: the pool finishes its work, then this
    // thread handles whatever that work posted to it.
    ASSERT_TRUE(Platform::backgroundPool().waitForDone(10'000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(defaults->contains(upkeepBackupKey)) << "no one left to record it";

    // The folder with the earlier backup makes way for a plain file, so this write fails while its
    // owner is still alive to pass the failure on.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(TestSupport::writeFile(home.file(QStringLiteral("Ov Velmo Beta/Backups")), "x"));
    StartupUpkeep::automaticBackupOffTheMainThread({store.context(), *defaults, flags, gate},
                                                   owner)();
    ASSERT_TRUE(TestSupport::waitFor([&] { return !saveErrors.isEmpty(); }, 10'000));
    EXPECT_TRUE(
        saveErrors.first().startsWith(QStringLiteral("Não foi possível criar backup local: ")));
    EXPECT_FALSE(defaults->contains(upkeepBackupKey));
}

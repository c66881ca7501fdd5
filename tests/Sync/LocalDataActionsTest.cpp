/*
 * Exercises LocalDataActions end to end: import, restore, export and backup of the local data,
 * mostly judged by the message shown to the user and by what a reopened store holds. Two places
 * keep state, the SQLite store and the preferences, and an import writes the store first and the
 * routines in the preferences after it. The fixture points the data folder at a temporary one, so
 * backups land where the tests can count, read or block them. Failures are injected one at a time
 * into the next save or fetch. The last test runs the restore in a child process, since it has to
 * die between the two writes.
 */
#include "Sync/LocalDataActions.h"
#include "ChildProcess.h"
#include "FileContents.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "ScopedEnvironment.h"
#include "Sync/ImportLimits.h"
#include "Sync/LocalDataFiles.h"
#include "Sync/LocalDataJson.h"
#include "SyncTestTimes.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The preference holding the time of the last automatic backup; a backup the user asks for leaves
// it alone.
const QString key = QLatin1String(LocalDataActions::lastAutomaticBackupKey);

// Builds a version 7 document with one task, "Importada", and the given JSON array as its
// routines. The argument goes in verbatim, so it must already be valid JSON.
QString documentWithTaskAndRoutines(const QString& routinesJson)
{
    return QStringLiteral(
               R"({"version":7,"exportedAt":"2026-03-07T09:00:00Z","projects":[],)"
               R"("tasks":[{"stableID":"T-1","title":"Importada","detail":"",)"
               R"("priorityRawValue":"Media","statusRawValue":"Inbox",)"
               R"("originalEstimateSeconds":0,"actualSeconds":0,"tagsText":"",)"
               R"("createdAt":"2026-03-07T09:00:00Z","updatedAt":"2026-03-07T09:00:00Z"}],)"
               R"("checklistItems":[],"routines":%1})")
        .arg(routinesJson);
}

// Each test gets its own folder, store and preferences. The members depend on their order of
// declaration: the folder must exist before the environment and the store name paths in it, and
// the store and the defaults before the actions take references to them.
class LocalDataActionsTest : public ::testing::Test {
protected:
    QList<IssueTask*> tasks() { return store.context().fetch<IssueTask>(); }
    bool hasRoutine(const QString& id)
    {
        const QList<Routine> routines = RoutineStore::all(*defaults);
        return std::any_of(routines.cbegin(), routines.cend(),
                           [&](const Routine& r) { return r.id == id; });
    }
    // Default flags stand for an ordinary run, in which an automatic backup is allowed.
    AutomaticBackup backup(const QDateTime& at, ProcessFlags flags = {})
    {
        return actions.createAutomaticBackupIfNeeded(flags, at);
    }
    // A folder that does not exist lists as empty, so this is 0 before the first backup.
    qsizetype backupFiles() const
    {
        return QDir(home.file(QStringLiteral("Ov Velmo Beta/Backups")))
            .entryList(QDir::Files)
            .size();
    }

    // The file a "Fazer backup agora" message names: by its name alone, since its folder lies
    // hidden in the application's data. Empty for any other message.
    QString backupNamedIn(const QString& message) const
    {
        // The prefix and suffix are the constants of the class under test, so what remains between
        // them is the file name. A slash in it would mean the message shows a path, and the empty
        // answer then fails the caller's check.
        const QString& prefix = LocalDataActions::backupCreatedPrefix;
        const QString& suffix = LocalDataActions::backupCreatedSuffix;
        if (!message.startsWith(prefix) || !message.endsWith(suffix))
            return {};
        const QString name = message.mid(prefix.size()).chopped(suffix.size());
        if (name.isEmpty() || name.contains(u'/'))
            return {};
        return home.file(QStringLiteral("Ov Velmo Beta/Backups/")) + name;
    }

    TestSupport::TempFolder home;
    // Redirects the application's data folder into the temporary one; without it backups would be
    // written among the real data of whoever runs the tests.
    TestSupport::ScopedEnvironment dataHome{"XDG_DATA_HOME", home.path().toUtf8()};
    TestSupport::TestStore store{home.file(QStringLiteral("store.sqlite"))};
    TestSupport::TestRecords records{store, recordsCreated};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // Bound to the context the store has at construction. After store.reopen() a test needs
    // importer() instead.
    LocalDataActions actions{store.context(), *defaults};
    // Actions on the context of the moment, for tests that reopen the store between imports.
    LocalDataActions importer() { return LocalDataActions(store.context(), *defaults); }
};

} // namespace

TEST_F(LocalDataActionsTest, anUnreadableDocumentChangesNothing)
{
    // The document is well-formed JSON but lacks exportedAt, tasks and other parts, so this covers
    // a refusal by content and not by syntax.
    const QString message =
        actions.importLocalJSON(QStringLiteral(R"({"version":7,"projects":[]})"), transferTime);
    EXPECT_TRUE(message.startsWith(QStringLiteral("JSON inválido: "))) << message.toStdString();
    EXPECT_TRUE(tasks().isEmpty());
    // The quote opened before x is never closed.
    EXPECT_EQ(actions.importLocalCSV(QStringLiteral("title\n\"x"), transferTime),
              QStringLiteral("CSV inválido: CSV com aspas sem fechamento."));
}

TEST_F(LocalDataActionsTest, theImportIsOnDiskWhenItsSummaryIsReported)
{
    bool scheduled = false;
    // The callback lets the application schedule what was imported; here it just notes that it was
    // called.
    actions.routinesAdded = [&] { scheduled = true; };
    const QString message = actions.importLocalJSON(
        documentWithTaskAndRoutines(
            R"([{"id":"r","name":"Primeira"},{"id":"r","name":"Segunda"}])"),
        transferTime);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Importação concluída: 0 projetos")));
    // Two entries share the id "r" and both count as created.
    EXPECT_TRUE(message.endsWith(QStringLiteral(
        " Rotinas: 2 criadas, 0 já existiam; 0 registros de histórico recuperados.")));
    EXPECT_TRUE(scheduled);
    const QList<Routine> routines = RoutineStore::all(*defaults);
    // Of two entries with one id, the later must be the one a lookup by id finds.
    EXPECT_EQ(std::find_if(routines.cbegin(), routines.cend(),
                           [](const Routine& r) { return r.id == QStringLiteral("r"); })
                  ->name,
              QStringLiteral("Segunda"));

    // Reopening reads from the file again, so a task that existed just in the old context's memory
    // would be missing here.
    Store::ModelContext& reopened = store.reopen();
    ASSERT_EQ(reopened.fetch<IssueTask>().size(), 1);
    EXPECT_EQ(reopened.fetch<IssueTask>().first()->title(), QStringLiteral("Importada"));
}

TEST_F(LocalDataActionsTest, aFailedSaveRollsTheImportBackAndLeavesTheRoutinesAlone)
{
    // The injected failure hits one save, so each import below needs its own.
    store.context().failNextSave(QStringLiteral("disco cheio"));
    const QString message = actions.importLocalJSON(
        documentWithTaskAndRoutines(R"([{"id":"user-routine","name":"Nova"}])"), transferTime);
    EXPECT_EQ(message, QStringLiteral("Não foi possível salvar a importação: disco cheio"));
    EXPECT_TRUE(tasks().isEmpty());
    // The rollback must leave no half-imported task pending, or the next save by anyone would
    // write it. The routine is absent because routines are written after the store has saved.
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_FALSE(hasRoutine(QStringLiteral("user-routine")));

    store.context().failNextSave(QStringLiteral("disco cheio"));
    EXPECT_EQ(actions.importLocalCSV(QStringLiteral("title\nx"), transferTime),
              QStringLiteral("Não foi possível salvar a importação: disco cheio"));
    EXPECT_TRUE(tasks().isEmpty());
}

TEST_F(LocalDataActionsTest, pendingChangesOfOthersAreSavedFirstAndNeverRolledBack)
{
    // Left unsaved on purpose: it plays the part of an edit made elsewhere in the application
    // before the import starts.
    records.task(QStringLiteral("Pendente"));
    // The next save is the one for the pending edit, before the import has added anything. Were
    // the import to add its row first and then roll back on failure, "Pendente" would be lost with
    // it.
    store.context().failNextSave(QStringLiteral("disco cheio"));
    EXPECT_EQ(actions.importLocalCSV(QStringLiteral("title\nx"), transferTime),
              QStringLiteral("Não foi possível salvar a importação: disco cheio"));
    ASSERT_EQ(tasks().size(), 1);
    EXPECT_EQ(tasks().first()->title(), QStringLiteral("Pendente"));
    // The edit is still pending, so it can be saved later.
    EXPECT_TRUE(store.context().hasChanges());

    // With saving working again, the same import writes both the pending task and its own, which
    // makes two on disk.
    EXPECT_TRUE(actions.importLocalCSV(QStringLiteral("title\nx"), transferTime)
                    .startsWith(QStringLiteral("Importação concluída: 0 projetos, 0 repositórios, "
                                               "0 etiquetas, 1 tarefa")));
    EXPECT_EQ(store.reopen().fetch<IssueTask>().size(), 2);
}

// While the local data are deleted an import or a restore is refused, saying why, and
// neither the store nor the routines change.
TEST_F(LocalDataActionsTest, anImportDuringADeletionIsRefusedAndChangesNothing)
{
    const QString document =
        documentWithTaskAndRoutines(R"([{"id":"user-routine","name":"Nova"}])");
    // Holding the lease is what marks a deletion as in progress; it has to be given back through
    // finishReset.
    auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    // The answers are gathered while the lease is held and compared after it is given back, so the
    // checks do not run with the deletion still open.
    const QStringList answers{actions.importLocalJSON(document, transferTime),
                              actions.restoreLocalJSON(document, transferTime),
                              actions.importLocalCSV(QStringLiteral("title\nx"), transferTime)};
    LocalAccountLifecycle::finishReset(*lease);
    for (const QString& answer : answers)
        EXPECT_EQ(answer, LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_TRUE(store.reopen().fetch<IssueTask>().isEmpty());
    EXPECT_FALSE(hasRoutine(QStringLiteral("user-routine")));
}

TEST_F(LocalDataActionsTest, aBackupNeedsDataOfTheUsersAndAFreeProcess)
{
    // A fresh store still has the built-in routines, and those alone do not count as data of the
    // user. No time is stamped either, so the first real record gets its backup at once.
    EXPECT_EQ(backup(transferTime).kind, AutomaticBackup::Kind::notNeeded)
        << "only built-in routines";
    EXPECT_FALSE(defaults->contains(key));

    records.task(QStringLiteral("T"));
    // There is now a task to back up, so a refusal can come from nothing but the flag. Each of the
    // three is set alone, to show that one suffices.
    for (ProcessFlags flags : {ProcessFlags{true, false, false}, ProcessFlags{false, true, false},
                               ProcessFlags{false, false, true}})
        EXPECT_EQ(backup(transferTime, flags).kind, AutomaticBackup::Kind::notNeeded);
    EXPECT_EQ(backupFiles(), 0);
}

TEST_F(LocalDataActionsTest, oneRecordOfAnyKindIsEnoughForABackup)
{
    struct Case {
        const char* name;
        std::function<void()> add;
    } cases[] = {
        {"a checklist item",
         [&] {
             store.insert<TaskChecklistItem>(
                 TaskChecklistItem::Fields{QStringLiteral("i"), false, 0, nullptr, recordsCreated,
                                           recordsCreated, std::nullopt, 0});
         }},
        {"a user routine",
         [&] { RoutineStore::upsert(Routine::newUserRoutine(QStringLiteral("Ler")), *defaults); }},
        {"a response record",
         [&] {
             RoutineNotificationRecord record;
             record.occurrenceID = QStringLiteral("o");
             record.routineID = QStringLiteral("water");
             record.routineName = QStringLiteral("Água");
             record.originalScheduledAt = recordsCreated;
             record.currentScheduledAt = recordsCreated;
             RoutineResponseStore::save(RoutineResponseArchive{{record}}, *defaults);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous round. The checklist item was never saved, so a rollback drops it;
        // the routine and the response live in the preferences, which are emptied together with
        // the time of the last backup.
        store.context().rollback();
        defaults->replaceAll({});
        // Confirms the clean start: otherwise the backup below might owe its existence to a
        // leftover of the previous case.
        ASSERT_EQ(backup(transferTime).kind, AutomaticBackup::Kind::notNeeded);
        c.add();
        const AutomaticBackup written = backup(transferTime);
        EXPECT_EQ(written.kind, AutomaticBackup::Kind::written);
        // The file must be readable by the same decoder an import uses, not merely exist.
        EXPECT_TRUE(
            LocalDataTransfer::decodeJSON(QString::fromUtf8(TestSupport::contentsOf(written.path)))
                .ok());
        EXPECT_EQ(defaults->dateValue(key), transferTime);
    }
}

TEST_F(LocalDataActionsTest, aBackupIsDueADayAfterTheLastOne)
{
    // This task is never saved, yet backups are written below: records still pending in the
    // context count as data.
    records.task(QStringLiteral("T"));
    // A day is 86,400 seconds, and the limit is inclusive: exactly 86,400 seconds is due, while
    // 86,399.9 seconds is not. The last value is in milliseconds to reach that tenth.
    struct Case {
        const char* name;
        std::optional<QDateTime> last;
        bool written;
    } cases[] = {
        {"never before", std::nullopt, true},
        {"exactly a day ago", transferTime.addSecs(-86'400), true},
        {"a tenth of a second short", transferTime.addMSecs(-86'399'900), false},
        // A clock once set wrong must not hold backups back until a day after its stamp.
        {"in the future", transferTime.addDays(2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A backup written in the previous round has stamped its own time, which would make the
        // next case start from the wrong one.
        defaults->remove(key);
        if (c.last)
            defaults->setDate(key, *c.last);
        EXPECT_EQ(backup(transferTime).kind == AutomaticBackup::Kind::written, c.written);
        // A written backup moves the stamp to its own time; a skipped one must leave the old
        // stamp, or repeated checks would push the next backup ever further away.
        EXPECT_EQ(defaults->dateValue(key), c.written ? std::optional(transferTime) : c.last);
    }
}

TEST_F(LocalDataActionsTest, aFailedBackupIsReportedAndTriedAgainNextTime)
{
    records.task(QStringLiteral("T"));
    // An ordinary file takes the name the backup folder needs, so the folder cannot be created and
    // the write fails.
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("Ov Velmo Beta"))));
    ASSERT_TRUE(TestSupport::writeFile(home.file(QStringLiteral("Ov Velmo Beta/Backups")), "x"));
    const AutomaticBackup failed = backup(transferTime);
    EXPECT_EQ(failed.kind, AutomaticBackup::Kind::failed);
    EXPECT_TRUE(failed.message.startsWith(QStringLiteral("Não foi possível criar backup local: ")))
        << failed.message.toStdString();
    // Without a stamp the backup counts as never made, so the next check tries again instead of
    // waiting a day.
    EXPECT_FALSE(defaults->contains(key));
}

TEST_F(LocalDataActionsTest, aBackupNowIsWrittenWhateverTheScheduleAndRestoresThroughTheImport)
{
    records.task(QStringLiteral("Relatório"));
    ASSERT_TRUE(store.context().save().ok());
    // Puts the last automatic backup one second before the request below, when the schedule by
    // itself would refuse another.
    defaults->setDate(key, transferTime);
    const QString line = actions.backUpNow(transferTime.addSecs(1));
    // Named for what it is: no "auto" in a backup the user asked for.
    EXPECT_TRUE(line.startsWith(QStringLiteral("Backup local criado: orv-velmo-backup-")))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith(
        QStringLiteral(". Para voltar a ele, use Importar › Restaurar de um backup…")));
    const QString path = backupNamedIn(line);
    ASSERT_FALSE(path.isEmpty()) << line.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(backupFiles(), 1);
    EXPECT_EQ(defaults->dateValue(key), transferTime) << "the automatic schedule is kept";

    // A second, empty store and its own preferences: whatever appears in them can come from
    // nowhere but the backup file.
    TestSupport::TestStore restored;
    const auto restoredDefaults = Platform::UserDefaults::makeInMemory();
    LocalDataActions into(restored.context(), *restoredDefaults);
    const auto text = LocalDataFiles::readImport(path);
    ASSERT_TRUE(text.ok());
    EXPECT_TRUE(
        into.importLocalJSON(text.value(), transferTime).startsWith(u"Importação concluída"));
    ASSERT_EQ(restored.context().fetchCount<IssueTask>(), 1);
    EXPECT_EQ(restored.context().fetch<IssueTask>().first()->title(), QStringLiteral("Relatório"));

    // The folder has to go before a file can take its name, which then makes the next backup fail.
    ASSERT_TRUE(QDir(home.file(QStringLiteral("Ov Velmo Beta/Backups"))).removeRecursively());
    ASSERT_TRUE(TestSupport::writeFile(home.file(QStringLiteral("Ov Velmo Beta/Backups")), "x"));
    EXPECT_TRUE(actions.backUpNow(transferTime)
                    .startsWith(QStringLiteral("Não foi possível criar backup local: ")));
}

TEST_F(LocalDataActionsTest, exportsGoToTheChosenFileAndImportsReadFromOne)
{
    records.task(QStringLiteral("T"));
    auto text = actions.exportLocalJSON(transferTime);
    ASSERT_TRUE(text.ok());
    const QString path = home.file(QStringLiteral("orv-velmo-export.json"));
    // The message gives the file's name without its folder.
    EXPECT_EQ(LocalDataFiles::writeExport(path, text.value()),
              QStringLiteral("Arquivo exportado: orv-velmo-export.json"));
    auto read = LocalDataFiles::readImport(path);
    ASSERT_TRUE(read.ok());
    // The exported bytes are UTF-8, and reading the file back must lose nothing.
    EXPECT_EQ(read.value(), QString::fromUtf8(text.value()));
    auto csv = actions.exportLocalCSV();
    ASSERT_TRUE(csv.ok());
    // The task is the last row, with no line break after it. Fields without a value are left empty
    // between their commas, while the numbers are written as 0.
    EXPECT_TRUE(csv->endsWith(",T,Inbox,Media,,,,,,,,,,0,0,0,,,,,,")) << csv->toStdString();
    // An export that cannot read the store must report an error; an empty but valid document would
    // look like a good copy of the data.
    store.context().failNextFetch(QStringLiteral("disco ilegível"));
    auto failed = actions.exportLocalJSON(transferTime);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().startsWith(QStringLiteral("Falha ao preparar a exportação: ")));

    // The folder "none" does not exist and is not created for the export.
    EXPECT_TRUE(LocalDataFiles::writeExport(home.file(QStringLiteral("none/x.json")), QByteArray())
                    .startsWith(QStringLiteral("Falha ao exportar: ")));
    auto missing = LocalDataFiles::readImport(home.file(QStringLiteral("x.csv")));
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().startsWith(QStringLiteral("Falha ao ler x.csv: ")));
}

TEST_F(LocalDataActionsTest, anImportBeyondItsLimitsIsRefusedAndTheStoreStaysAsItWas)
{
    records.task(QStringLiteral("Antes"));
    ASSERT_TRUE(store.context().save().ok());
    // The header is extra: there is one data row more than the limit.
    const QString tooManyRows =
        QStringLiteral("title\n") +
        QStringLiteral("x\n").repeated(LocalDataTransfer::maximumImportRows + 1);
    QString tooManyRecords = QStringLiteral(R"({"version":7,"exportedAt":"2026-03-07T09:00:00Z",)"
                                            R"("projects":[],"tasks":[],)"
                                            R"("checklistItems":[],"bibleVerseHighlights":[)");
    const QString highlight =
        QStringLiteral(R"({"referenceID":"GEN.1.%1","colorRawValue":"yellow",)"
                       R"("updatedAt":"2026-03-07T09:00:00Z"},)");
    // The bound is inclusive, so this adds one record more than the limit. They are all
    // highlights, which shows that the limit is not one on tasks.
    for (qsizetype i = 0; i <= LocalDataTransfer::maximumImportRows; ++i)
        tooManyRecords += highlight.arg(i);
    // Each record ends in a comma, and JSON allows none after the last.
    tooManyRecords.chop(1);
    tooManyRecords += QStringLiteral("]}");
    // Spaces are one byte each in UTF-8, so the text is one byte over. It is neither a valid CSV
    // nor valid JSON, and the expected answer is still about size: that check comes before any
    // parsing.
    const QString tooLarge(LocalDataTransfer::maximumImportBytes + 1, u' ');
    const QString rowsRefused =
        QStringLiteral("CSV inválido: CSV com mais de 200.000 linhas, o limite de uma importação. "
                       "Divida-o em arquivos menores e importe cada um.");
    const QString recordsRefused =
        QStringLiteral("O arquivo passa de 200.000 registros, o limite de uma importação. "
                       "Divida-o em arquivos menores e importe cada um.");
    const QString sizeRefused =
        QStringLiteral("O arquivo passa de 50 MB, o limite de uma importação. Divida-o em "
                       "arquivos menores e importe cada um.");
    // The imports are wrapped in functions to run inside the loop, each on the context that is
    // current by then, as every round reopens the store.
    const struct {
        const char* name;
        std::function<QString()> import;
        QString refusal;
    } cases[] = {
        {"a CSV of too many rows",
         [&] { return importer().importLocalCSV(tooManyRows, transferTime); }, rowsRefused},
        {"a document of too many records",
         [&] { return importer().importLocalJSON(tooManyRecords, transferTime); }, recordsRefused},
        {"a CSV too large", [&] { return importer().importLocalCSV(tooLarge, transferTime); },
         sizeRefused},
        {"a document too large", [&] { return importer().importLocalJSON(tooLarge, transferTime); },
         sizeRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.import(), c.refusal);
        // Checked before the reopening below, which replaces the context and whatever was pending
        // in it.
        EXPECT_FALSE(store.context().hasChanges());
        const QList<IssueTask*> onDisk = store.reopen().fetch<IssueTask>();
        ASSERT_EQ(onDisk.size(), 1);
        EXPECT_EQ(onDisk.first()->title(), QStringLiteral("Antes"));
    }
}

TEST_F(LocalDataActionsTest, aFileLargerThanTheLimitIsNotRead)
{
    const QString path = home.file(QStringLiteral("grande.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sets the size without writing any content, which is enough, since the refusal depends on the
    // size alone.
    ASSERT_TRUE(file.resize(LocalDataTransfer::maximumImportBytes + 1));
    file.close();
    auto read = LocalDataFiles::readImport(path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(),
              QStringLiteral("Falha ao ler grande.csv: O arquivo passa de 50 MB, o limite de uma "
                             "importação. Divida-o em arquivos menores e importe cada um."));
}

TEST_F(LocalDataActionsTest, aSpreadsheetsSemicolonsAndLatin1AreReadOrRefusedSayingWhy)
{
    // The quoted field contains the separator itself and must come through as one value, "casa;
    // reforma", not as two columns.
    const QString semicolons = QStringLiteral("title;project;tags\n"
                                              "Ação na obra;Construção;\"casa; reforma\"\n");
    // The bytes are what a file on disk would hold. The UTF-16 case gives its lengths explicitly,
    // because that encoding puts a zero byte beside each ASCII letter and a length found by
    // searching for the terminator would stop there. The last refusal is left open after "(parece
    // ", where the guessed encoding follows.
    const struct {
        const char* name;
        QByteArray bytes;
        QString title; // empty: refused
        QString refusal;
    } cases[] = {
        {"UTF-8 with semicolons", semicolons.toUtf8(), QStringLiteral("Ação na obra"), {}},
        {"UTF-8 with the mark a spreadsheet puts first",
         QByteArray("\xEF\xBB\xBF") + semicolons.toUtf8(),
         QStringLiteral("Ação na obra"),
         {}},
        {"Latin-1 with semicolons", semicolons.toLatin1(), QStringLiteral("Ação na obra"), {}},
        {"Latin-1 with commas",
         QStringLiteral("title,project\nInstalação elétrica,Construção\n").toLatin1(),
         QStringLiteral("Instalação elétrica"),
         {}},
        {"UTF-16 with its mark",
         QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(
                                                    QStringLiteral("title\nSeção nova\n").utf16()),
                                                2 * QStringLiteral("title\nSeção nova\n").size()),
         QStringLiteral("Seção nova"),
         {}},
        {"Japanese text in Shift_JIS",
         QByteArray::fromHex("7469746C650A938C8B9E82CC89EF8B638EBA82F0975C96F182B782E90A93FA96"
                             "7B8CEA82CC8365834C8358836782F08A6D944682B582DC82B70A82B182EA82CD"
                             "905682B582A2835E8358834E82C582B70A"),
         {},
         QStringLiteral("Falha ao ler planilha.csv: o arquivo não está em UTF-8 nem em Latin-1 "
                        "(parece ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is reused, so each case overwrites the file of the one before.
        const QString path = home.file(QStringLiteral("planilha.csv"));
        ASSERT_TRUE(TestSupport::writeFile(path, c.bytes));
        auto read = LocalDataFiles::readImport(path);
        if (c.title.isEmpty()) {
            ASSERT_FALSE(read.ok());
            EXPECT_TRUE(read.error().startsWith(c.refusal)) << read.error().toStdString();
            continue;
        }
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        EXPECT_TRUE(importer()
                        .importLocalCSV(read.value(), transferTime)
                        .startsWith(QStringLiteral("Importação concluída: ")));
        // The store keeps the tasks of earlier rounds, so the task is found by title and not by
        // position.
        const QList<IssueTask*> onDisk = store.reopen().fetch<IssueTask>();
        const auto task = std::find_if(onDisk.cbegin(), onDisk.cend(),
                                       [&](const IssueTask* t) { return t->title() == c.title; });
        ASSERT_NE(task, onDisk.cend());
        // The search uses the ASCII part of "Construção", which has the same bytes in UTF-8 and
        // Latin-1; the letters after it differ. The check therefore runs for either encoding.
        if (c.bytes.contains("Constru")) {
            ASSERT_NE((*task)->project(), nullptr);
            EXPECT_EQ((*task)->project()->name(), QStringLiteral("Construção"));
        }
        if (c.bytes.contains("reforma")) {
            EXPECT_EQ((*task)->tagsText(), QStringLiteral("casa; reforma"));
        }
    }
}

// A CSV carries no board status and no completion; restoring the backup made before it sets
// the tasks the CSV import left behind back to what the backup holds, and says why the project
// it already had stayed as it was.
TEST_F(LocalDataActionsTest, aRestoreSetsTheTasksItNamesBackToTheBackupAndSaysWhyTheRestStayed)
{
    Project* work = records.project(QStringLiteral("Trabalho"));
    // A done task also needs its completed status and a completion time, so that the three agree
    // as they would in a task finished by the user.
    const auto task = [&](const QString& title, ExecutionStatus status) {
        IssueTask::Fields fields = records.taskFields(title);
        fields.project = work;
        fields.executionStatusRawValue = rawValue(status);
        if (status == ExecutionStatus::done) {
            fields.statusRawValue = rawValue(TaskStatus::completed);
            fields.completedAt = recordsCreated.addSecs(3600);
        }
        return records.task(fields);
    };
    const struct Case {
        QString title;
        ExecutionStatus status;
    } cases[] = {
        {QStringLiteral("Responder e-mails"), ExecutionStatus::doing},
        {QStringLiteral("Academia"), ExecutionStatus::blocked},
        {QStringLiteral("Planejar semana"), ExecutionStatus::done},
        {QStringLiteral("Ligar para o contador"), ExecutionStatus::todo},
    };
    for (const Case& c : cases)
        task(c.title, c.status);
    ASSERT_TRUE(store.context().save().ok());
    const QString line = actions.backUpNow(transferTime);
    const QString backupPath = backupNamedIn(line);
    ASSERT_FALSE(backupPath.isEmpty()) << line.toStdString();
    // The backup and the CSV are taken from the same data, so what differs after the two imports
    // is what the CSV does not carry.
    const auto backup = LocalDataFiles::readImport(backupPath);
    ASSERT_TRUE(backup.ok());
    const auto csv = actions.exportLocalCSV();
    ASSERT_TRUE(csv.ok());

    // The second store has its own folder, because the fixture's store already uses the name
    // store.sqlite in home.
    TestSupport::TempFolder elsewhere;
    const QString path = elsewhere.file(QStringLiteral("store.sqlite"));
    const auto otherDefaults = Platform::UserDefaults::makeInMemory();
    // Gives no value for a title that is not there, so a missing task fails the comparison instead
    // of passing for some default status.
    const auto statusOf = [](TestSupport::TestStore& in, const QString& title) {
        for (IssueTask* found : in.context().fetch<IssueTask>())
            if (found->title() == title)
                return std::optional(found->executionStatus());
        return std::optional<ExecutionStatus>();
    };
    {
        // The inner scope closes this store before the file is opened again below, so the final
        // checks see what reached the disk.
        TestSupport::TestStore fresh{path};
        LocalDataActions into(fresh.context(), *otherDefaults);
        ASSERT_TRUE(into.importLocalCSV(QString::fromUtf8(csv.value()), transferTime)
                        .startsWith(QStringLiteral("Importação concluída")));
        ASSERT_EQ(statusOf(fresh, QStringLiteral("Responder e-mails")), ExecutionStatus::todo)
            << "the CSV carries no board status";

        // The CSV import has already created the four tasks and their project, so the restore
        // finds them: four updated, none created, and one kept, the project. The comparison stops
        // at "Rotinas:", leaving the routine counts open.
        const QString restored = into.restoreLocalJSON(backup.value(), transferTime.addSecs(60));
        EXPECT_TRUE(restored.startsWith(QStringLiteral(
            "Backup restaurado. Tarefas atualizadas com os dados do backup: 4. Criados — "
            "projetos: 0, repositórios: 0, etiquetas: 0, tarefas: 0, subtarefas: 0, notas: 0, "
            "marcações bíblicas: 0. Mantidos como estão, por já existirem: 1. Ignorados por falta "
            "de nome, título ou do registro a que pertencem: 0. Rotinas:")))
            << restored.toStdString();
    }

    TestSupport::TestStore reopened{path};
    ASSERT_EQ(reopened.context().fetchCount<IssueTask>(), 4) << "none twice";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(statusOf(reopened, c.title), c.status);
    }
    for (IssueTask* found : reopened.context().fetch<IssueTask>()) {
        SCOPED_TRACE(found->title().toStdString());
        ASSERT_NE(found->project(), nullptr);
        EXPECT_EQ(found->project()->name(), QStringLiteral("Trabalho"));
        // Completion comes back for the one task that was done, and the next check ties the
        // completion time to it: present there and absent from the other three.
        EXPECT_EQ(found->isCompleted(), found->title() == QStringLiteral("Planejar semana"));
        EXPECT_EQ(found->completedAt().has_value(), found->isCompleted());
    }
    EXPECT_EQ(reopened.context().fetchCount<Project>(), 1);
}

namespace {

// Child: restores the document in arguments[2] into the store at arguments[0] with the
// preferences at arguments[1]; with arguments[3] "cut", the process dies the moment the
// store has saved, before anything else of the restore.
int restoreIntoFiles(const QStringList& arguments)
{
    TestSupport::TestStore store{arguments.at(0)};
    const auto defaults = Platform::UserDefaults::makeAtPath(arguments.at(1));
    // Connected before the restore starts, so it fires on the restore's save. std::_Exit ends the
    // process without running destructors, so nothing held in memory gets a last chance to be
    // written. The code is 0 because the parent expects 0 from both kinds of run.
    if (arguments.value(3) == QStringLiteral("cut"))
        QObject::connect(&store.context(), &Store::ModelContext::didSave, [] { std::_Exit(0); });
    LocalDataActions(store.context(), *defaults)
        .restoreLocalJSON(QString::fromUtf8(TestSupport::contentsOf(arguments.at(2))),
                          transferTime);
    return 0;
}
// Registers the function under the name that the test below passes to startChild.
ORV_CHILD_ENTRY(restoreIntoFiles, restoreIntoFiles);

} // namespace

// The store and the preferences are two files: a restore killed between the two leaves the
// tasks back and the routines not, and the next start is told so, once; one that ends writes
// its routines and clears its mark in the same write.
TEST(LocalDataRestore, ARestoreCutAfterTheStoreSavedIsToldOnceAtTheNextStart)
{
    TestSupport::TempFolder folder;
    const QString document = folder.file(QStringLiteral("orv-velmo-auto-20260307-090000.json"));
    ASSERT_TRUE(TestSupport::writeFile(
        document,
        documentWithTaskAndRoutines(R"([{"id":"user-routine","name":"Nova"}])").toUtf8()));
    // Both runs restore the same document and differ in the kill alone. Each has its own store and
    // preferences, so the whole run cannot pick up the mark left by the cut one.
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut" : "whole");
        const QString storePath = folder.file(cut ? "cut.sqlite" : "whole.sqlite");
        const QString preferences = folder.file(cut ? "cut.json" : "whole.json");
        QProcess child;
        TestSupport::startChild(child, QStringLiteral("restoreIntoFiles"),
                                {storePath, preferences, document, cut ? "cut" : "whole"});
        // Waits up to a minute. The child must have ended before its files are opened here.
        ASSERT_TRUE(child.waitForFinished(60'000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

        TestSupport::TestStore restored{storePath};
        // The task is there in both runs: the cut comes after the store's save, not before it.
        ASSERT_EQ(restored.context().fetch<IssueTask>().size(), 1);
        const auto defaults = Platform::UserDefaults::makeAtPath(preferences);
        const QList<Routine> routines = RoutineStore::all(*defaults);
        // The routine is the part that tells the runs apart: absent after the cut, present after
        // the whole restore.
        EXPECT_EQ(std::any_of(routines.cbegin(), routines.cend(),
                              [](const Routine& r) { return r.id == u"user-routine"; }),
                  !cut);
        const std::optional<QString> notice =
            LocalDataActions::takeInterruptedRestoreNotice(*defaults);
        // An assertion rather than an expectation, since the lines below dereference the notice.
        ASSERT_EQ(notice.has_value(), cut);
        if (!cut)
            continue;
        EXPECT_TRUE(notice->contains(QStringLiteral("foi interrompida")));
        // The time shown is that of the backup, 09:00 UTC on 7 March 2026, in local time: three
        // hours behind UTC it would read "07/03/2026 06:00".
        EXPECT_TRUE(notice->contains(QLocale().toString(
            QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC).toLocalTime(), u"dd/MM/yyyy HH:mm")))
            << notice->toStdString();
        // The preferences are loaded from the file again, so this shows that taking the notice
        // also cleared it on disk, not just in the object that was asked first.
        EXPECT_EQ(LocalDataActions::takeInterruptedRestoreNotice(
                      *Platform::UserDefaults::makeAtPath(preferences)),
                  std::nullopt)
            << "said once";
    }
}

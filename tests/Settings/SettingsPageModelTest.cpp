/*
 * Checks the settings page's model: the remembered entry, writes to the record, exports, imports,
 * backups, deletion and restoring the defaults. The scripted host answers the actions and logs
 * them, and the scripted file dialogs answer with the path in `files.answer`, an empty one
 * standing for a cancelled dialog. The risky actions go in two steps, a request or presentation
 * and then a confirmation, and the tests look at the host's log between them to see that nothing
 * ran early.
 */
#include "Settings/SettingsPageModel.h"

#include "ScriptedSettingsHost.h"

#include "FileContents.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "ScopedEnvironment.h"
#include "Sync/TaskCSV.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class SettingsPageModelTest : public ::testing::Test, protected SettingsPageParts {
protected:
    // Built on first use and kept, so a test can prepare the host or the defaults beforehand and
    // later calls see the same state.
    SettingsPageModel& page()
    {
        if (!m_page)
            m_page = std::make_unique<SettingsPageModel>(host, files, *defaults, clock);
        return *m_page;
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<SettingsPageModel> m_page;
};

TEST_F(SettingsPageModelTest, TheSelectedEntrySurvivesANewPageAndAnUnknownOneReadsAsTheAccount)
{
    // With nothing stored yet, the page opens on the account.
    EXPECT_EQ(page().selectedSection(), SettingsSection::account);
    page().selectSection(SettingsSection::data);
    EXPECT_EQ(defaults->stringValue("settings.section"), QStringLiteral("data"));
    // Raw values are matched as written: "data" is found, while "Dados", not a raw value, reads as
    // the account.
    const std::pair<QString, SettingsSection> stored[] = {
        {QStringLiteral("data"), SettingsSection::data},
        {QStringLiteral("localAI"), SettingsSection::localAI},
        {QStringLiteral("Dados"), SettingsSection::account},
        {QString(), SettingsSection::account},
    };
    for (const auto& [raw, section] : stored) {
        SCOPED_TRACE(raw.toStdString());
        defaults->setString("settings.section", raw);
        // A fresh model for each value, since page() was built before these were stored.
        EXPECT_EQ(SettingsPageModel(host, files, *defaults, clock).selectedSection(), section);
    }
}

TEST_F(SettingsPageModelTest, EveryWriteStampsTheRecordAndIsSaved)
{
    page().write([](AppSettings& s) { s.setIdleThresholdMinutes(7); });
    EXPECT_EQ(settings->idleThresholdMinutes(), 7);
    EXPECT_EQ(settings->updatedAt(), clock.now());
    // The write must also have been saved, not just made in the context.
    EXPECT_FALSE(store.context().hasChanges());
    // The preferences-backed switches leave the record alone.
    clock.advance(60);
    page().setPreference("planner.intrusive", true);
    EXPECT_EQ(defaults->boolValue("planner.intrusive"), true);
    // The clock moved on 60 seconds, so the record still carrying the old time, 08:15 and not
    // 08:16, shows that setPreference() did not stamp it.
    EXPECT_EQ(settings->updatedAt(), clock.now().addSecs(-60));
}

TEST_F(SettingsPageModelTest, ExportsPrepareTheTextThenWriteTheChosenFile)
{
    host.jsonFailure = QStringLiteral("Falha ao preparar a exportação: disco cheio");
    page().beginExport(ImportFormat::json);
    // The host's text is shown as it came, with nothing added.
    EXPECT_EQ(page().transferMessage(), host.jsonFailure);
    EXPECT_TRUE(files.asked.isEmpty()) << "no dialog after a failed preparation";
    EXPECT_EQ(page().exportFormat(), ImportFormat::json);

    // Cancelling after a preparation leaves no line: the preparation cleared it.
    host.jsonFailure.reset();
    page().beginExport(ImportFormat::json);
    // No answer is set yet, so this dialog counts as cancelled; it was still asked, with the
    // suggested name.
    EXPECT_EQ(files.asked.last(), QStringLiteral("export JSON orv-velmo-export.json"));
    EXPECT_EQ(page().transferMessage(), std::nullopt);

    files.answer = folder.file("saída.csv");
    page().beginExport(ImportFormat::csv);
    EXPECT_EQ(files.asked.last(), QStringLiteral("export CSV orv-velmo-export.csv"));
    // Names the file without its folder, and replaces the line about what a CSV leaves out.
    EXPECT_EQ(page().transferMessage(), QStringLiteral("Arquivo exportado: saída.csv"));
    EXPECT_EQ(TestSupport::contentsOf(*files.answer), "title\nRelatório\n");
    // Readable and writable by the owner alone, as the export holds personal data.
    EXPECT_EQ(TestSupport::permissionsOf(*files.answer), mode_t(0600));
}

TEST_F(SettingsPageModelTest, ACSVSaysWhatItLeavesOutBeforeItsFileIsChosen)
{
    page().beginExport(ImportFormat::csv);
    EXPECT_EQ(files.asked.last(), QStringLiteral("export CSV orv-velmo-export.csv"));
    EXPECT_EQ(page().transferMessage(), LocalDataTransfer::csvLeavesOutText())
        << "a cancelled save leaves the line";
    EXPECT_TRUE(page().transferMessage()->contains(u"exporte em JSON"));
    // The JSON preparation clears the line left by the CSV, although this save is cancelled as
    // well.
    page().beginExport(ImportFormat::json);
    EXPECT_EQ(page().transferMessage(), std::nullopt);
}

TEST_F(SettingsPageModelTest, ABackupNowSaysWhereItWentAndARestoreOpensTheBackups)
{
    page().backUpNow();
    EXPECT_EQ(host.calls, QStringList{"backUpNow"});
    EXPECT_EQ(page().transferMessage(),
              QStringLiteral("Backup local criado: /backups/orv-velmo-auto.json"));

    // Has to be in place before the restore is confirmed: the folder offered to the dialog is
    // derived from it, and so lies within the test's own folder.
    TestSupport::ScopedEnvironment dataHome{"XDG_DATA_HOME", folder.path().toUtf8()};
    files.answer = folder.file("orv-velmo-auto-20260303-081500.json");
    ASSERT_TRUE(TestSupport::writeFile(*files.answer, "{\"version\":7}"));
    page().requestBackupRestore();
    EXPECT_TRUE(page().isBackupRestorePresented());
    page().dismissBackupRestore();
    EXPECT_TRUE(files.asked.isEmpty()) << "nothing is chosen before the confirmation";
    // The dismissed request is spent, so a new one is made before confirming.
    page().requestBackupRestore();
    page().confirmBackupRestore();
    EXPECT_FALSE(page().isBackupRestorePresented());
    EXPECT_EQ(files.asked, QStringList{"backup " + folder.file("Ov Velmo Beta/Backups")});
    EXPECT_EQ(host.calls.last(), QStringLiteral("restoreJSON:{\"version\":7}"));
    EXPECT_EQ(page().transferMessage(), QStringLiteral("Backup restaurado."));
    EXPECT_EQ(page().selectedImportFormat(), ImportFormat::json);
}

TEST_F(SettingsPageModelTest, AnImportWaitsForItsConfirmationAndReadsTheChosenFile)
{
    page().requestImport(ImportFormat::csv);
    EXPECT_EQ(page().pendingImport(), ImportFormat::csv);
    page().dismissImport();
    EXPECT_EQ(page().pendingImport(), std::nullopt);
    // A dismissed CSV request leaves the selected format at JSON; it changes on confirmation, as
    // the last part of the test shows.
    EXPECT_EQ(page().selectedImportFormat(), ImportFormat::json);
    EXPECT_TRUE(files.asked.isEmpty());

    // Never created, so reading it fails after the dialog has answered.
    files.answer = folder.file("ausente.json");
    page().requestImport(ImportFormat::json);
    page().confirmImport();
    EXPECT_EQ(files.asked, QStringList{"import JSON"});
    ASSERT_TRUE(page().transferMessage().has_value());
    // Just the start is compared; the reason after the colon is left open.
    EXPECT_TRUE(page().transferMessage()->startsWith("Falha ao ler ausente.json: "));
    EXPECT_TRUE(host.calls.isEmpty()) << "nothing is imported from an unread file";

    files.answer = folder.file("tarefas.csv");
    ASSERT_TRUE(TestSupport::writeFile(*files.answer, "title\nRelatório\n"));
    page().requestImport(ImportFormat::csv);
    page().confirmImport();
    EXPECT_EQ(page().selectedImportFormat(), ImportFormat::csv);
    EXPECT_EQ(host.calls, QStringList{"importCSV:title\nRelatório\n"});
    EXPECT_EQ(page().transferMessage(), QStringLiteral("Importação concluída: CSV"));
}

TEST_F(SettingsPageModelTest, OnlyTheExactWordDeletesTheLocalData)
{
    // Other case, a space on either side or a missing letter all fail, so the word must not be
    // trimmed or folded before it is compared.
    for (const char* typed : {"deletar", "Deletar", " DELETAR", "DELETAR ", "DELETA", ""}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(SettingsPageModel::confirmsDeletion(QString::fromUtf8(typed)));
    }
    EXPECT_TRUE(SettingsPageModel::confirmsDeletion(QStringLiteral("DELETAR")));

    page().presentDeleteAccount();
    page().confirmDeleteAccount(QStringLiteral("deletar"));
    // A wrong word keeps the dialog open for another try and does not reach the host.
    EXPECT_TRUE(page().isDeleteAccountPresented());
    EXPECT_TRUE(host.calls.isEmpty());
    page().confirmDeleteAccount(QStringLiteral("DELETAR"));
    EXPECT_EQ(host.calls, QStringList{"delete"});
    EXPECT_FALSE(page().isDeleteAccountPresented());
}

TEST_F(SettingsPageModelTest, RestoringTheDefaultsAsksFirstAndTellsTheSectionsAfter)
{
    // Listens from before the first request, so the count of 1 at the end also shows that the
    // dismissed one sent no signal.
    QSignalSpy restored(&page(), &SettingsPageModel::defaultsRestored);
    page().requestRestoreDefaults();
    page().dismissRestoreDefaults();
    EXPECT_TRUE(host.calls.isEmpty());
    page().requestRestoreDefaults();
    page().confirmRestoreDefaults();
    EXPECT_FALSE(page().isRestorePresented());
    EXPECT_EQ(host.calls, QStringList{"reset"});
    EXPECT_EQ(restored.count(), 1);
}

} // namespace

/*
 * Drives the settings page in a real main window with mouse clicks, key presses and menu actions,
 * then checks the result in the store, in files on disk and in the texts shown. The fixture opens
 * a section through the sidebar, and its helpers find buttons by their visible title. File dialogs
 * are replaced by an object that answers at once with a path the test has set. Tests that need
 * tasks first create the sample workspace from the data section, and other tests walk the legal
 * documents and render the sections.
 */
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "FileContents.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Platform/Store/ModelContext.h"
#include "Routines/LocalTaskNotificationScheduler.h"
#include "Routines/RoutinesPages.h"
#include "ScopedEnvironment.h"
#include "Screens/WorkspaceQueries.h"
#include "Settings/LocalDataFileChooser.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/DeleteAccountConfirmationSheet.h"
#include "Settings/Widgets/LegalDocumentSheet.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Settings/Widgets/SettingsSidebarRow.h"
#include "Settings/Widgets/SettingsView.h"
#include "Sync/LocalDataActions.h"
#include "TempFolder.h"
#include "TestStore.h"
#include "TestWait.h"
#include "WindowTest.h"

#include "ScreenRenders.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Answers each file dialog with the path the test set.
class ChosenFiles final : public LocalDataFileChooser {
public:
    // Records the name the application proposes, then answers before returning, so a test needs no
    // wait for a dialog. The file is written to the test's path, whatever name was offered.
    void chooseExportFile(ImportFormat, const QString& defaultFileName, Answer chosen) override
    {
        offeredNames << defaultFileName;
        chosen(path);
    }
    void chooseImportFile(ImportFormat, Answer chosen) override { chosen(path); }
    void chooseBackupFile(const QString&, Answer chosen) override { chosen(path); }

    // Must be set before the action that asks for a file. It keeps its value between actions, so a
    // test that switches files sets it again.
    std::optional<QString> path;
    QStringList offeredNames;
};

// Matches the exact text and skips hidden buttons, so a button with the same title on a page not
// on show is not picked. The type argument narrows the search, for example to the push buttons of
// a message box. Gives null when nothing matches.
template <class T = QAbstractButton> T* buttonTitled(QWidget* root, const QString& title)
{
    for (T* button : root->findChildren<T*>())
        if (button->text() == title && button->isVisible())
            return button;
    return nullptr;
}

// The settings page hosted in a real main window.
class SettingsWindowTest : public TestSupport::WindowTest {
protected:
    // The members are already built when this body runs, so the file chooser exists by the time
    // its address goes into the services.
    SettingsWindowTest()
    {
        MainWindowServices withFiles = services();
        withFiles.localDataFiles = &files;
        window = shownWindow(withFiles, {1280, 860});
    }
    void TearDown() override
    {
        // Deleting the local account finishes on later turns of the event loop. The base teardown
        // must not start while that is still going on.
        EXPECT_TRUE(TestSupport::waitFor([] { return !LocalAccountLifecycle::isResetting(); },
                                         TestSupport::patienceMs));
        WindowTest::TearDown();
    }

    // Goes to the settings page, lets the window build it and clicks the section's sidebar row.
    // Gives null, with a failure recorded, when there is no settings view, so callers check the
    // result before using it. Call it again after anything that leaves the page, as creating the
    // sample workspace does.
    SettingsView* open(SettingsSection section)
    {
        window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::settings));
        QCoreApplication::processEvents();
        SettingsView* view = window->settingsScreens()->view();
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        QTest::mouseClick(view->sidebarRow(section), Qt::LeftButton);
        QCoreApplication::processEvents();
        return view;
    }
    // Opens the menu with a real click but triggers the item through its action. The assertions
    // here end only this helper, not the calling test, which goes on to its own checks.
    void triggerMenu(SettingsView* view, const QString& menuTitle, const QString& item)
    {
        QAbstractButton* button = buttonTitled(view, menuTitle);
        ASSERT_NE(button, nullptr) << menuTitle.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // Looked up by object name, so the menu has to carry the same name as its button's title.
        auto* menu = view->findChild<QMenu*>(menuTitle);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(
            TestSupport::waitFor([&] { return menu->isVisible(); }, TestSupport::patienceMs));
        for (QAction* action : menu->actions())
            if (action->text() == item)
                action->trigger();
        // Triggering an action from code does not close the menu as a click on the item would.
        menu->close();
        QCoreApplication::processEvents();
    }
    // Presses the button with this title in a confirmation that must already be on screen. The box
    // may be passed in unchecked, as null fails here with the title in the output.
    static void clickConfirmation(QMessageBox* box, const QString& title)
    {
        ASSERT_NE(box, nullptr) << title.toStdString();
        ASSERT_TRUE(box->isVisible());
        QAbstractButton* button = buttonTitled<QPushButton>(box, title);
        ASSERT_NE(button, nullptr) << title.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // No message yet reads as an empty string, so a comparison with an expected text fails instead
    // of reading an empty optional.
    QString transferMessage(SettingsView* view)
    {
        return view->page().transferMessage().value_or(QString());
    }
    // Asks the window's queries on each call, so it follows changes to the store. Keep the result
    // in a variable to compare before and after.
    qsizetype taskCount() { return window->state().queries().tasks().size(); }
    // value(0) gives null for an empty list, which lets a test check that a settings record
    // exists.
    AppSettings* settings() { return window->state().queries().appSettings().value(0); }

    // The window's picture's file once it has settled at `width`.
    QString settled(const QString& name, int width, DesignSystem::ColorScheme scheme)
    {
        // The resize and the eight turns come before the name is returned. Callers pass the call
        // straight in as the file name, so the window is laid out at the new width before it is
        // drawn.
        window->resize(width, 860);
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        return QStringLiteral("settings-%1-%2-%3.png")
            .arg(name, QString::number(width), schemeName(scheme));
    }

    ChosenFiles files;
    TestSupport::TempFolder folder;
};

TEST_F(SettingsWindowTest, TheDataEntryExportsImportsRestoresAndDeletesThroughTheWindow)
{
    // The sample workspace, from its button.
    SettingsView* view = open(SettingsSection::data);
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(buttonTitled(view, QStringLiteral("Criar dados de exemplo")), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* alert = window->findChild<QMessageBox*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Dados de exemplo"));
    EXPECT_EQ(alert->text(), QStringLiteral("Dados de exemplo criados."));
    alert->accept();
    // The baseline for the rest of the test: unchanged after the refused delete, zero after the
    // real one and reached again by the import.
    const qsizetype sampleTasks = taskCount();
    ASSERT_GT(sampleTasks, 0);
    // Creating the sample moves the window to today's tasks, so the settings page has to be opened
    // again.
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::today));

    // JSON and CSV exports into the chosen files.
    view = open(SettingsSection::data);
    // Kept in its own variable because the import at the end reads this file after the path has
    // moved on to the CSV one.
    const QString json = folder.file("orv-velmo-export.json");
    files.path = json;
    triggerMenu(view, QStringLiteral("Exportar"), QStringLiteral("JSON"));
    EXPECT_EQ(transferMessage(view), QStringLiteral("Arquivo exportado: orv-velmo-export.json"));
    EXPECT_TRUE(TestSupport::contentsOf(json).contains("Planejar tarefas do dia"));
    files.path = folder.file("orv-velmo-export.csv");
    triggerMenu(view, QStringLiteral("Exportar"), QStringLiteral("CSV"));
    EXPECT_EQ(transferMessage(view), QStringLiteral("Arquivo exportado: orv-velmo-export.csv"));
    EXPECT_TRUE(TestSupport::contentsOf(*files.path).contains("Planejar tarefas do dia"));
    EXPECT_EQ(files.offeredNames, (QStringList{"orv-velmo-export.json", "orv-velmo-export.csv"}));

    // Restoring the defaults, after its confirmation, puts tracking back off.
    view = open(SettingsSection::tracking);
    auto* tracking = buttonTitled<QCheckBox>(view, QStringLiteral("Rastreamento ativo"));
    ASSERT_NE(tracking, nullptr);
    // Tracking is switched on first, since otherwise finding it off after the restore would prove
    // nothing.
    tracking->click();
    ASSERT_TRUE(settings()->trackingEnabled());
    view = open(SettingsSection::data);
    QTest::mouseClick(buttonTitled(view, QStringLiteral("Restaurar padrões")), Qt::LeftButton);
    clickConfirmation(view->restoreConfirmation(), QStringLiteral("Restaurar"));
    EXPECT_FALSE(settings()->trackingEnabled());

    // Deleting the local account takes the exact word.
    view = open(SettingsSection::account);
    QTest::mouseClick(buttonTitled(view, QStringLiteral("Excluir dados locais")), Qt::LeftButton);
    DeleteAccountConfirmationSheet* sheet = view->deleteSheet();
    ASSERT_NE(sheet, nullptr);
    // The right word in lower case must leave the button disabled, so the match is case-sensitive.
    QTest::keyClicks(sheet->confirmationField(), QStringLiteral("deletar"));
    EXPECT_FALSE(sheet->deleteButton()->isEnabled());
    TestSupport::saveScreenRender(*sheet, QStringLiteral("settings-delete-sheet.png"));
    QTest::keyClick(sheet->confirmationField(), Qt::Key_Return);
    EXPECT_EQ(taskCount(), sampleTasks) << "Return deletes nothing";
    // Without clearing the field, the next keys would be added to the first word and give
    // "deletarDELETAR".
    sheet->confirmationField()->setText(QString());
    QTest::keyClicks(sheet->confirmationField(), QStringLiteral("DELETAR"));
    ASSERT_TRUE(sheet->deleteButton()->isEnabled());
    QTest::mouseClick(sheet->deleteButton(), Qt::LeftButton);
    // Waits for both conditions, since an empty task list alone does not mean that the reset has
    // ended.
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return !LocalAccountLifecycle::isResetting() && taskCount() == 0; },
        TestSupport::patienceMs));
    EXPECT_EQ(view->deleteSheet(), nullptr);
    ASSERT_NE(settings(), nullptr) << "a fresh settings record stays";

    // The JSON export, imported into the emptied store, brings the tasks back.
    view = open(SettingsSection::data);
    // The store is empty now, so the tasks counted below can only come from this file.
    files.path = json;
    triggerMenu(view, QStringLiteral("Importar"), QStringLiteral("JSON"));
    clickConfirmation(view->importConfirmation(), QStringLiteral("Escolher JSON"));
    EXPECT_TRUE(transferMessage(view).startsWith(QStringLiteral("Importação concluída: ")))
        << transferMessage(view).toStdString();
    EXPECT_EQ(taskCount(), sampleTasks);
}

TEST_F(SettingsWindowTest, ABackupNowSaysWhereItWentAndARestoreBringsBackWhatWasLost)
{
    // Points the data folder at the test's temporary one, where the backup is looked for below, so
    // the run leaves the user's own data folder alone.
    TestSupport::ScopedEnvironment dataHome{"XDG_DATA_HOME", folder.path().toUtf8()};
    SettingsView* view = open(SettingsSection::data);
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(buttonTitled(view, QStringLiteral("Criar dados de exemplo")), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (auto* alert = window->findChild<QMessageBox*>())
        alert->accept();
    const qsizetype sampleTasks = taskCount();
    IssueTask* started = nullptr;
    for (IssueTask* task : window->state().queries().tasks()) {
        if (task->executionStatus() == ExecutionStatus::doing)
            started = task;
    }
    ASSERT_NE(started, nullptr) << "the sample has a task in progress";
    // Copied now because the task is removed later, and the restored one is found by its title.
    const QString startedTitle = started->title();

    view = open(SettingsSection::data);
    QTest::mouseClick(buttonTitled(view, QStringLiteral("Fazer backup agora")), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QString prefix = LocalDataActions::backupCreatedPrefix;
    const QString suffix = LocalDataActions::backupCreatedSuffix;
    const QString message = transferMessage(view);
    ASSERT_TRUE(message.startsWith(prefix) && message.endsWith(suffix)) << message.toStdString();
    // The message is prefix, file name and suffix in one string. Cutting both ends leaves the
    // name: a 60-character message with a prefix of 20 and a suffix of 10 would give 30
    // characters.
    const QString name = message.mid(prefix.size()).chopped(suffix.size());
    EXPECT_TRUE(name.startsWith(u"orv-velmo-backup-")) << name.toStdString();
    const QString backup = folder.file("Ov Velmo Beta/Backups/") + name;
    EXPECT_TRUE(TestSupport::contentsOf(backup).contains(startedTitle.toUtf8()));

    // The two changes test the two halves of a restore: a removed task has to be created again,
    // and an edited one has to be set back.
    store.context().remove(started);
    // One that stays is changed after the backup; the restore sets it back.
    IssueTask* changed = nullptr;
    for (IssueTask* task : window->state().queries().tasks()) {
        if (task != started && task->executionStatus() == ExecutionStatus::todo)
            changed = task;
    }
    ASSERT_NE(changed, nullptr) << "the sample has a task to do";
    const QString changedTitle = changed->title();
    changed->setExecutionStatus(ExecutionStatus::blocked);
    ASSERT_TRUE(store.context().save().ok());
    // Only the removal affects the count; the blocked task is still there.
    ASSERT_EQ(taskCount(), sampleTasks - 1);

    files.path = backup;
    // Asked first, as an import is: cancelled, nothing changes.
    triggerMenu(view, QStringLiteral("Importar"), QStringLiteral("Restaurar de um backup…"));
    ASSERT_NE(view->backupRestoreConfirmation(), nullptr);
    TestSupport::saveScreenRender(*view->backupRestoreConfirmation(),
                                  QStringLiteral("settings-backup-restore-confirmation.png"));
    clickConfirmation(view->backupRestoreConfirmation(), QStringLiteral("Cancelar"));
    EXPECT_EQ(taskCount(), sampleTasks - 1);
    triggerMenu(view, QStringLiteral("Importar"), QStringLiteral("Restaurar de um backup…"));
    clickConfirmation(view->backupRestoreConfirmation(), QStringLiteral("Escolher backup"));
    // The tasks that stayed are updated and the removed one is created. With 12 sample tasks the
    // message would report 11 updated and 1 created, and the count would be 12 again.
    EXPECT_TRUE(transferMessage(view).startsWith(
        QStringLiteral("Backup restaurado. Tarefas atualizadas com os dados do backup: %1. "
                       "Criados — projetos: 0, repositórios: 0, etiquetas: 0, tarefas: 1, ")
            .arg(sampleTasks - 1)))
        << transferMessage(view).toStdString();
    EXPECT_EQ(taskCount(), sampleTasks);
    // Left empty when no task has the title, so a missing task fails the comparison below instead
    // of passing with some default status.
    std::optional<ExecutionStatus> startedStatus;
    std::optional<ExecutionStatus> changedStatus;
    for (IssueTask* task : window->state().queries().tasks()) {
        if (task->title() == startedTitle)
            startedStatus = task->executionStatus();
        if (task->title() == changedTitle)
            changedStatus = task->executionStatus();
    }
    EXPECT_EQ(startedStatus, ExecutionStatus::doing) << "the task comes back in progress";
    EXPECT_EQ(changedStatus, ExecutionStatus::todo) << "the changed one is as the backup has it";
}

TEST_F(SettingsWindowTest, TheLegalButtonsOpenTheTermsThePrivacyPolicyAndTheNotices)
{
    SettingsView* view = open(SettingsSection::legal);
    ASSERT_NE(view, nullptr);
    // The excerpt is a text expected in that document's body, so a sheet with the right title over
    // the wrong text still fails.
    struct Case {
        const char* button;
        LegalDocument document;
        const char* title;
        const char* excerpt;
    };
    const Case cases[] = {
        {"Ler Termos", LegalDocument::terms, "Termos de Uso", "zidav-2026-09-30.2"},
        {"Ler Privacidade", LegalDocument::privacy, "Política de Privacidade",
         "chaveiro do sistema"},
        {"Fontes e licenças", LegalDocument::sources, "Fontes e licenças", "Tabler Icons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QAbstractButton* button = buttonTitled(view, QString::fromUtf8(c.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* sheet = window->findChild<LegalDocumentSheet*>();
        ASSERT_NE(sheet, nullptr);
        // The focus check further down needs an active window, as the application reports no focus
        // widget without one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        EXPECT_EQ(sheet->document(), c.document);
        EXPECT_EQ(sheet->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(sheet->textView()->toPlainText().contains(QString::fromUtf8(c.excerpt)));
        EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget())) << "the sheet takes focus";
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
            // The palette is set on the open sheet, so both appearances are checked without
            // reopening it. The turn after it lets the change reach the child widgets before
            // contrast is measured.
            sheet->setPalette(DesignSystem::appPalette(scheme));
            QCoreApplication::processEvents();
            const QStringList low = TestSupport::lowContrast(sheet).findings;
            EXPECT_TRUE(low.isEmpty()) << low.join('\n').toStdString();
            TestSupport::saveScreenRender(*sheet, QStringLiteral("settings-legal-%1-%2.png")
                                                      .arg(int(c.document))
                                                      .arg(scheme == DesignSystem::ColorScheme::dark
                                                               ? QStringLiteral("dark")
                                                               : QStringLiteral("light")));
        }
        QTest::keyClick(sheet, Qt::Key_Escape);
        // Carries out deletions that were put off until later. The closed sheet has to be gone
        // before the next case, whose lookup by type could otherwise find the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window->findChild<LegalDocumentSheet*>()) << "closing it lets it go";
    }
}

TEST_F(SettingsWindowTest, EverySectionIsDrawnInBothAppearancesAtBothWidths)
{
    SettingsView* view = open(SettingsSection::data);
    ASSERT_NE(view, nullptr);
    // Gives the sections some data to draw, and the alert is closed so that it does not cover
    // them.
    QTest::mouseClick(buttonTitled(view, QStringLiteral("Criar dados de exemplo")), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (auto* alert = window->findChild<QMessageBox*>())
        alert->accept();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        SCOPED_TRACE(scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const int width : {1024, 1920}) {
            // Covers each section at both widths in both appearances. With 10 sections that would
            // be 2 x 2 x 10 = 40 walks.
            for (const SettingsSection section : SettingsSections::all()) {
                view = open(section);
                ASSERT_NE(view, nullptr);
                EXPECT_TRUE(view->sidebarRow(section)->isSelected());
                const QString file = settled(SettingsSections::rawValue(section), width, scheme);
                const QStringList lowContrast =
                    TestSupport::savedScreenWalk(*window, file).findings;
                EXPECT_TRUE(lowContrast.isEmpty()) << lowContrast.join('\n').toStdString();
                QScrollBar* bar = view->formScrollArea()->verticalScrollBar();
                // A maximum above zero means that the form is taller than its view. A second
                // picture is then taken from the bottom, under a name ending in "-end" so that it
                // does not replace the first.
                if (bar->maximum() > 0) {
                    bar->setValue(bar->maximum());
                    saveRender(*window,
                               settled(SettingsSections::rawValue(section) + QStringLiteral("-end"),
                                       width, scheme));
                }
                // Matters most at 1920, where the form must stop growing instead of filling the
                // window.
                EXPECT_LE(view->form()->width(), SettingsView::formMaximumWidth);
            }
        }
    }
}

// The notification controls work on the window's own tasks and centre, and lead to its routines.
TEST_F(SettingsWindowTest, TheRemindersAreThoseOfTheWindowsTasksAndTheRoutinesPageOpens)
{
    SettingsView* view = open(SettingsSection::data);
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(buttonTitled(view, QStringLiteral("Criar dados de exemplo")), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (auto* alert = window->findChild<QMessageBox*>())
        alert->accept();
    // Set before the click, so that the button's request finds notifications already authorized.
    notifications.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    // The expected number comes from the scheduler's own planning over the window's tasks at the
    // fixed time, so a change to the sample data needs no change here. It must be above zero, or
    // the checks below would compare nothing with nothing.
    const qsizetype planned = LocalTaskNotificationScheduler::plannedNotifications(
                                  window->state().queries().tasks(), fixedClock.now(), true)
                                  .size();
    ASSERT_GT(planned, 0);

    view = open(SettingsSection::notifications);
    QTest::mouseClick(buttonTitled(view, QStringLiteral("Autorizar e sincronizar")),
                      Qt::LeftButton);
    // With 4 planned reminders this reads "4/4": all of them were scheduled.
    const QString count = QString::number(planned) + '/' + QString::number(planned);
    // Collects the labels anew on each call, so labels replaced while waiting are still seen. The
    // whole text must match, so the bare count has to stand in a label of its own.
    const auto shows = [&](const QString& text) {
        for (const QLabel* label : view->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    };
    EXPECT_TRUE(TestSupport::waitFor(
        [&] { return shows("Lembretes de tarefas sincronizados: " + count + '.') && shows(count); },
        TestSupport::patienceMs));
    qsizetype pending = 0;
    // Only requests with the task prefix count, so other notifications in the same centre do not
    // disturb the total. Each match adds 1.
    for (const auto& request : notifications.pendingRequests())
        pending += request.identifier.startsWith(LocalTaskNotificationScheduler::identifierPrefix);
    EXPECT_EQ(pending, planned);

    QTest::mouseClick(buttonTitled(view, QStringLiteral("Abrir página Rotinas")), Qt::LeftButton);
    EXPECT_TRUE(TestSupport::waitFor(
        [&] { return window->state().selectedFilter() == TaskFilter(RoutinesPages::routines); },
        TestSupport::patienceMs));
}

} // namespace

// The notes area in a main window, over a temporary folder of Markdown notes: the "Anotações"
// destination shows the notes page instead of the placeholder, lists the notes of the chosen
// folder, and the deletion of the local account forgets the folders and the draft.
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/PlaceholderPage.h"
#include "FakeMeetingSubmission.h"
#include "FileContents.h"
#include "FixedNotesFolderChooser.h"
#include "Integrations/Services/ConnectedServices.h"
#include "ManualTimers.h"
#include "Notes/Editor/NotesDraftWriter.h"
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/NotesPages.h"
#include "Notes/Service/NotesLocalDataHook.h"
#include "Notes/Service/NotesService.h"
#include "Notes/Service/NotesServices.h"
#include "Notes/Widgets/NoteListModel.h"
#include "Notes/Widgets/NotesListColumn.h"
#include "Notes/Widgets/NotesView.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TempFolder.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QAbstractButton>
#include <QDir>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A hotkey that does nothing, so that making the runtime services registers no shortcut with the
// system.
class NotesWindowHotkey final : public QuickCaptureHotkey {
public:
    void start(std::function<void()>) override {}
    void stop() override {}
};

// Holds the services a main window takes, over a temporary folder with one note. Members are
// initialised in the order they are declared, and several are built from earlier ones: the notes
// folder from the temporary folder, the navigator from its defaults, the notes services from the
// store's clock and the timers. Keep that order when adding one.
class NotesScreenWindowTest : public ::testing::Test {
protected:
    NotesScreenWindowTest() : navigator(*defaults, [] {})
    {
        Platform::UserDefaults::useInMemoryStandardSuite();
        AppRuntimeServices::Parts parts;
        parts.quickCaptureHotkey = std::make_unique<NotesWindowHotkey>();
        // Made here rather than in the member list because the parts have to be filled in first
        // and are then moved in.
        runtimeServices = std::make_unique<AppRuntimeServices>(std::move(parts));
        windowFlags.isRunningForTests = true;
        QDir().mkpath(notesFolder);
        // The heading and the file name differ in their capital letter, which lets the test tell
        // which one the title comes from.
        TestSupport::writeFile(notesFolder + QStringLiteral("/compras.md"), "# Compras\nleite\n");
    }

    // Returns a window that is already shown. It uses the fixture's services, so the caller has to
    // let it go before the fixture ends, as a local variable in the test body does.
    std::unique_ptr<MainWindow> makeWindow()
    {
        MainWindowServices services{store.context(),   navigator,       *runtimeServices,
                                    connectedServices, processServices, notifications,
                                    languageModel,     windowFlags,     &meeting};
        services.notes = &notes;
        auto window = std::make_unique<MainWindow>(services);
        // The unique_ptr owns the window. If closing it also deleted it, it would be deleted
        // twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(1280, 800);
        window->show();
        return window;
    }

    TestSupport::TempFolder temp;
    const QString notesFolder = temp.file(QStringLiteral("Notas"));
    TestSupport::TestStore store;
    ConnectedServices connectedServices{
        {Platform::UserDefaults::standard(), store.context().clock()}};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // Separate from the navigator's defaults, so the check for the forgotten folder key looks at
    // what the notes services stored and nothing else.
    std::unique_ptr<Platform::UserDefaults> notesDefaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator;
    FakeMeetingSubmission meeting;
    std::unique_ptr<AppRuntimeServices> runtimeServices;
    Platform::RecordingNotificationCenter notifications{store.context().clock()};
    Platform::UnavailableLanguageModel languageModel;
    ProcessServices processServices{true, languageModel};
    ProcessFlags windowFlags;
    // The notes services get default flags, apart from the window's, which are marked as running
    // for tests.
    const ProcessFlags notesFlags{};
    TestSupport::ManualTimers timers;
    // The chooser answers with the fixed folder instead of opening a dialog, and the manual timers
    // let a test decide when the draft is due. The draft file lies outside the notes folder, so it
    // cannot turn up among the notes.
    NotesServices notes{{notesFlags,
                         store.context().clock(),
                         timers,
                         std::make_unique<FixedNotesFolderChooser>(notesFolder),
                         {},
                         notesDefaults.get(),
                         temp.file(QStringLiteral("app/Notes/editor-draft.json"))}};
};

} // namespace

TEST_F(NotesScreenWindowTest, TheNotesDestinationShowsTheNotesOfTheChosenFolder)
{
    auto window = makeWindow();
    EXPECT_EQ(TaskFilter(NotesPages::notes).id(), QStringLiteral("notes")) << "its stored id";
    // Goes through the window's state, the same path as a click in the sidebar; the page is then
    // looked up once the pending events have run.
    window->state().navigateFromSidebar(TaskFilter(NotesPages::notes));
    QCoreApplication::processEvents();
    auto* view = window->findChild<NotesView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    // The ordinary content page has to give way, not just be joined by the notes page.
    EXPECT_FALSE(window->contentPage()->isVisible());

    // Appearing asks nothing: the chooser opens from the page's own button.
    QCoreApplication::processEvents();
    EXPECT_TRUE(notes.service().folders().isEmpty());
    QAbstractButton* choose = nullptr;
    // Buttons are found by their text and have to be visible, because a hidden part of the page
    // may carry the same text.
    for (auto* button : view->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("Escolher pasta de notas") && button->isVisible())
            choose = button;
    ASSERT_NE(choose, nullptr);
    choose->click();
    // The folder is waited for rather than expected right after the click, as the choice may
    // finish later.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !notes.service().folders().isEmpty(); },
                                     TestSupport::patienceMs));
    // Choosing a folder adds it to the service's list; selecting it by id is a separate step that
    // has to finish before its notes are waited for.
    TestSupport::waitUntilFinished(
        notes.service().selectFolders({notes.service().folders().front().id}));
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return view->list()->listView()->model()->rowCount() == 1; },
                             TestSupport::patienceMs));
    // "Compras" with a capital is the note's heading; the file is named compras.md.
    EXPECT_EQ(view->list()->listModel().row(0)->title, QStringLiteral("Compras"));

    // Deleting the local account forgets the folders and the draft.
    notes.editor().open(notes.service().notes().front());
    // Typing alone is not enough for a draft on disk. The writer's interval has to elapse on the
    // manual timers, and then the file is waited for, so that the deletion below has a real draft
    // to remove.
    notes.editor().typeBody(QStringLiteral("rascunho"));
    timers.elapse(NotesDraftWriter::interval);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return QFile::exists(temp.file(QStringLiteral("app/Notes/editor-draft.json"))); },
        TestSupport::patienceMs));
    // Takes the same service and editor as the window, so the steps of the deletion act on the
    // open note and the selected folder.
    NotesLocalDataHook hook(notes.service(), notes.editor());
    // Has to finish before eraseLocal is called. The service lists no notes from this step on,
    // while the files are checked after the second one.
    TestSupport::waitUntilFinished(hook.settleRemote());
    EXPECT_TRUE(notes.service().notes().isEmpty());
    EXPECT_EQ(hook.eraseLocal().remainder, QString());
    EXPECT_FALSE(QFile::exists(temp.file(QStringLiteral("app/Notes/editor-draft.json"))));
    EXPECT_FALSE(notesDefaults->contains(NotesService::selectedFoldersKey));
    // The editor must close as well; an open note could otherwise write its draft again after the
    // deletion.
    EXPECT_FALSE(notes.editor().isOpen());
}

/*
 * Drives the notes screen the way a user would, over real Markdown files, and checks what it
 * shows, writes to disk and tells a screen reader. The fixture writes four notes, connect()
 * selects their two folders, and show() builds a page model and a view over the service and the
 * editor session, which later calls reuse for another scheme or width. Layout, loading and
 * painting finish through the event loop, so tests settle the view or wait on a condition before
 * they look.
 */
#include "Notes/Widgets/NotesView.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/ApplicationStyle.h"
#include "KeyboardOrder.h"
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Screen/NotesFolderSelectionModel.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Widgets/NoteEditorPane.h"
#include "Notes/Widgets/NoteListModel.h"
#include "Notes/Widgets/NotesFolderSelectionSheet.h"
#include "Notes/Widgets/NotesListColumn.h"
#include "Notes/Widgets/NotesPermissionContent.h"
#include "NotesFixture.h"

#include "ScreenReaderCases.h"
#include "ScreenRenders.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"
#include "WindowWait.h"
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fcntl.h>
#include <unistd.h>

using namespace NotesTesting;
using DesignSystem::ColorScheme;

namespace {

// Handling one layout request can post another for the parent widget, so a single pass could leave
// outer layouts stale. Four passes are a fixed bound, not a wait for idle: what arrives later,
// such as a finished load, needs waitFor().
void settleView()
{
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Saves the widget and walks that same picture for contrast.
QStringList savedLowContrast(QWidget& widget, const QString& name, ColorScheme scheme, int width)
{
    // The width goes only into the picture's file name; the widget is drawn at the size it already
    // has.
    return TestSupport::savedScreenWalk(widget, TestSupport::screenRenderFile(name, scheme, width))
        .findings;
}

// The members depend on each other in the order they are declared: the session uses the world's
// timers, the page uses the service and the session, the view uses the page. Destruction runs the
// other way, view first and world last, so the order must be kept.
class NotesViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drawn as the app draws it: Fusion with the app's own outlines on a dark window.
        if (!dynamic_cast<DesignSystem::ApplicationStyle*>(QApplication::style()))
            QApplication::setStyle(new DesignSystem::ApplicationStyle);
        // The last argument is the file's time, and the list is newest first, so the falling
        // values put compras first and ideias second. Tests rely on this when they open
        // notes().front() or row 1.
        writeNote(world.root, QStringLiteral("compras.md"),
                  "# Compras da semana\nleite\npão integral\ncafé\n", 1'700'000'900);
        writeNote(world.root, QStringLiteral("ideias.md"),
                  "# Ideias para o projeto\nUm painel com as notas do dia\nLembrar do prazo\n",
                  1'700'000'800);
        // The lone byte E9 before a newline is not valid UTF-8, so the file as a whole cannot be
        // decoded as such. The read-only case below opens this note.
        writeNote(world.root, QStringLiteral("Trabalho/reuniao.md"),
                  "# Reunião de planejamento\n**Pauta** gravada em Latin-1: Jos\xe9\n",
                  1'700'000'700);
        writeNote(world.root, QStringLiteral("Trabalho/vazia.md"), "", 1'700'000'600);
    }

    // Makes a service only when there is none, so a connected one keeps its notes from round to
    // round. The checks inside are EXPECT because ASSERT needs a function that returns void; a
    // failed wait is recorded and the test goes on.
    NotesView& show(ColorScheme scheme, int width)
    {
        if (!world.service)
            world.makeService();
        page = std::make_unique<NotesPageModel>(*world.service, editor);
        view = std::make_unique<NotesView>(*page, [] {});
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(width, 760);
        view->show();
        EXPECT_TRUE(TestSupport::waitForExposed(view.get()));
        EXPECT_TRUE(TestSupport::waitFor([&] { return !world.service->isRequestingAccess(); },
                                         TestSupport::patienceMs));
        settleView();
        return *view;
    }

    // Selecting the root does not bring in its subfolder: Trabalho has to be named as well for its
    // two notes to be listed. Inside a test a bare connect() means this member, so signals are
    // hooked up with QObject::connect spelled out.
    void connect() { world.connected({world.root, world.folder(QStringLiteral("Trabalho"))}); }

    NotesWorld world;
    // One session serves every view a test shows, so a draft left open in one round would still be
    // there in the next. Hence the calls to closeDiscardingDraft().
    NotesEditorSession editor{std::nullopt, world.timers};
    std::unique_ptr<NotesPageModel> page;
    std::unique_ptr<NotesView> view;
};

TEST_F(NotesViewTest, RendersTheListAndTheEditorInBothAppearancesAtBothWidths)
{
    connect();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            NotesView& shown = show(scheme, width);
            page->requestOpen(world.service->notes().front());
            settleView();
            ASSERT_TRUE(shown.editorPane()->isVisible());
            EXPECT_EQ(shown.editorPane()->titleField()->text(),
                      QStringLiteral("Compras da semana"));
            EXPECT_EQ(shown.editorPane()->statusText(), QStringLiteral("Salvo no arquivo da nota"));
            EXPECT_EQ(savedLowContrast(shown, QStringLiteral("notes-editing"), scheme, width),
                      QStringList{});
            editor.closeDiscardingDraft(std::nullopt);
            settleView();
            TestSupport::saveScreenRender(shown, QStringLiteral("notes-list"), scheme, width);
        }
}

// Hidden buttons stay in the widget tree, so the exact text is not enough and visibility is
// checked too; a button inside a hidden parent counts as hidden. Gives null when nothing matches,
// and the first in child order when several do.
QAbstractButton* buttonTitled(QWidget& within, const QString& text)
{
    for (QAbstractButton* button : within.findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

TEST_F(NotesViewTest, RendersAReadOnlyNoteAndAConflictInBothAppearancesAtBothWidths)
{
    connect();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            // The conflict further down overwrites this file, so each round first puts the
            // original text and time back. Otherwise the second round would open a note that
            // already says "frutas".
            writeNote(world.root, QStringLiteral("compras.md"),
                      "# Compras da semana\nleite\npão integral\ncafé\n", 1'700'000'900);
            finish(world.service->refresh());
            NotesView& shown = show(scheme, width);
            // Looks the note up by title, so the rounds do not depend on row order. The lambda
            // returns a value, so a missing title is recorded with ADD_FAILURE and an empty
            // snapshot is returned.
            const auto titled = [&](const QString& title) {
                for (const NoteSnapshot& note : world.service->notes())
                    if (note.title == title)
                        return note;
                ADD_FAILURE() << title.toStdString();
                return NoteSnapshot{};
            };
            page->requestOpen(titled(QStringLiteral("Reunião de planejamento")));
            settleView();
            // With neither edit field visible no draft can begin here, so opening the next note
            // raises no question.
            EXPECT_FALSE(shown.editorPane()->titleField()->isVisible());
            EXPECT_FALSE(shown.editorPane()->bodyField()->isVisible());
            EXPECT_EQ(savedLowContrast(shown, QStringLiteral("notes-readonly"), scheme, width),
                      QStringList{});

            page->requestOpen(titled(QStringLiteral("Compras da semana")));
            settleView();
            // A conflict takes a change on both sides: the draft adds "manteiga", then the file
            // drops to "leite" and "frutas" and the refresh brings that in. With the steps swapped
            // there would be no draft yet for the file to conflict with.
            editor.typeBody(QStringLiteral("leite\npão integral\ncafé\nmanteiga"));
            writeNote(world.root, QStringLiteral("compras.md"),
                      "# Compras da semana\nleite\nfrutas\n", 1'700'001'000);
            finish(world.service->refresh());
            settleView();
            ASSERT_TRUE(editor.conflict());
            EXPECT_NE(buttonTitled(shown, QStringLiteral("Usar versão do arquivo")), nullptr);
            EXPECT_NE(buttonTitled(shown, QStringLiteral("Manter como nova nota")), nullptr);
            EXPECT_EQ(savedLowContrast(shown, QStringLiteral("notes-conflict"), scheme, width),
                      QStringList{});
            editor.closeDiscardingDraft(std::nullopt);
            settleView();
        }
}

// A file the list cannot hold is named above it, and the rest is listed.
TEST_F(NotesViewTest, RendersWhatTheListLeftOutAboveIt)
{
    // The path is put together as bytes because a QString could not carry the lone byte E7
    // unchanged. The escape ends after two digits, as "o" is not a hexadecimal digit, so the name
    // ends in "mar", E7, "o.md" and is not valid UTF-8.
    const QByteArray latin1Name = QFile::encodeName(world.root) + "/Orçamento de mar\xe7o.md";
    const int fd = ::open(latin1Name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    connect();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            NotesView& shown = show(scheme, width);
            QStringList shownWarnings;
            for (const QLabel* label : shown.findChildren<QLabel*>())
                if (label->isVisible() && label->text().startsWith(QStringLiteral("Ficaram")))
                    shownWarnings.append(label->text());
            ASSERT_EQ(shownWarnings.size(), 1);
            // The start and the end are compared separately, which leaves out the place of the
            // undecodable byte: how it is displayed is not part of this check.
            EXPECT_TRUE(shownWarnings.front().startsWith(
                QStringLiteral("Ficaram de fora da lista o arquivo “Notas / Orçamento de mar")))
                << shownWarnings.front().toStdString();
            EXPECT_TRUE(
                shownWarnings.front().endsWith(QStringLiteral("(o nome dele não está em UTF-8).")));
            EXPECT_EQ(shown.list()->listView()->model()->rowCount(), 4);
            EXPECT_EQ(savedLowContrast(shown, QStringLiteral("notes-left-out"), scheme, width),
                      QStringList{});
        }
}

// A chosen folder moved away while the app was closed: at the next start the others' notes are
// listed, the missing one is named above them, and "Escolher pastas" beside it opens the sheet.
TEST_F(NotesViewTest, RendersAMissingFolderNamedWithAWayToChooseAgain)
{
    connect();
    // The service is gone before the rename, so no running service can see the folder move. The
    // one made afterwards has to find the loss from the stored selection.
    world.service.reset();
    const QString work = world.folder(QStringLiteral("Trabalho"));
    ASSERT_TRUE(QDir().rename(work, world.folder(QStringLiteral("Trabalho antigo"))));
    finish(world.makeService().applicationBecameActive());
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            NotesView& shown = show(scheme, width);
            // The two rows are compras and ideias. The renamed folder still holds its notes, but
            // "Trabalho antigo" was never selected, so they stay out.
            EXPECT_EQ(shown.list()->listView()->model()->rowCount(), 2);
            QStringList warnings;
            for (const QLabel* label : shown.findChildren<QLabel*>())
                if (label->isVisible() && label->text().contains(QStringLiteral("indisponível")))
                    warnings.append(label->text());
            EXPECT_EQ(warnings, QStringList{QStringLiteral(
                                    "A pasta selecionada “Notas · Trabalho” está indisponível. "
                                    "Confira se ela ainda existe neste computador ou escolha as "
                                    "pastas novamente.")});
            EXPECT_EQ(
                savedLowContrast(shown, QStringLiteral("notes-missing-folder"), scheme, width),
                QStringList{});
            QAbstractButton* choose = buttonTitled(shown, QStringLiteral("Escolher pastas"));
            ASSERT_NE(choose, nullptr);
            choose->click();
            settleView();
            EXPECT_TRUE(page->showingFolders());
            // The sheet offers the folders found, the missing one no longer ticked.
            EXPECT_EQ(NotesFolderSelectionModel(*world.service).menuLabel(),
                      QStringLiteral("1 pasta selecionada"));
            page->setShowingFolders(false);
            settleView();
        }
}

// Each round goes the whole way from no access to connected: access screen, request, folder sheet,
// apply. It has to begin with no service and no stored folders, which the resets at its top and
// the removals at its end see to.
TEST_F(NotesViewTest, RendersTheAccessStatesAndTheFolderSheet)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        world.chooser.answer.reset();
        world.service.reset();
        NotesView& shown = show(scheme, 1024);
        ASSERT_TRUE(shown.permissionContent()->isVisible());
        TestSupport::saveScreenRender(shown, QStringLiteral("notes-access"), scheme, 1024);

        world.chooser.answer = world.root;
        page->requestAccess();
        ASSERT_TRUE(TestSupport::waitFor([&] { return shown.folderSheet() != nullptr; },
                                         TestSupport::patienceMs));
        // The sheet opens as access is granted; the folders arrive after.
        ASSERT_TRUE(TestSupport::waitFor(
            [&] { return !world.service->isLoading() && world.service->folders().size() == 2; },
            TestSupport::patienceMs));
        settleView();
        NotesFolderSelectionSheet* sheet = shown.folderSheet();
        ASSERT_NE(sheet, nullptr);
        sheet->setPalette(DesignSystem::appPalette(scheme));
        sheet->model().toggle(world.root, true);
        settleView();
        EXPECT_TRUE(sheet->importButton()->isEnabled());
        EXPECT_EQ(sheet->folderMenu()->menu()->actions().size(), 2);
        // A picture taken halfway through would have its contrast measured on blended colours.
        sheet->importButton()->finishAnimations(); // it eases into its enabled colours
        EXPECT_EQ(savedLowContrast(*sheet, QStringLiteral("notes-folder-sheet"), scheme, 540),
                  QStringList{});
        sheet->model().apply();
        ASSERT_TRUE(TestSupport::waitFor([&] { return shown.folderSheet() == nullptr; },
                                         TestSupport::patienceMs));
        EXPECT_TRUE(page->connected());
        // The applied selection is stored under these keys. Left in place, it would be found by
        // the next round's new service, and the access screen asserted at the top would not
        // appear.
        world.defaults->remove(NotesService::selectedFoldersKey);
        world.defaults->remove(MarkdownNotesProvider::foldersKey);
    }
}

// The folder sheet and the two questions about a draft take the keyboard when they open, keep
// Tab inside and name every place Tab stops at.
TEST_F(NotesViewTest, TheFolderSheetAndTheDraftQuestionsTakeTheKeyboardAndNameTheirStops)
{
    world.chooser.answer = world.root;
    NotesView& shown = show(ColorScheme::light, 1024);
    page->requestAccess();
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            return shown.folderSheet() && !world.service->isLoading() &&
                   world.service->folders().size() == 2;
        },
        TestSupport::patienceMs));
    shown.folderSheet()->model().toggle(world.root, true);
    settleView();
    QStringList faults = TestSupport::keyboardFaultsOfOpened(shown.folderSheet());
    EXPECT_TRUE(faults.isEmpty()) << "pastas: " << faults.join('\n').toStdString();
    shown.folderSheet()->model().apply();
    ASSERT_TRUE(TestSupport::waitFor([&] { return shown.folderSheet() == nullptr; },
                                     TestSupport::patienceMs));

    // Held by value, so the refresh inside the second question cannot change the entries used
    // here.
    const QList<NoteSnapshot> notes = world.service->notes();
    // Each entry pairs a name for the trace with the step that makes the screen ask. Opening
    // another note over a draft raises the first question; the second needs a conflict, so the
    // file is changed under the draft first. That change stays on disk, so an entry added after it
    // would open a different text.
    const std::pair<const char*, std::function<void()>> questions[] = {
        {"descartar rascunho", [&] { page->requestOpen(notes.at(1)); }},
        {"usar a versão do arquivo",
         [&] {
             writeNote(world.root, QStringLiteral("compras.md"),
                       "# Compras da semana\nleite\nfrutas\n", 1'700'001'000);
             finish(world.service->refresh());
             page->requestUseRemote();
         }},
    };
    for (const auto& [name, ask] : questions) {
        SCOPED_TRACE(name);
        page->requestOpen(notes.front());
        settleView();
        editor.typeBody(QStringLiteral("leite\npão integral\ncafé\nmanteiga"));
        // Keyboard focus belongs to the active window, so the view is made active before the
        // question opens over it.
        QApplication::setActiveWindow(&shown);
        ask();
        settleView();
        faults = TestSupport::keyboardFaultsOfOpened(shown.confirmation());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        // The check above does not end the test, so a question that never opened would leave a
        // null pointer here. Rejecting keeps the draft, which is then discarded so that the next
        // round can open its note unasked.
        if (shown.confirmation())
            shown.confirmation()->reject();
        settleView();
        editor.closeDiscardingDraft(std::nullopt);
        settleView();
    }
}

// One pass from the list to the saved file: open with Return, edit, try to leave, stay, save. Each
// step builds on the state the one before it left, so their order matters.
TEST_F(NotesViewTest, TheNotesAreReachableByKeyboardAndNamedForScreenReaders)
{
    connect();
    NotesView& shown = show(ColorScheme::light, 1024);
    QListView* list = shown.list()->listView();
    ASSERT_EQ(list->model()->rowCount(), 4);
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(list)->child(0);
    ASSERT_NE(first, nullptr);
    // The preview as the row draws it, without the note's line breaks.
    EXPECT_EQ(first->text(QAccessible::Name),
              QStringLiteral("Compras da semana, leite pão integral café, Notas"));

    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    settleView();
    ASSERT_TRUE(shown.editorPane()->isVisible());
    QLineEdit* title = shown.editorPane()->titleField();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name),
              QStringLiteral("Título da nota"));

    // Typing, then choosing another note asks before the draft goes.
    shown.editorPane()->bodyField()->setPlainText(QStringLiteral("leite\npão\nmanteiga"));
    EXPECT_EQ(shown.editorPane()->statusText(), QStringLiteral("Rascunho neste computador"));
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(TestSupport::waitFor([&] { return shown.confirmation() != nullptr; },
                                     TestSupport::patienceMs));
    EXPECT_EQ(shown.confirmation()->text(), QStringLiteral("Descartar este rascunho?"));
    shown.confirmation()->reject();
    settleView();
    EXPECT_EQ(editor.body(), QStringLiteral("leite\npão\nmanteiga"));
    EXPECT_FALSE(page->confirmsDiscard());

    // The save button saves through the service: the file holds the text.
    shown.editorPane()->saveButton()->click();
    // Both conditions are needed: a save that failed would also end with isSaving() false, while
    // hasChanges() tells whether the draft is still ahead of the file.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !editor.isSaving() && !editor.hasChanges(); },
                                     TestSupport::patienceMs));
    // The title goes back in as the "# " heading above the body, and the file ends with a newline
    // that the editor's text does not have.
    EXPECT_EQ(TestSupport::contentsOf(world.folder(QStringLiteral("compras.md"))),
              "# Compras da semana\nleite\npão\nmanteiga\n");
}

// The paint events a widget receives, each with its region.
class PaintRegions final : public QObject {
public:
    // Bounding rectangles: two changed lines far apart in one event would show up as one tall
    // rectangle.
    QList<QRect> painted;

protected:
    // Only looks on: the base class returns false, so the event still reaches the widget and it
    // paints as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(static_cast<QPaintEvent*>(event)->rect());
        return QObject::eventFilter(watched, event);
    }
};

// Each key typed or taken back in the open note redraws the lines it changed, as a plain text
// field does, not the whole body.
TEST_F(NotesViewTest, AKeyTypedInANoteRedrawsOnlyItsLine)
{
    connect();
    NotesView& shown = show(ColorScheme::light, 1024);
    page->requestOpen(world.service->notes().front());
    settleView();
    QPlainTextEdit* body = shown.editorPane()->bodyField();
    ASSERT_TRUE(body->isVisible());
    body->setFocus();
    body->moveCursor(QTextCursor::End);
    // The first key starts the draft, which redraws the screen once. It is typed before the filter
    // is installed, so the keys measured below are plain typing.
    QTest::keyClick(body, Qt::Key_X);
    settleView();
    PaintRegions regions;
    body->viewport()->installEventFilter(&regions);
    const int viewportHeight = body->viewport()->height();
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Backspace, Qt::Key_B}) {
        // Painting comes later through the event loop, so the list is cleared before the key and
        // waited on after it.
        regions.painted.clear();
        QTest::keyClick(body, key);
        ASSERT_TRUE(TestSupport::waitFor([&] { return !regions.painted.isEmpty(); },
                                         TestSupport::patienceMs));
        // The limit leaves room for a changed line but rules out a full redraw: in a viewport 600
        // pixels high, a rectangle of 199 passes and one of 200 fails.
        for (const QRect& rect : std::as_const(regions.painted))
            EXPECT_LT(rect.height(), viewportHeight / 3) << key;
    }
    body->viewport()->removeEventFilter(&regions);
    // The "a" was taken back and the "b" stayed after the first "x", so every key did reach the
    // note.
    EXPECT_TRUE(editor.body().endsWith(QStringLiteral("xb")));
}

// Keys typed in the open note's title reach the field and the draft; the screen is drawn again
// only when the draft starts to differ. The row shows the title the file holds, so the save
// alone changes it, and only it.
TEST_F(NotesViewTest, ATitleKeyTouchesOnlyTheEditorAndTheSaveRenamesItsRow)
{
    connect();
    NotesView& shown = show(ColorScheme::light, 1024);
    page->requestOpen(world.service->notes().front());
    settleView();
    QLineEdit* title = shown.editorPane()->titleField();
    ASSERT_TRUE(title->isVisible());
    QListView* list = shown.list()->listView();
    const auto rowTitles = [&] {
        QStringList titles;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            titles << list->model()->index(row, 0).data().toString();
        return titles;
    };
    const QStringList before = rowTitles();
    int redraws = 0;
    QObject::connect(page.get(), &NotesPageModel::changed, [&] { ++redraws; });
    int rowChanges = 0;
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged, [&] { ++rowChanges; });
    title->setFocus();
    // Puts the cursor at the end without selecting, so the keys add to the title instead of
    // replacing it.
    title->end(false);
    QTest::keyClicks(title, QStringLiteral(" e outras"));
    settleView();
    EXPECT_EQ(editor.title(), QStringLiteral("Compras da semana e outras"));
    EXPECT_EQ(title->text(), editor.title());
    EXPECT_EQ(title->cursorPosition(), title->text().size());
    // Nine keys were typed. The first makes the title differ from the file and announces the
    // change; the other eight find the draft already different.
    EXPECT_EQ(redraws, 1) << "once, as the draft began to differ";
    EXPECT_EQ(rowChanges, 0);
    EXPECT_EQ(rowTitles(), before);
    EXPECT_EQ(shown.editorPane()->statusText(), QStringLiteral("Rascunho neste computador"));

    shown.editorPane()->saveButton()->click();
    ASSERT_TRUE(TestSupport::waitFor([&] { return !editor.isSaving() && !editor.hasChanges(); },
                                     TestSupport::patienceMs));
    settleView();
    QStringList renamed = before;
    // One entry is swapped in place: the saved note was already the newest, so its row keeps its
    // position.
    renamed.replace(before.indexOf(QStringLiteral("Compras da semana")),
                    QStringLiteral("Compras da semana e outras"));
    EXPECT_EQ(rowTitles(), renamed);
}

// A search typed while the open note's row is the list's current one takes that row and most of
// its neighbours away; the list moves its selection from row to leaving row as they go, and a
// screen reader reads each row it is told about. Every row it asks for answers, and the list ends
// with the matches, the open note still open.
TEST_F(NotesViewTest, ASearchThatTakesTheOpenNoteAwayAnswersAScreenReaderOnTheWay)
{
    // Without a reader answering the list's events, the search would run but nobody would ask
    // about a row that is leaving.
    ASSERT_TRUE(TestSupport::readAsAScreenReaderInTheseCases());
    // Newer than the fixture's notes, one in three about feijoada.
    writeNotesOneInThreeAboutFeijoada(world.root, 1'700'010'000);
    connect();
    NotesView& shown = show(ColorScheme::light, 1024);
    QListView* list = shown.list()->listView();
    // Four notes come from the fixture and thirty are written here; one in three of the thirty
    // gives the ten matches expected at the end.
    ASSERT_EQ(list->model()->rowCount(), 34);
    // The fifth row, "Nota 25", newest first: neither it nor the rows around it match.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(4, 0));
    QTest::keyClick(list, Qt::Key_Return);
    settleView();
    ASSERT_EQ(shown.editorPane()->titleField()->text(), QStringLiteral("Nota 25"));

    // The count has to grow during the search; otherwise the case would pass without a single row
    // having been read.
    const qsizetype eventsBefore = TestSupport::screenReaderEventsRead();
    QLineEdit* search = shown.list()->searchField();
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("feijoada"));
    settleView();
    EXPECT_GT(TestSupport::screenReaderEventsRead(), eventsBefore);
    EXPECT_EQ(list->model()->rowCount(), 10);
    EXPECT_EQ(shown.editorPane()->titleField()->text(), QStringLiteral("Nota 25"));
}

// A note of 2.2 MB among those found: every key typed in the search field lands in it and in
// the search, a row opened between two keys included, and the big note's row names only the
// start of its text to a screen reader.
TEST_F(NotesViewTest, TheSearchKeepsEveryKeyWithALargeNoteAmongTheNotesFound)
{
    // Each turn adds a 49-byte line to the 17-byte heading until the size reaches the limit:
    // 44,898 lines, 2,200,019 bytes. Each added line holds "projeto", so the searched text occurs
    // all through the note.
    QByteArray large = "# Arquivo grande\n";
    while (large.size() < 2'200'000)
        large += "linha do arquivo exportado com o projeto inteiro\n";
    writeNote(world.root, QStringLiteral("grande.md"), large, 1'700'001'000);
    connect();
    NotesView& shown = show(ColorScheme::light, 1024);
    QLineEdit* search = shown.list()->searchField();
    QListView* list = shown.list()->listView();
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("proj"));
    ASSERT_EQ(list->model()->rowCount(), 2); // the large note and "Ideias para o projeto"
    const QString name =
        QAccessible::queryAccessibleInterface(list)->child(0)->text(QAccessible::Name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Arquivo grande, linha do arquivo")))
        << name.toStdString();
    EXPECT_LT(name.size(), 400);

    // Opens ideias, the older of the two matches, through the list's own signal. The keys that
    // follow must extend the search text: had it come back selected, "eto" would have replaced
    // "proj" instead of completing it.
    list->setCurrentIndex(list->model()->index(1, 0));
    emit list->activated(list->currentIndex());
    ASSERT_TRUE(shown.editorPane()->isVisible());
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("eto"));
    EXPECT_EQ(search->text(), QStringLiteral("projeto"));
    EXPECT_EQ(page->search(), QStringLiteral("projeto"));
    EXPECT_EQ(list->model()->rowCount(), 2);
    for (int key = 0; key < 3; ++key)
        QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(search->text(), QStringLiteral("proj"));
    EXPECT_EQ(page->search(), QStringLiteral("proj"));
}

} // namespace

namespace {

// With a note open, Tab runs from the header through the list to the editor and round again;
// Shift+Tab runs the same ring backwards, stop for stop.
TEST_F(NotesViewTest, ShiftTabRunsTheTabRingBackwards)
{
    connect();
    NotesView& shown = show(ColorScheme::light, 1024);
    page->requestOpen(world.service->notes().front());
    settleView();
    // Tab moves the focus within the active window, so the ring is not walked until activation is
    // confirmed.
    QApplication::setActiveWindow(&shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QAbstractButton* folders = buttonTitled(shown, QStringLiteral("Pastas"));
    ASSERT_NE(folders, nullptr);
    const QStringList ring = KeyboardOrder::tabRing(folders);
    EXPECT_EQ(ring.mid(0, 3), (QStringList{"Pastas", "Atualizar notas", "Nova nota"}));
    // Makes sure the walk got as far as the editor; two rings that both stopped short could still
    // compare as equal.
    EXPECT_TRUE(ring.contains(QStringLiteral("Conteúdo da nota")))
        << ring.join(" | ").toStdString();
    // Both walks begin at the same button. For stops A, B, C, D the backward walk gives A, D, C,
    // B, and reversing all but the first entry gives A, B, C, D again.
    QStringList back = KeyboardOrder::tabRing(folders, Qt::ShiftModifier);
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(back, ring) << ring.join(" | ").toStdString() << "\n"
                          << back.join(" | ").toStdString();
}

} // namespace

/*
 * Drives a NotesPageModel over a NotesService that lists Markdown files written under world.root,
 * and checks the rows, search, folder filter, draft confirmations and editor texts. One
 * NotesEditorSession is shared with the page, so a test can type into the editor directly and read
 * the effect through the model. Access comes first, through appear(), then a choice of folders,
 * through choose() or the folder sheet, because notes are listed only from chosen folders. When a
 * test changes a file afterwards, it finishes a refresh of the service before it reads the rows
 * again.
 */
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Screen/NoteEditorPresentation.h"
#include "Notes/Screen/NotesFolderSelectionModel.h"
#include "NotesFixture.h"
#include "TestWait.h"

using namespace NotesTesting;

namespace {

class NotesPageModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument decides the order of the rows, newest first: 500, 400 and 300 at the
        // end make "Compras" row 0, "vazia" row 1 and "Ata" row 2, and tests index notes by that.
        // The mixed CRLF and LF endings are on purpose too, since the preview must come out with
        // plain line feeds.
        writeNote(world.root, QStringLiteral("compras.md"), "# Compras\r\nleite\r\npão\n",
                  1'700'000'500);
        writeNote(world.root, QStringLiteral("vazia.md"), "", 1'700'000'400);
        writeNote(world.root, QStringLiteral("Trabalho/ata.md"), "# Ata\nreunião\n", 1'700'000'300);
    }

    // Builds the service and the page, then asks for access and waits until the request is over. A
    // test that needs another chooser answer, or more files at the first listing, must set them up
    // before this call. The returned reference lives as long as the fixture's page, which another
    // call would replace.
    NotesPageModel& appear()
    {
        world.makeService();
        page = std::make_unique<NotesPageModel>(*world.service, editor);
        page->appeared();
        EXPECT_TRUE(TestSupport::waitFor([&] { return !world.service->isRequestingAccess(); },
                                         TestSupport::patienceMs));
        // Appearing asks nothing; the user's "Escolher pasta de notas" opens the chooser.
        page->requestAccess();
        // The wait is for the end of the request, not for a grant: a cancelled dialog ends it as
        // well, which the first test relies on.
        EXPECT_TRUE(TestSupport::waitFor([&] { return !world.service->isRequestingAccess(); },
                                         TestSupport::patienceMs));
        return *page;
    }

    // The set replaces the whole choice instead of adding to it, so choosing only the root after
    // root and Trabalho drops Trabalho.
    void choose(const QSet<QString>& folders) { finish(world.service->selectFolders(folders)); }

    // Members are destroyed in reverse order: the page goes before the editor it was built with,
    // and the editor before the world whose timers it was given. Keep this order when adding
    // members.
    NotesWorld world;
    NotesEditorSession editor{std::nullopt, world.timers};
    std::unique_ptr<NotesPageModel> page;
};

TEST_F(NotesPageModelTest, AccessLeadsToTheFolderSheetThenToTheNotes)
{
    world.chooser.answer.reset(); // the user cancels the folder dialog
    NotesPageModel& model = appear();
    EXPECT_FALSE(model.connected());
    EXPECT_EQ(model.permissionContent().heading, QStringLiteral("Escolha a pasta das suas notas"));
    EXPECT_EQ(model.permissionContent().primaryButton, QStringLiteral("Escolher pasta de notas"));
    EXPECT_FALSE(model.showsFoldersAction());

    // The same page and service are asked again after the cancelled dialog, so a refusal must
    // leave nothing behind that blocks the second request.
    world.chooser.answer = world.root;
    model.requestAccess();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return model.showingFolders(); }, TestSupport::patienceMs));
    // Showing the folder sheet and the end of the loading are awaited separately, so the checks
    // below do not depend on which comes first.
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return !world.service->isLoading(); }, TestSupport::patienceMs));
    EXPECT_EQ(model.permissionContent().heading, QStringLiteral("Escolha suas pastas"));
    EXPECT_TRUE(model.permissionContent().primaryChoosesFolders);
    EXPECT_TRUE(model.showsFoldersAction());
    // Access is granted but no folder is chosen yet, so the page offers the folders action and
    // still no note actions.
    EXPECT_FALSE(model.showsNoteActions());

    // The sheet is a model of its own that shares only the service with the page; ticks stay in it
    // until apply().
    NotesFolderSelectionModel sheet(*world.service);
    EXPECT_EQ(sheet.menuLabel(), QStringLiteral("Selecionar pastas"));
    EXPECT_FALSE(sheet.canImport());
    sheet.toggle(world.root, true);
    EXPECT_EQ(sheet.menuLabel(), QStringLiteral("1 pasta selecionada"));
    sheet.toggle(world.folder(QStringLiteral("Trabalho")), true);
    EXPECT_EQ(sheet.menuLabel(), QStringLiteral("2 pastas selecionadas"));
    EXPECT_EQ(sheet.tickedListHeight(), 88);
    bool dismissed = false;
    // Connected before apply(), so that the signal cannot be missed however soon it comes.
    QObject::connect(&sheet, &NotesFolderSelectionModel::dismissRequested,
                     [&] { dismissed = true; });
    sheet.apply();
    ASSERT_TRUE(TestSupport::waitFor([&] { return dismissed; }, TestSupport::patienceMs));
    // Nothing was called on the page since the sheet was applied: it learns of the chosen folders
    // through the shared service.
    EXPECT_TRUE(model.connected());
    // The expected time is built from the world's clock with the current locale and time zone, so
    // the check holds on machines set up differently.
    EXPECT_EQ(model.statusText(),
              QStringLiteral("Atualizado neste computador às ") +
                  QLocale().toString(world.clock.now().toLocalTime().time(), QLocale::ShortFormat) +
                  u'.');
}

TEST_F(NotesPageModelTest, RowsFollowTheSearchAndTheFolderFilter)
{
    NotesPageModel& model = appear();
    choose({world.root, world.folder(QStringLiteral("Trabalho"))});
    const QList<NotesPageModel::NoteRow> rows = model.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].title, QStringLiteral("Compras"));
    // The heading became the title and is left out of the preview, and the carriage returns of the
    // file are gone.
    EXPECT_EQ(rows[0].preview(), QStringLiteral("leite\npão"));
    EXPECT_EQ(rows[0].folder, QStringLiteral("Notas"));
    // An empty file has no heading to take a title from, so its file name without ".md" is used.
    EXPECT_EQ(rows[1].title, QStringLiteral("vazia"));
    EXPECT_EQ(rows[2].folder, QStringLiteral("Notas · Trabalho"));

    model.setSearch(QStringLiteral("LEITE"));
    // Only the body of "Compras" holds the word, so a match does not need the title.
    EXPECT_EQ(model.rows().size(), 1);
    model.setSearch(QStringLiteral("REUNIÃO")); // case folded beyond ASCII, accents kept
    EXPECT_EQ(model.rows().size(), 1);
    model.setSearch(QStringLiteral("reuniao"));
    EXPECT_TRUE(model.rows().isEmpty());
    model.setSearch(QStringLiteral("PÃO"));
    EXPECT_EQ(model.rows().size(), 1);
    // A note saved meanwhile is searched as it is now.
    writeNote(world.root, QStringLiteral("compras.md"), "# Compras\r\nleite\r\nmel\n",
              1'700'000'600);
    finish(world.service->refresh());
    // The search is still "PÃO" and was not set again: the refresh alone must drop the note, whose
    // "pão" is now "mel".
    EXPECT_TRUE(model.rows().isEmpty());
    model.setSearch(QStringLiteral("MEL"));
    EXPECT_EQ(model.rows().size(), 1);
    // Spaces alone are not the same as no search: they give no rows here, while the empty string
    // set next lifts the search.
    model.setSearch(QStringLiteral("  "));
    EXPECT_TRUE(model.rows().isEmpty());
    model.setSearch(QString());
    model.setFolderFilter(world.folder(QStringLiteral("Trabalho")));
    EXPECT_EQ(model.rows().size(), 1);
    // Narrowing the choice to the root must also clear the filter on Trabalho; otherwise the page
    // would go on filtering by a folder that has no notes listed.
    choose({world.root}); // the filtered folder is no longer chosen
    EXPECT_EQ(model.folderFilter(), std::nullopt);
    EXPECT_EQ(model.folderName(QStringLiteral("/desconhecida")),
              QStringLiteral("Pasta selecionada"));
}

TEST_F(NotesPageModelTest, ADraftWithChangesIsDiscardedOnlyAfterTheConfirmation)
{
    NotesPageModel& model = appear();
    choose({world.root});
    // A copy of the list, so that notes[0] and notes[1] keep naming "Compras" and "vazia" through
    // the steps below.
    const QList<NoteSnapshot> notes = world.service->notes();
    model.requestOpen(notes[0]);
    ASSERT_TRUE(model.showsEditor());
    EXPECT_TRUE(model.rows()[0].isSelected);
    editor.typeBody(QStringLiteral("mudado"));

    model.requestOpen(notes[0]); // the open note: nothing
    EXPECT_FALSE(model.confirmsDiscard());
    // Another note is asked for while the draft has changes: the request is held back and the
    // confirmation shown instead.
    model.requestOpen(notes[1]);
    ASSERT_TRUE(model.confirmsDiscard());
    model.continueEditing();
    // Continuing drops the held request, so the editor still stands on the first note.
    EXPECT_EQ(editor.base()->id, notes[0].id);

    model.requestNew(world.root);
    ASSERT_TRUE(model.confirmsDiscard());
    // Discarding carries out the request that was waiting, here the new note: the editor is open
    // but has no base, because no file exists for it yet.
    model.discardDraft();
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(editor.base(), std::nullopt);
    EXPECT_EQ(NoteEditorPresentation::statusText(editor),
              QStringLiteral("Nova nota · ainda não criada"));
    EXPECT_EQ(NoteEditorPresentation::saveButtonTitle(editor), QStringLiteral("Criar nota"));
}

TEST_F(NotesPageModelTest, ADraftOfAFolderNoLongerChosenShowsItsWaysOut)
{
    NotesPageModel& model = appear();
    choose({world.root, world.folder(QStringLiteral("Trabalho"))});
    model.requestOpen(world.service->notes().back()); // "Ata", in Trabalho
    editor.typeBody(QStringLiteral("pendente"));
    // The draft's folder leaves the choice while the draft has unsaved text. The editor is hidden,
    // yet the session keeps the text, as the last check of this test shows.
    choose({world.root});
    EXPECT_FALSE(model.showsEditor());
    EXPECT_TRUE(model.showsUnavailableDraft());
    // The draft moves to a folder that is still chosen and becomes editable again with its body
    // unchanged.
    model.keepAsNewNoteIn(world.root);
    EXPECT_TRUE(model.showsEditor());
    EXPECT_EQ(editor.folderID(), world.root);
    EXPECT_EQ(editor.body(), QStringLiteral("pendente"));
}

TEST_F(NotesPageModelTest, TheEditorPaneNamesWhyANoteIsReadOnly)
{
    writeNote(world.root, QStringLiteral("rica.md"), "# Rica\n**negrito** e [link](x.md)\n",
              1'700'000'900);
    // The byte E3 followed by "o" is not valid UTF-8, which makes this note read-only. Its time,
    // 950 against 900 for "Rica", puts it at the front and "Rica" at index 1, where the test looks
    // for them.
    writeNote(world.root, QStringLiteral("latin1.md"), "# Latin-1\nS\xe3o Paulo\n", 1'700'000'950);
    NotesPageModel& model = appear();
    choose({world.root});
    EXPECT_EQ(model.rows().front().title, QStringLiteral("Latin-1"));
    // Opened on the session itself, without the page's request, since only the editor's
    // presentation is checked from here on.
    editor.open(world.service->notes().front());
    EXPECT_EQ(
        NoteEditorPresentation::readOnlyReason(editor),
        QStringLiteral("Este arquivo tem bytes que não são texto UTF-8. Para não perder esses "
                       "caracteres, o Orv-Velmo apenas mostra a nota; edite-a em um editor "
                       "que conheça a codificação dela."));
    EXPECT_FALSE(editor.canSave());
    // Formatting of its own never makes a note read-only.
    editor.closeDiscardingDraft(std::nullopt);
    editor.open(world.service->notes().at(1));
    EXPECT_EQ(editor.title(), QStringLiteral("Rica"));
    EXPECT_EQ(NoteEditorPresentation::readOnlyReason(editor), std::nullopt);
    // The body is typed as Markdown source, marks included; it is the file's text with one more
    // character.
    editor.typeBody(QStringLiteral("**negrito** e [link](x.md)!"));
    EXPECT_TRUE(editor.canSave());
}

// A key typed in the open note leaves the rows' sources alone, so the list is not rebuilt;
// what the rows show does change them.
TEST_F(NotesPageModelTest, OnlyWhatTheRowsShowChangesTheirSource)
{
    NotesPageModel& model = appear();
    choose({world.root});
    model.requestOpen(world.service->notes().front());
    // A value to compare with later ones: as long as two sources are equal, the rows need no
    // rebuilding.
    const NotesPageModel::RowsSource opened = model.rowsSource();
    EXPECT_EQ(opened.selectedID, world.service->notes().front().id);
    editor.typeBody(QStringLiteral("leite\npão\nmanteiga"));
    editor.typeTitle(QStringLiteral("Compras do mês"));
    // The typed title and body live only in the editor session until they are saved, and the rows
    // are drawn from the saved notes.
    EXPECT_EQ(model.rowsSource(), opened);

    model.setSearch(QStringLiteral("lei"));
    const NotesPageModel::RowsSource searched = model.rowsSource();
    EXPECT_NE(searched, opened);
    finish(editor.save(*world.service, false));
    // Saving changes the listed note itself, so the source differs although search and selection
    // stayed as they were.
    EXPECT_NE(model.rowsSource(), searched);
    EXPECT_EQ(model.rows().front().title, QStringLiteral("Compras do mês"));
}

} // namespace

namespace {

// Keeps the order of the rows, so comparing two results checks their order as well as their
// content.
QStringList rowTitles(const QList<NotesPageModel::NoteRow>& rows)
{
    QStringList titles;
    for (const NotesPageModel::NoteRow& row : rows)
        titles.append(row.title);
    return titles;
}

// Searches typed key by key and taken back, as a user does, find what a search typed whole finds
// on a screen just opened; a name a Mac synced decomposed is found by its title as typed, and a
// note written outside between two keys is found by the next one.
TEST_F(NotesPageModelTest, KeysTypedAndTakenBackFindWhatTheWholeSearchFinds)
{
    // Form D splits letters such as "ã" into a base letter and a combining mark, so this name
    // differs code unit by code unit from the same words typed composed. The file has no heading,
    // which makes the name its title.
    const QString decomposed =
        QStringLiteral("Anotação sem título").normalized(QString::NormalizationForm_D);
    writeNote(world.root, decomposed + QStringLiteral(".md"), "Texto de nome NFD sem heading.\n",
              1'700'000'200);
    writeNote(world.root, QStringLiteral("receita.md"), "# Pão de queijo\npolvilho\n",
              1'700'000'100);
    NotesPageModel& typed = appear();
    choose({world.root, world.folder(QStringLiteral("Trabalho"))});
    // The reference result: a page without earlier searches over the same service, so nothing it
    // finds can come from a previous key.
    const auto foundAfresh = [&](const QString& search) {
        NotesPageModel fresh(*world.service, editor);
        fresh.setSearch(search);
        return rowTitles(fresh.rows());
    };
    // The order matters. "pã", "pão", "pã" narrows and then widens again, "pol" after "p" takes
    // another branch, "" lifts the search, and the later entries jump to unrelated words or change
    // case. A result narrowed from the previous one must not be reused where the new search can
    // match more.
    const QStringList searches{"p",        "pã",
                               "pão",      "pã",
                               "p",        "pol",
                               "",         "anotação sem",
                               "anotação", "ANOTAÇÃO SEM TÍTULO",
                               "reuni",    "reunião",
                               "r"};
    for (const QString& search : searches) {
        SCOPED_TRACE(search.toStdString());
        typed.setSearch(search);
        EXPECT_EQ(rowTitles(typed.rows()), foundAfresh(search));
    }
    typed.setSearch(QStringLiteral("anotação sem"));
    // The loop compares two models only with each other; this pins the actual match. The row keeps
    // the title in its decomposed form though the search was composed.
    EXPECT_EQ(rowTitles(typed.rows()), QStringList{decomposed});

    typed.setSearch(QStringLiteral("polvilho"));
    ASSERT_EQ(rowTitles(typed.rows()), QStringList{QStringLiteral("Pão de queijo")});
    writeNote(world.root, QStringLiteral("ata.md"), "# Ata nova\npolvilho doce\n", 1'700'000'900);
    finish(world.service->refresh());
    // The new search extends the previous one, so looking only among the earlier matches would
    // miss "Ata nova", written in between. "Pão de queijo" drops out because its "polvilho" is
    // followed by a line end, not by " d".
    typed.setSearch(QStringLiteral("polvilho d"));
    EXPECT_EQ(rowTitles(typed.rows()), QStringList{QStringLiteral("Ata nova")});
    EXPECT_EQ(rowTitles(typed.rows()), foundAfresh(QStringLiteral("polvilho d")));
}

} // namespace

namespace {

// A row shows the text of its note's lines, not their Markdown marks, in its title and preview.
TEST_F(NotesPageModelTest, RowsShowTheTextOfTheMarkdownNotItsMarks)
{
    // One sample for each kind of mark: an entity, emphasis, bold, a link and code. The underscore
    // in config_padrao is text and must survive.
    writeNote(
        world.root, QStringLiteral("marcas.md"),
        "# Reunião &amp; *planejamento*\n**Pauta:** ver [o plano](plano.md) e `config_padrao`\n",
        1'700'000'900);
    NotesPageModel& model = appear();
    choose({world.root});
    const QList<NotesPageModel::NoteRow> rows = model.rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front().title, QStringLiteral("Reunião & planejamento"));
    EXPECT_EQ(rows.front().preview(), QStringLiteral("Pauta: ver o plano e config_padrao"));
}

// A long note's row previews its first characters, whatever room each takes in the file: the
// list holds each note's text as UTF-8 and reads only its start for the row.
TEST_F(NotesPageModelTest, ALongNotePreviewsItsFirstCharactersWhateverTheirBytes)
{
    const struct {
        const char* name;
        QString unit;
    } cases[] = {
        {"one byte", QStringLiteral("a")},         {"two bytes", QStringLiteral("çãoé")},
        {"three bytes", QStringLiteral("日本語")}, {"four bytes", QStringLiteral("😀")},
        {"mixed", QStringLiteral("a😀ç日")},
    };
    NotesPageModel& model = appear();
    choose({world.root});
    for (const auto& [name, unit] : cases) {
        SCOPED_TRACE(name);
        // size() counts UTF-16 units, so the body is about 2000 units in each case: "日本語" has 3
        // and repeats 666 times for 1998, "😀" has 2 and repeats 1000 times. That is well beyond
        // the 300 units a preview keeps, while the bytes in the file run from 2000 to 5994.
        const QString body = unit.repeated(2000 / unit.size());
        writeNote(world.root, QStringLiteral("longa.md"),
                  (QStringLiteral("# Longa\n") + body + u'\n').toUtf8(), 1'700'001'000);
        finish(world.service->refresh());
        const QList<NotesPageModel::NoteRow> rows = model.rows();
        ASSERT_FALSE(rows.isEmpty());
        ASSERT_EQ(rows.front().title, QStringLiteral("Longa"));
        // The limit is 300 UTF-16 units, not bytes or visible characters. If a pair sat at indexes
        // 299 and 300, the cut would leave half of it, so a trailing high surrogate is dropped and
        // the preview has 299 units.
        QString expected = body.left(300);
        if (expected.back().isHighSurrogate())
            expected.chop(1);
        EXPECT_EQ(rows.front().preview(), expected);
    }
}

} // namespace

// A folder of notes as other editors and sync tools leave it, edited through the notes screen's
// page model as a user edits it, then read back with plain file reads: only the bytes the user
// changed differ.
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Screen/NoteEditorPresentation.h"
#include "Notes/Screen/NotesPageModel.h"
#include "NotesFixture.h"
#include "TestWait.h"

#include <QDirIterator>

using namespace NotesTesting;

namespace {

// One file to lay down: its path relative to the chosen folder, as UTF-8, and its exact bytes.
struct FolderNote {
    const char* path;
    QByteArray bytes;
};

// The title key is a decoy: a note's title comes from its heading or file name, so Viagem must not
// show up as one.
const QByteArray frontMatter = "---\ntitle: Viagem\ntags: [viagem, lisboa]\n---\n";

// Every note here holds the word marcador exactly once and outside its heading, so that edit can
// change it in the body and the test can make the same change in the raw bytes.
QList<FolderNote> editableNotes()
{
    // Between them these carry what a careless rewrite would lose: CRLF endings, a missing final
    // line ending, a byte order mark, front matter, an indented code block, and underscores or
    // entities that look like markup.
    return {
        {"Simples.md", "# Simples\nprimeira linha\nmarcador\núltima\n"},
        {"Front matter.md", frontMatter + "# Lisboa\n\nDia 1\nmarcador\n"},
        {"Front matter sem título.md", frontMatter + "marcador\ne mais\n"},
        {"Lista.md", "# Compras\n\n- leite\n- marcador\n  - pão integral\n1. um\n"},
        {"Links.md", "# Links\n[site](https://exemplo.com/a_b) e <https://x.org/c_d>\nmarcador\n"},
        {"Imagem.md", "# Quadro\n![quadro](imagens/quadro.png)\nmarcador\n"},
        {"CRLF Windows.md", "# Windows\r\num\r\nmarcador\r\ntrês\r\n"},
        {"Sem final de linha.md", "# Sem fim\nmarcador"},
        {"Sem título.md", "joao_silva@exemplo.com, C#, 3 > 2\nmarcador\n"},
        {"Recuo de código.md", "# Código\n\n    int x = 1;\nmarcador\n"},
        {"Casos/Ideias 日本 🎉.md", "# Ideias 🎉\n&amp; — ✓\nmarcador\n"},
        {"Casos/Fundo/Mais fundo/Nível 3.md", "\xEF\xBB\xBF# Nível 3\nmarcador\n"},
    };
}

QList<FolderNote> readOnlyNotes()
{
    // \xe9 followed by a space, and \xe7 followed by \xe3, are not valid UTF-8 sequences. The
    // second file's 2'200'000 letters take it well past the 1 MB named in its reason.
    return {
        {"UTF8 inválido.md", "# Latin-1\nJos\xe9 da Concei\xe7\xe3o\nmarcador\n"},
        {"Arquivo grande.md", "# Arquivo grande\nmarcador\n" + QByteArray(2'200'000, 'x') + "\n"},
    };
}

// Gives each test the same folder on disk, already chosen and listed with all its subfolders, so
// that a test only opens notes through page, types through editor and compares files with before.
class MarkdownFolderEditingTest : public ::testing::Test {
protected:
    // The files are written and recorded in before ahead of the service being made, so that
    // anything the app itself writes from its first step on counts as a difference.
    void SetUp() override
    {
        for (const FolderNote& note : editableNotes() + readOnlyNotes())
            writeNote(world.root, QString::fromUtf8(note.path), note.bytes, 1'700'000'000);
        writeNote(world.root, QStringLiteral("imagens/quadro.png"), "\x89PNG\r\n\x1a\n");
        // Listed like any other note, but without a marker to edit, so it stays out of
        // editableNotes and is counted apart.
        writeNote(world.root, QStringLiteral("Vazio.md"), "");
        writeNote(world.root, QStringLiteral(".obsidian/app.json"), "{}");
        // Lies beside the chosen folder, not in it; the two links below, one to the file and one
        // to its folder, are the only ways to it from inside.
        writeNote(world.temp.path(), QStringLiteral("fora/segredo.md"), "# Segredo\nmarcador\n");
        QFile::link(world.temp.file(QStringLiteral("fora/segredo.md")),
                    world.folder(QStringLiteral("Link para fora.md")));
        QFile::link(world.temp.file(QStringLiteral("fora")),
                    world.folder(QStringLiteral("Pasta de fora")));
        ::chmod(QFile::encodeName(world.folder(QStringLiteral("Simples.md"))).constData(), 0664);
        before = everyFile();

        world.makeService();
        page = std::make_unique<NotesPageModel>(*world.service, editor);
        page->appeared();
        // The access request ends later, so the wait comes before the next step; an ASSERT that
        // fails here ends the set-up and the test body is not run.
        ASSERT_TRUE(TestSupport::waitFor([&] { return !world.service->isRequestingAccess(); },
                                         TestSupport::patienceMs));
        // The user's "Escolher pasta de notas": appearing asks nothing.
        page->requestAccess();
        ASSERT_TRUE(TestSupport::waitFor([&] { return !world.service->isRequestingAccess(); },
                                         TestSupport::patienceMs));
        // Selecting only the root would leave out the notes under Casos and its subfolders.
        QSet<QString> every;
        for (const NotesFolder& folder : world.service->folders())
            every.insert(folder.id);
        finish(world.service->selectFolders(every));
    }

    // Every file under the chosen folder and outside it, by path, with its bytes.
    QHash<QString, QByteArray> everyFile() const
    {
        QHash<QString, QByteArray> files;
        // Hidden brings in .obsidian and any dot-named temporary file a save might leave. Links
        // are left out and not followed, so the note outside is counted once, under its real path.
        QDirIterator walk(world.temp.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            files.insert(path, TestSupport::contentsOf(path));
        }
        return files;
    }

    // A note's id is its absolute path. A missing note is reported as a failure without stopping
    // the test, and the empty snapshot returned leaves the caller's own checks to fail next.
    NoteSnapshot listed(const char* path) const
    {
        const QString id = world.folder(QString::fromUtf8(path));
        for (const NoteSnapshot& note : world.service->notes())
            if (note.id == id)
                return note;
        ADD_FAILURE() << "not listed: " << path;
        return {};
    }

    // Opens the note through the page, types over its marker and saves as the button does.
    void edit(const char* path)
    {
        page->requestOpen(listed(path));
        // A failed ASSERT returns from this helper only; the caller's loop goes on to compare the
        // file's bytes.
        ASSERT_TRUE(page->showsEditor());
        ASSERT_EQ(NoteEditorPresentation::readOnlyReason(editor), std::nullopt);
        QString body = editor.body();
        ASSERT_TRUE(body.contains(QStringLiteral("marcador")));
        body.replace(QStringLiteral("marcador"), QStringLiteral("marcador editado"));
        editor.typeBody(body);
        finish(editor.save(*world.service, false));
        ASSERT_EQ(editor.errorMessage(), std::nullopt);
        ASSERT_FALSE(editor.hasChanges());
    }

    // Declared first because editor is built from its timers and page from its service; members
    // are destroyed in reverse order, so page goes first and world last.
    NotesWorld world;
    NotesEditorSession editor{std::nullopt, world.timers};
    std::unique_ptr<NotesPageModel> page;
    QHash<QString, QByteArray> before;
};

TEST_F(MarkdownFolderEditingTest, EditingEveryNoteChangesOnlyTheBytesTyped)
{
    QStringList titles;
    for (const NoteSnapshot& note : world.service->notes())
        titles.append(QFileInfo(note.id).fileName());
    // 12 editable notes, 2 read-only ones and the empty one make 15. The links, the hidden folder
    // and the note outside would each push the count up if they were listed.
    EXPECT_EQ(world.service->notes().size(), editableNotes().size() + readOnlyNotes().size() + 1)
        << titles.join(u',').toStdString();
    EXPECT_FALSE(titles.contains(QStringLiteral("Link para fora.md")));
    EXPECT_FALSE(titles.contains(QStringLiteral("segredo.md")));

    // The expected bytes get the same replacement as the typed text, made directly on the file's
    // old bytes, so a line ending or byte order mark changed on the way shows up as a difference.
    QHash<QString, QByteArray> expected = before;
    for (const FolderNote& note : editableNotes()) {
        SCOPED_TRACE(note.path);
        edit(note.path);
        const QString path = world.folder(QString::fromUtf8(note.path));
        expected[path].replace("marcador", "marcador editado");
        EXPECT_EQ(TestSupport::contentsOf(path), expected[path]);
        page->requestClose();
    }
    // Nothing else was touched: not the read-only notes, the image, the note outside, the
    // hidden folder; no temporary file was left.
    EXPECT_EQ(everyFile(), expected);
    // Group write was set in SetUp because a newly made file would usually lack it: a save that
    // swaps in a new file must carry the old mode over.
    EXPECT_EQ(TestSupport::permissionsOf(world.folder(QStringLiteral("Simples.md"))), 0664u);
}

TEST_F(MarkdownFolderEditingTest, OnlyTheFilesThatCannotBeHeldSafelyAreReadOnlyAndSayWhy)
{
    const std::pair<const char*, QString> reasons[] = {
        {"UTF8 inválido.md", QStringLiteral("Este arquivo tem bytes que não são texto UTF-8")},
        {"Arquivo grande.md", QStringLiteral("Esta nota passa de 1 MB de texto")},
    };
    for (const auto& [path, reason] : reasons) {
        SCOPED_TRACE(path);
        page->requestOpen(listed(path));
        const std::optional<QString> shown = NoteEditorPresentation::readOnlyReason(editor);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->startsWith(reason)) << shown->toStdString();
        // Text is typed on purpose: canSave must stay false even when there is something to save.
        editor.typeBody(QStringLiteral("trocado"));
        EXPECT_FALSE(editor.canSave());
        editor.closeDiscardingDraft(std::nullopt);
    }
    // The list must not carry a whole note in a row: the file of over 2 MB is listed too, and its
    // preview is held to 400 characters like the others.
    for (const NotesPageModel::NoteRow& row : page->rows())
        EXPECT_LE(row.preview().size(), 400) << row.title.toStdString();
    EXPECT_EQ(everyFile(), before);
}

// Enter at the end of a note whose file has no final line ending, and text typed into an empty
// file, as the autosave writes them: each reads back as typed, so neither the save nor the next
// poll takes the app's own write for another program's.
TEST_F(MarkdownFolderEditingTest, EnterAtTheEndOfAFileWithoutAFinalLineEndingSavesWithoutAConflict)
{
    editor.configureAutosave(*world.service, std::chrono::milliseconds(800));
    // The first body reads as marcador, and Enter makes it marcador plus one line ending. Reading
    // drops a final line ending, so the file needs two for the typed one to survive. The empty
    // file gets one, which reads back as no extra line.
    const std::pair<const char*, QByteArray> typed[] = {
        {"Sem final de linha.md", "# Sem fim\nmarcador\n\n"},
        {"Vazio.md", "primeira linha\n"},
    };
    for (const auto& [path, written] : typed) {
        SCOPED_TRACE(path);
        page->requestOpen(listed(path));
        const QString body = editor.body();
        editor.typeBody(body.isEmpty() ? QStringLiteral("primeira linha") : body + u'\n');
        ASSERT_TRUE(editor.hasPendingAutosave());
        // The 800 ms pass on the test's own timers; only the write that follows is really waited
        // for.
        world.timers.elapse(std::chrono::milliseconds(800));
        ASSERT_TRUE(TestSupport::waitFor([&] { return !editor.isSaving(); }));
        EXPECT_EQ(TestSupport::contentsOf(world.folder(QString::fromUtf8(path))), written);
        EXPECT_EQ(editor.errorMessage(), std::nullopt);
        EXPECT_FALSE(editor.hasChanges());
        // Stands for the next poll: had the editor kept a different text from the one on disk,
        // this is where it would show as a conflict.
        finish(world.service->refresh());
        EXPECT_EQ(editor.conflict(), std::nullopt);
        EXPECT_EQ(editor.errorMessage(), std::nullopt);
        page->requestClose();
    }
}

// A title typed for a note without a heading becomes its heading, under the front matter.
TEST_F(MarkdownFolderEditingTest, ATitleGivenToANoteWithoutHeadingGoesUnderItsFrontMatter)
{
    page->requestOpen(listed("Front matter sem título.md"));
    // Without a heading the file name is the title, not the front matter's title key; the body
    // starts after the closing dashes.
    EXPECT_EQ(editor.title(), QStringLiteral("Front matter sem título"));
    EXPECT_EQ(editor.body(), QStringLiteral("marcador\ne mais"));
    editor.typeTitle(QStringLiteral("Roteiro"));
    finish(editor.save(*world.service, false));
    ASSERT_EQ(editor.errorMessage(), std::nullopt);
    // The new heading brings a blank line after it, while the front matter and the final line
    // ending stay as they were.
    EXPECT_EQ(TestSupport::contentsOf(world.folder(QStringLiteral("Front matter sem título.md"))),
              frontMatter + "# Roteiro\n\nmarcador\ne mais\n");
}

} // namespace

/*
 * Drives the Markdown notes provider against real files in a temporary folder: listing, creating,
 * updating and noticing what other programs change. Most tests take the same path: writeNote lays
 * files down, listFolders makes the folders known, listNotes gives snapshots of the selected ones,
 * and update or create is then asked for a change. The folder listing has to come first, because
 * notes are given only for folders it found. finished turns a request into its result, and
 * refusals are checked both by their error kind and by the bytes left on disk. Locks, modes, links
 * and a FIFO are made with real system calls.
 */
#include "Notes/Markdown/MarkdownNotesStore.h"
#include "NotesFixture.h"
#include "Platform/Core/Result.h"

#include <QDir>
#include <QSignalSpy>
#include <QUuid>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace NotesTesting;

namespace {

// An empty set selects no folder: enough to list the folder tree, which is how the selectable ones
// are found, but not to read a note.
NotesScopePtr scopeOf(const QSet<QString>& folders)
{
    return std::make_shared<NotesAccessScope>(folders);
}

// Keeps the order of the listing, so a comparison with its result checks the sorting as well as
// the names.
QStringList pathsOf(const QList<NotesFolder>& folders)
{
    QStringList paths;
    for (const NotesFolder& folder : folders)
        paths.append(folder.displayName());
    return paths;
}

// On this thread only, root's power to read what mode bits forbid is put aside, so that a test
// run as root meets an unreadable folder as a user does. Nothing changes for another user.
class WithoutReadOverride {
public:
    // Uses raw system calls, which act on the calling thread alone. The present sets are read into
    // m_saved first, since the destructor puts back exactly those.
    WithoutReadOverride()
    {
        ::syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // Both capabilities have numbers below 32 and so lie in the first element. Only the
        // effective set is lowered: they stay in the permitted set, without which the destructor
        // could not raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &m_header, reduced);
    }
    ~WithoutReadOverride() { ::syscall(SYS_capset, &m_header, m_saved); }

private:
    // A pid of 0 means the calling thread. Version 3 of this interface spreads the capabilities
    // over two 32-bit elements, hence the arrays of two.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

class MarkdownNotesProviderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.provider.addRoot(world.root)); }

    // Called for its effect as often as for its result: until a folder has been listed here,
    // asking for its notes gives none. A failure is reported and gives an empty list.
    QList<NotesFolder> listFolders()
    {
        const auto folders = finished(world.provider.folders(scopeOf({})));
        EXPECT_TRUE(folders);
        return folders ? folders.value() : QList<NotesFolder>{};
    }

    // The folders are given by absolute path, and subfolders are not implied: each one wanted has
    // to be named in the set.
    QList<NoteSnapshot> listNotes(const QSet<QString>& folders)
    {
        const auto notes = finished(world.provider.notes(scopeOf(folders)));
        EXPECT_TRUE(notes) << (notes ? "" : notes.error().description().toStdString());
        return notes ? notes.value() : QList<NoteSnapshot>{};
    }

    NotesWorld world;
};

TEST_F(MarkdownNotesProviderTest, ListsTheFolderTreeWithoutLinksOrHiddenFolders)
{
    QDir().mkpath(world.folder(QStringLiteral("Trabalho/Projeto 10")));
    QDir().mkpath(world.folder(QStringLiteral("Trabalho/Projeto 9")));
    QDir().mkpath(world.folder(QStringLiteral(".obsidian")));
    QDir().mkpath(world.temp.file(QStringLiteral("fora")));
    QFile::link(world.temp.file(QStringLiteral("fora")), world.folder(QStringLiteral("Atalho")));
    // Projeto 9 comes before Projeto 10, so numbers are compared by value; plain text order would
    // turn them round. The link Atalho and the hidden folder are missing from the list.
    EXPECT_EQ(pathsOf(listFolders()),
              (QStringList{QStringLiteral("Notas"), QStringLiteral("Notas · Trabalho"),
                           QStringLiteral("Notas · Trabalho / Projeto 9"),
                           QStringLiteral("Notas · Trabalho / Projeto 10")}));
}

TEST_F(MarkdownNotesProviderTest, FoldersNestedSixtyFourLevelsFailTheListing)
{
    // Each pass adds one folder named n, so the deepest lies 64 levels under the root.
    QString deep = world.root;
    for (int level = 0; level < 64; ++level)
        deep += QStringLiteral("/n");
    QDir().mkpath(deep);
    const auto folders = finished(world.provider.folders(scopeOf({})));
    // The whole listing fails rather than giving a tree cut short, which would look like folders
    // having gone.
    ASSERT_FALSE(folders);
    EXPECT_TRUE(folders.error().is(NotesError::Kind::invalidResponse));
}

TEST_F(MarkdownNotesProviderTest, ReadsNotesOfTheSelectedFoldersOnly)
{
    writeNote(world.root, QStringLiteral("compras.md"), "# Compras\nleite\n", 1'700'000'000);
    writeNote(world.root, QStringLiteral("Trabalho/ata.md"), "# Ata\n- item\n");
    writeNote(world.root, QStringLiteral("leia-me.txt"), "não é nota");
    listFolders();
    const QList<NoteSnapshot> notes = listNotes({world.root});
    // One note of three files: the one in Trabalho is in a folder that was listed but not
    // selected, and the .txt file is not a note.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].id, world.folder(QStringLiteral("compras.md")));
    EXPECT_EQ(notes[0].title, QStringLiteral("Compras"));
    // The plain text is the title, a line ending and the body, without the heading mark or the
    // final line ending.
    EXPECT_EQ(notes[0].plainText.toString(), QStringLiteral("Compras\nleite"));
    EXPECT_EQ(notes[0].modifiedAt, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    EXPECT_EQ(notes[0].readOnlyReason(), std::nullopt);
    // A folder the folder listing did not find is left out, nothing of it read.
    const auto unlisted = finished(world.provider.notes(scopeOf({world.folder("Outra")})));
    // An unknown folder is not an error: the request succeeds with no notes.
    ASSERT_TRUE(unlisted);
    EXPECT_TRUE(unlisted->isEmpty());
}

// An id from outside never reaches a file beyond the chosen folder.
TEST_F(MarkdownNotesProviderTest, RefusesIdsThatLeaveTheChosenFolder)
{
    writeNote(world.temp.path(), QStringLiteral("segredo.md"), "# Segredo\nx\n");
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nx\n");
    QFile::link(world.temp.file(QStringLiteral("segredo.md")),
                world.folder(QStringLiteral("atalho.md")));
    listFolders();
    const QList<NoteSnapshot> listed = listNotes({world.root});
    ASSERT_EQ(listed.size(), 1);
    // Four ways out of the listed ids: a climb out of the folder, a link inside it, a path wholly
    // outside, and a path that climbs but ends at a listed note. The last is refused too, so an id
    // has to match as written and not by where it leads.
    const QString outsideIDs[] = {
        world.root + QStringLiteral("/../segredo.md"),
        world.folder(QStringLiteral("atalho.md")),
        world.temp.file(QStringLiteral("segredo.md")),
        world.root + QStringLiteral("/sub/../nota.md"),
    };
    for (const QString& id : outsideIDs) {
        SCOPED_TRACE(id.toStdString());
        // Only the id differs from a snapshot that was really listed, so nothing else can be the
        // cause of the refusal.
        NoteSnapshot forged = listed[0];
        forged.id = id;
        const auto written = finished(world.provider.update(
            forged, QStringLiteral("Nota"), QStringLiteral("trocado"), scopeOf({world.root})));
        ASSERT_FALSE(written);
        EXPECT_TRUE(written.error().is(NotesError::Kind::missingNote));
    }
    EXPECT_EQ(TestSupport::contentsOf(world.temp.file(QStringLiteral("segredo.md"))),
              "# Segredo\nx\n");
}

TEST_F(MarkdownNotesProviderTest, RewritesOnlyTheVersionTheEditStartedFrom)
{
    // The old modification time makes sure that the save, made now, leaves a clearly different
    // one.
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nantes\n", 1'700'000'000);
    ::chmod(QFile::encodeName(world.folder(QStringLiteral("nota.md"))).constData(), 0640);
    listFolders();
    const NoteSnapshot base = listNotes({world.root}).front();
    const auto saved = finished(world.provider.update(
        base, QStringLiteral("Nota"), QStringLiteral("depois *sim*"), scopeOf({world.root})));
    ASSERT_TRUE(saved);
    // The asterisks are written as typed, without escapes, and the heading is kept.
    EXPECT_EQ(TestSupport::contentsOf(base.id), "# Nota\ndepois *sim*\n");
    // The note keeps its own mode; the temporary file's is never seen.
    EXPECT_EQ(TestSupport::permissionsOf(base.id), 0640u);

    // The base is now outdated: the file holds what was saved.
    const auto stale = finished(world.provider.update(
        base, QStringLiteral("Nota"), QStringLiteral("outra"), scopeOf({world.root})));
    ASSERT_FALSE(stale);
    // The same base is used twice on purpose. The error carries the note as it is now on disk,
    // equal to the snapshot the first save returned, so the caller can show it without another
    // listing.
    ASSERT_TRUE(stale.error().is(NotesError::Kind::conflict));
    EXPECT_EQ(*stale.error().conflictingNote(), saved.value());
}

TEST_F(MarkdownNotesProviderTest, DetectsAnOutsideWriteDuringTheSave)
{
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nantes\n", 1'700'000'000);
    listFolders();
    const NoteSnapshot base = listNotes({world.root}).front();
    // The hook runs inside the save, before the new text takes the note's place, and writes there
    // as another editor would, with a date 100 seconds later than the one the base was read with.
    world.provider.storeForTests().setBeforeReplace([](const QString& path) {
        writeNote(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(),
                  "# Nota\ndo outro editor\n", 1'700'000'100);
    });
    const auto saved = finished(world.provider.update(
        base, QStringLiteral("Nota"), QStringLiteral("nosso"), scopeOf({world.root})));
    ASSERT_FALSE(saved);
    ASSERT_TRUE(saved.error().is(NotesError::Kind::conflict));
    // The conflict holds the other editor's text, read after its write, and not the base the save
    // started from.
    EXPECT_EQ(saved.error().conflictingNote()->plainText.toString(),
              QStringLiteral("Nota\ndo outro editor"));
    EXPECT_EQ(TestSupport::contentsOf(base.id), "# Nota\ndo outro editor\n");
    // Hidden files are counted too, so a single entry means the refused save left no temporary
    // file behind.
    EXPECT_EQ(QDir(world.root).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(MarkdownNotesProviderTest, CreatesANewFileAndNeverReplacesOne)
{
    writeNote(world.root, QStringLiteral("Compras.md"), "# Compras\nantigo\n");
    listFolders();
    const auto created = finished(world.provider.create(
        world.root, QStringLiteral(" Compras "), QStringLiteral("a & b\n"), scopeOf({world.root})));
    ASSERT_TRUE(created);
    // The name Compras.md is taken, so a number is added. The title stays Compras, without its
    // outer spaces, and only the file name carries the 2.
    EXPECT_EQ(created->id, world.folder(QStringLiteral("Compras 2.md")));
    EXPECT_EQ(created->title, QStringLiteral("Compras"));
    // The line ending typed at the end of the body is kept, as the file has a final one of its own
    // after it.
    EXPECT_EQ(created->plainText.toString(), QStringLiteral("Compras\na & b\n"));
    EXPECT_EQ(TestSupport::contentsOf(world.folder(QStringLiteral("Compras.md"))),
              "# Compras\nantigo\n");
    // A title made only of spaces is refused, although the body has text.
    const auto refused = finished(world.provider.create(
        world.root, QStringLiteral("   "), QStringLiteral("x"), scopeOf({world.root})));
    ASSERT_FALSE(refused);
}

TEST_F(MarkdownNotesProviderTest, WithoutSystemAccessNothingIsReached)
{
    MarkdownNotesProvider isolated{{false, *world.defaults, world.clock, &world.chooser, {}}};
    // Even when the call may ask the user, the answer is unavailable, and the count below shows
    // that the folder chooser was not opened.
    EXPECT_EQ(finished(isolated.authorization(true)).value(), NotesAuthorization::unavailable);
    const auto folders = finished(isolated.folders(scopeOf({})));
    ASSERT_FALSE(folders);
    EXPECT_TRUE(folders.error().is(NotesError::Kind::unavailable));
    EXPECT_EQ(world.chooser.asked, 0);
}

TEST_F(MarkdownNotesProviderTest, NewNotesTakeTheUmasksModeAndASaneNameFromAnyTitle)
{
    listFolders();
    // A new file asks for at most 0666, and this mask leaves 0640 of it. The mask belongs to the
    // whole process, so the old one is put back after the loop.
    const mode_t before = ::umask(027);
    // Characters that file systems refuse are dropped or become spaces, and a colon becomes a
    // dash. con and LPT1 are device names on Windows, with or without an extension, and get a
    // prefix. The order matters: four titles come down to Plano semana, so the later ones take 2,
    // 3 and 4. A title with nothing usable left becomes Nota.
    const std::pair<QString, QString> titles[] = {
        {QStringLiteral("../Plano 2027/Q1: metas"), QStringLiteral("Plano 2027 Q1 - metas.md")},
        {QStringLiteral("Nova ideia: plano 2026"), QStringLiteral("Nova ideia - plano 2026.md")},
        {QStringLiteral("<Pergunta>? \"sim\" | *não*"), QStringLiteral("Pergunta sim não.md")},
        {QStringLiteral("Fim com ponto..."), QStringLiteral("Fim com ponto.md")},
        {QStringLiteral("con"), QStringLiteral("Nota con.md")},
        {QStringLiteral("LPT1.txt"), QStringLiteral("Nota LPT1.txt.md")},
        {QStringLiteral("Plano\u2028semana"), QStringLiteral("Plano semana.md")},
        {QStringLiteral("Plano\fsemana"), QStringLiteral("Plano semana 2.md")},
        {QStringLiteral("Plano\vsemana"), QStringLiteral("Plano semana 3.md")},
        {QStringLiteral("Plano\u0085semana"), QStringLiteral("Plano semana 4.md")},
        {QStringLiteral("..."), QStringLiteral("Nota.md")},
    };
    for (const auto& [title, fileName] : titles) {
        SCOPED_TRACE(title.toStdString());
        const auto created = finished(world.provider.create(
            world.root, title, QStringLiteral("corpo"), scopeOf({world.root})));
        ASSERT_TRUE(created) << created.error().description().toStdString();
        EXPECT_EQ(created->id, world.folder(fileName));
        // A title with odd characters must still give a note that can be edited, both as returned
        // here and as listed again below.
        EXPECT_EQ(created->readOnlyReason(), std::nullopt);
        EXPECT_EQ(TestSupport::permissionsOf(created->id), 0640u);
    }
    ::umask(before);
    for (const NoteSnapshot& note : listNotes({world.root}))
        EXPECT_EQ(note.readOnlyReason(), std::nullopt) << note.id.toStdString();
}

// A listed note replaced by a FIFO must not hold the worker: every later request waits on it.
TEST_F(MarkdownNotesProviderTest, ANoteSwappedForAFifoIsRefusedWithoutWaiting)
{
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nantes\n");
    listFolders();
    const NoteSnapshot base = listNotes({world.root}).front();
    QFile::remove(base.id);
    // Opening a FIFO to read waits until some program opens it to write, and none does here, so a
    // plain open would not return.
    ASSERT_EQ(::mkfifo(QFile::encodeName(base.id).constData(), 0644), 0);
    const auto written = finished(world.provider.update(
        base, QStringLiteral("Nota"), QStringLiteral("x"), scopeOf({world.root})));
    ASSERT_FALSE(written);
    // Something that is no regular file counts as a missing note, even under the id that was
    // listed.
    EXPECT_TRUE(written.error().is(NotesError::Kind::missingNote));
    EXPECT_TRUE(listNotes({world.root}).isEmpty());
}

TEST_F(MarkdownNotesProviderTest, TemporaryFilesAKilledSaveLeftAreRemovedAtTheFirstListing)
{
    // The name a save gives its temporary file: a fixed prefix, a UUID without braces and .tmp.
    const QString leftover =
        QStringLiteral(".orv-note-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tmp";
    writeNote(world.root, leftover, "# Nota\nmeia cópia");
    writeNote(world.root, QStringLiteral("Sub/") + leftover, "");
    // Has the same prefix and ending but no UUID between them, so it is taken for the user's file
    // and stays; the one below has the ending only.
    writeNote(world.root, QStringLiteral(".orv-note-do-usuario.tmp"), "fica");
    writeNote(world.root, QStringLiteral("rascunho.tmp"), "fica");
    listFolders();
    // Sub is selected as well, since a leftover is expected to go from subfolders and not just
    // from the root.
    listNotes({world.root, world.folder(QStringLiteral("Sub"))});
    EXPECT_FALSE(QFile::exists(world.folder(leftover)));
    EXPECT_FALSE(QFile::exists(world.folder(QStringLiteral("Sub/") + leftover)));
    EXPECT_TRUE(QFile::exists(world.folder(QStringLiteral(".orv-note-do-usuario.tmp"))));
    EXPECT_TRUE(QFile::exists(world.folder(QStringLiteral("rascunho.tmp"))));
}

TEST_F(MarkdownNotesProviderTest, ANoteNamedOutsideUtf8IsNamedAsLeftOut)
{
    writeNote(world.root, QStringLiteral("boa.md"), "# Boa\nx\n");
    // \xe1 followed by a letter is not valid UTF-8, so a QString can't hold this name unchanged.
    // The path is put together as bytes and the file made with open.
    const QByteArray latin1Name = QFile::encodeName(world.root) + "/Nome inv\xe1lido.md";
    const int fd = ::open(latin1Name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    listFolders();
    EXPECT_EQ(listNotes({world.root}).size(), 1);
    const std::optional<QString> notice = world.provider.listingNotice();
    ASSERT_TRUE(notice);
    // Only the part before the bad byte is compared, as that byte has no faithful form in the
    // notice.
    EXPECT_TRUE(notice->contains(QStringLiteral("Nome inv"))) << notice->toStdString();
    EXPECT_TRUE(notice->contains(QStringLiteral("não está em UTF-8"))) << notice->toStdString();
}

// name is the file's name without .md, and bytes the content that has to survive the refused save.
// reasonStart is only the start of the message, so its ending may change freely.
struct HeldBackCase {
    const char* name;
    QByteArray bytes;
    const char* reasonStart;
};

// Only what the program cannot hold safely is read-only, and it says why; nothing is written.
TEST_F(MarkdownNotesProviderTest, NotesThatCannotBeHeldSafelyAreReadOnlyWithTheTrueReason)
{
    const HeldBackCase cases[] = {
        {"latin1", QByteArray("# Latin-1\nJos\xe9 e Concei\xe7\xe3o\n"),
         "Este arquivo tem bytes que não são texto UTF-8"},
        {"grande", "# Grande\n" + QByteArray(2'200'000, 'a') + "\n",
         "Esta nota passa de 1 MB de texto"},
    };
    for (const HeldBackCase& c : cases)
        writeNote(world.root, QString::fromLatin1(c.name) + QStringLiteral(".md"), c.bytes);
    listFolders();
    const QList<NoteSnapshot> notes = listNotes({world.root});
    for (const HeldBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up by name, so the test doesn't depend on the order of the listing.
        const auto note = std::find_if(notes.cbegin(), notes.cend(), [&](const auto& n) {
            return n.id.endsWith(QString::fromLatin1(c.name) + QStringLiteral(".md"));
        });
        ASSERT_NE(note, notes.cend());
        ASSERT_TRUE(note->readOnlyReason());
        EXPECT_TRUE(note->readOnlyReason()->startsWith(QString::fromUtf8(c.reasonStart)))
            << note->readOnlyReason()->toStdString();
        // The provider has to refuse by itself: a caller that ignores readOnlyReason must not get
        // a write through.
        const auto written = finished(world.provider.update(
            *note, note->title, QStringLiteral("trocado"), scopeOf({world.root})));
        ASSERT_FALSE(written);
        EXPECT_TRUE(written.error().is(NotesError::Kind::readOnly));
        EXPECT_EQ(TestSupport::contentsOf(note->id), c.bytes);
    }
}

TEST_F(MarkdownNotesProviderTest, AnotherProgramsLockHoldsTheSaveBackUntilItEnds)
{
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nantes\n");
    listFolders();
    const NoteSnapshot base = listNotes({world.root}).front();
    // A flock lock belongs to the opened file and not to the process, so this second opening
    // stands in the way of the save as another program's would.
    const int other = ::open(QFile::encodeName(base.id).constData(), O_RDONLY);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const auto held = finished(world.provider.update(
        base, QStringLiteral("Nota"), QStringLiteral("depois"), scopeOf({world.root})));
    ASSERT_FALSE(held);
    // The request comes back with its own kind of error instead of waiting for the lock, and the
    // file still holds the old text.
    EXPECT_TRUE(held.error().is(NotesError::Kind::heldByAnotherProgram));
    EXPECT_TRUE(held.error().description().startsWith(QStringLiteral("Outro programa")));
    EXPECT_EQ(TestSupport::contentsOf(base.id), "# Nota\nantes\n");
    ::close(other);
    // Closing the descriptor released the lock. The same base is still good, because the refused
    // save wrote nothing.
    EXPECT_TRUE(finished(world.provider.update(base, QStringLiteral("Nota"),
                                               QStringLiteral("depois"), scopeOf({world.root}))));
    EXPECT_EQ(TestSupport::contentsOf(base.id), "# Nota\ndepois\n");
}

// The store alone, on this thread: the folder and file it may not read are left out and named,
// and every other note is listed.
TEST_F(MarkdownNotesProviderTest, AnUnreadableFolderOrFileLeavesOutOnlyItself)
{
    writeNote(world.root, QStringLiteral("Nota.md"), "# Nota\nx\n");
    writeNote(world.root, QStringLiteral("Fechada/dentro.md"), "# Dentro\nx\n");
    writeNote(world.root, QStringLiteral("Aberta/trancada.md"), "# Trancada\nx\n");
    writeNote(world.root, QStringLiteral("Aberta/livre.md"), "# Livre\nx\n");
    ::chmod(QFile::encodeName(world.folder(QStringLiteral("Fechada"))).constData(), 0);
    ::chmod(QFile::encodeName(world.folder(QStringLiteral("Aberta/trancada.md"))).constData(), 0);
    // A store of its own, called directly: the lowered capabilities hold for this thread only and
    // would not reach a provider's worker.
    MarkdownNotesStore store(world.clock);
    {
        // Lives until the end of the block, so both listings run without root's override and the
        // chmod after it runs with it again.
        const WithoutReadOverride asAUser;
        const auto folders = store.folders({world.root}, NotesAccessScope({}));
        ASSERT_TRUE(folders) << folders.error().description().toStdString();
        // The closed folder is left out while its neighbour Aberta is listed, and the listing as a
        // whole succeeds.
        EXPECT_EQ(pathsOf(folders.value()),
                  (QStringList{QStringLiteral("Notas"), QStringLiteral("Notas · Aberta")}));
        const auto notes =
            store.notes(NotesAccessScope({world.root, world.folder(QStringLiteral("Aberta"))}));
        ASSERT_TRUE(notes) << notes.error().description().toStdString();
        QStringList titles;
        for (const NoteSnapshot& note : notes.value())
            titles.append(note.title);
        // Sorted because only which notes are there matters here, not their order.
        titles.sort();
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Livre"), QStringLiteral("Nota")}));
    }
    ::chmod(QFile::encodeName(world.folder(QStringLiteral("Fechada"))).constData(), 0755);
    // The notice covers both listings: the folder was met in the first and the file in the second,
    // and each is named by its path from the root with the reason.
    const std::optional<QString> notice = store.listingNotice();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(
        notice->contains(QStringLiteral("a pasta “Notas / Fechada” (sem permissão de leitura)")))
        << notice->toStdString();
    EXPECT_TRUE(notice->contains(
        QStringLiteral("o arquivo “Notas / Aberta / trancada.md” (sem permissão de leitura)")))
        << notice->toStdString();
}

} // namespace

// A poll of an unchanged folder reads no note again and hands back the same list, so that the
// interface thread can tell at once; a write shows though it sets the modification time back,
// and so does one within the same second as the last read.
TEST_F(MarkdownNotesProviderTest, AnUnchangedFolderIsListedWithoutReadingItsNotesAgain)
{
    writeNote(world.root, QStringLiteral("a.md"), "# A\num\n", 1'700'000'000);
    writeNote(world.root, QStringLiteral("b.md"), "# B\ndois\n", 1'700'000'000);
    listFolders();
    // The files were written a while before this listing.
    world.clock.set(QDateTime::currentDateTimeUtc().addSecs(60));
    // The base for the comparisons below, read while the clock stands 60 seconds past the writes,
    // so the notes count as settled and may be kept.
    const QList<NoteSnapshot> first = listNotes({world.root});
    ASSERT_EQ(first.size(), 2);
    // isSharedWith is true only when both lists use the same data block; an equal list built anew
    // would fail.
    EXPECT_TRUE(listNotes({world.root}).isSharedWith(first));

    // An editor's save through a new file renamed over the note, of the same size and date.
    writeNote(world.root, QStringLiteral(".a.md.swp"), "# A\nUM\n", 1'700'000'000);
    // QFile::rename does not replace an existing file, so the old note is removed first. The text
    // um became UM, so size and modification time are the same as before and neither can show the
    // change.
    ASSERT_TRUE(QFile::remove(world.folder(QStringLiteral("a.md"))));
    ASSERT_TRUE(QFile::rename(world.folder(QStringLiteral(".a.md.swp")),
                              world.folder(QStringLiteral("a.md"))));
    const QList<NoteSnapshot> replaced = listNotes({world.root});
    ASSERT_EQ(replaced.size(), 2);
    // Sharing must end as soon as one note differs, or the interface would take the list for
    // unchanged.
    EXPECT_FALSE(replaced.isSharedWith(first));
    EXPECT_EQ(replaced.front().plainText.toString(), QStringLiteral("A\nUM"));
    // Written in place, the date set back.
    writeNote(world.root, QStringLiteral("a.md"), "# A\num e mais\n", 1'700'000'000);
    EXPECT_EQ(listNotes({world.root}).front().plainText.toString(), QStringLiteral("A\num e mais"));

    // Read within the second the file was written: read again until its status is older.
    world.clock.set(QDateTime::currentDateTimeUtc());
    writeNote(world.root, QStringLiteral("b.md"), "# B\nDOIS\n", 1'700'000'000);
    // DOIS here and doiS below have the same length and the same date set back, and both writes
    // can fall in one second, so file times can't tell them apart. back is b.md, which comes after
    // a.md in the list.
    EXPECT_EQ(listNotes({world.root}).back().plainText.toString(), QStringLiteral("B\nDOIS"));
    writeNote(world.root, QStringLiteral("b.md"), "# B\ndoiS\n", 1'700'000'000);
    EXPECT_EQ(listNotes({world.root}).back().plainText.toString(), QStringLiteral("B\ndoiS"));
}

namespace {

// Other programs' changes to the listed folders are told, with one watch per folder whatever the
// number of notes: a note written in place, one replaced by a rename, a new note in a subfolder,
// one removed, its mode changed, a folder renamed away and back.
TEST_F(MarkdownNotesProviderTest, OutsideChangesInTheListedFoldersAreToldWithOneWatchEach)
{
    for (int i = 0; i < 200; ++i)
        writeNote(world.root, QStringLiteral("Nota %1.md").arg(i), "# Nota\nx\n");
    writeNote(world.root, QStringLiteral("Sub/ata.md"), "# Ata\n");
    const QString sub = world.folder(QStringLiteral("Sub"));
    listFolders();
    // 200 notes in the root and one in Sub, yet the next check expects two watches, one for each
    // listed folder.
    ASSERT_EQ(listNotes({world.root, sub}).size(), 201);
    EXPECT_EQ(world.provider.watchedFolders(), (QSet<QString>{world.root, sub}));

    QSignalSpy told(&world.provider, &NotesProviding::changedOutside);
    const auto path = [&](const char* relative) {
        return world.folder(QString::fromUtf8(relative));
    };
    // Run in this order, each on the folder as the last one left it. The rename of Sub comes at
    // the end because it takes away the folder an earlier change writes to.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"written in place",
         [&] {
             QFile note(path("Nota 3.md"));
             ASSERT_TRUE(note.open(QIODevice::Append));
             note.write("mais\n");
         }},
        {"replaced by a rename",
         [&] {
             writeNote(world.root, QStringLiteral(".Nota 4.md.swp"), "# Outra\n");
             ASSERT_TRUE(QFile::remove(path("Nota 4.md")));
             ASSERT_TRUE(QFile::rename(path(".Nota 4.md.swp"), path("Nota 4.md")));
         }},
        {"new in a subfolder", [&] { writeNote(sub, QStringLiteral("nova.md"), "# Nova\n"); }},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path("Nota 5.md"))); }},
        {"mode changed",
         [&] { ASSERT_TRUE(QFile::setPermissions(path("Nota 6.md"), QFile::ReadOwner)); }},
        {"a folder renamed away", [&] { ASSERT_TRUE(QDir().rename(sub, path("Sub2"))); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Emptied before the change, so that a signal already counted for an earlier one does not
        // pass for this one. One signal is enough, for a single change may cause several.
        told.clear();
        change();
        EXPECT_TRUE(TestSupport::waitFor([&] { return !told.isEmpty(); }));
    }
    // Back under its name, the folder is watched again from the next listing.
    ASSERT_TRUE(QDir().rename(path("Sub2"), sub));
    // Renaming the folder back is not enough: this listing is what sets its watch again, and the
    // write after it shows that the watch works.
    listNotes({world.root, sub});
    EXPECT_EQ(world.provider.watchedFolders(), (QSet<QString>{world.root, sub}));
    told.clear();
    writeNote(sub, QStringLiteral("depois.md"), "# Depois\n");
    EXPECT_TRUE(TestSupport::waitFor([&] { return !told.isEmpty(); }));
}

} // namespace

namespace {

// Listings that follow each other without a change give the same notes without the disk being
// read again; a note written just before a listing, with no event loop between, is in it.
TEST_F(MarkdownNotesProviderTest, ANoteWrittenJustBeforeAListingIsInItWhileQuietListingsAreSkipped)
{
    writeNote(world.root, QStringLiteral("a.md"), "# A\n");
    listFolders();
    const QList<NoteSnapshot> first = listNotes({world.root});
    // Sharing is compared with this second listing and not with the first, so the test asks for a
    // skipped read only once a listing has followed another without a change.
    const QList<NoteSnapshot> watchedSince = listNotes({world.root});
    EXPECT_TRUE(listNotes({world.root}).isSharedWith(watchedSince));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QString name = QStringLiteral("nova %1.md").arg(i);
        writeNote(world.root, name, "# Nova\n");
        // Requested right after the write, before the event loop can deliver any notice of it. The
        // provider must find out about the change by itself and not give back the list it kept.
        const auto listed = world.provider.notes(scopeOf({world.root}));
        const QList<NoteSnapshot> notes = finished(listed).value();
        // The first listing had one note, so the passes expect 2, 3 and so on up to 7.
        EXPECT_EQ(notes.size(), first.size() + i + 1);
        EXPECT_TRUE(std::any_of(notes.cbegin(), notes.cend(), [&](const NoteSnapshot& note) {
            return note.id == world.folder(name);
        }));
    }
    // The folder tree likewise: a folder made just before the listing is in it.
    listFolders();
    // The second quiet listing gives the provider a tree it could hand back unread; the folder
    // made next has to show all the same.
    listFolders();
    ASSERT_TRUE(QDir().mkpath(world.folder(QStringLiteral("Nova pasta"))));
    EXPECT_TRUE(pathsOf(listFolders()).contains(QStringLiteral("Notas · Nova pasta")));
}

} // namespace

#include "Notes/Markdown/MarkdownNotesStore.h"
#include "NotesFixture.h"
#include "Platform/Core/Result.h"

#include <sys/stat.h>

using namespace NotesTesting;

namespace {

AppleNotesScopePtr scopeOf(const QSet<QString>& folders)
{
    return std::make_shared<AppleNotesAccessScope>(folders);
}

QStringList pathsOf(const QList<AppleNotesFolder>& folders)
{
    QStringList paths;
    for (const AppleNotesFolder& folder : folders)
        paths.append(folder.displayName());
    return paths;
}

class MarkdownNotesProviderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.provider.addRoot(world.root)); }

    QList<AppleNotesFolder> listFolders()
    {
        const auto folders = finished(world.provider.folders(scopeOf({})));
        EXPECT_TRUE(folders);
        return folders ? folders.value() : QList<AppleNotesFolder>{};
    }

    QList<AppleNoteSnapshot> listNotes(const QSet<QString>& folders)
    {
        const auto notes = finished(world.provider.notes(scopeOf(folders)));
        EXPECT_TRUE(notes) << (notes ? "" : notes.error().description().toStdString());
        return notes ? notes.value() : QList<AppleNoteSnapshot>{};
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
    EXPECT_EQ(pathsOf(listFolders()),
              (QStringList{QStringLiteral("Notas · Notas"), QStringLiteral("Notas · Trabalho"),
                           QStringLiteral("Notas · Trabalho / Projeto 9"),
                           QStringLiteral("Notas · Trabalho / Projeto 10")}));
}

TEST_F(MarkdownNotesProviderTest, FoldersNestedSixtyFourLevelsFailTheListing)
{
    QString deep = world.root;
    for (int level = 0; level < 64; ++level)
        deep += QStringLiteral("/n");
    QDir().mkpath(deep);
    const auto folders = finished(world.provider.folders(scopeOf({})));
    ASSERT_FALSE(folders);
    EXPECT_TRUE(folders.error().is(AppleNotesError::Kind::invalidResponse));
}

TEST_F(MarkdownNotesProviderTest, ReadsNotesOfTheSelectedFoldersOnly)
{
    writeNote(world.root, QStringLiteral("compras.md"), "# Compras\nleite\n", 1'700'000'000);
    writeNote(world.root, QStringLiteral("Trabalho/ata.md"), "# Ata\n- item\n");
    writeNote(world.root, QStringLiteral("leia-me.txt"), "não é nota");
    listFolders();
    const QList<AppleNoteSnapshot> notes = listNotes({world.root});
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].id, world.folder(QStringLiteral("compras.md")));
    EXPECT_EQ(notes[0].title, QStringLiteral("Compras"));
    EXPECT_EQ(notes[0].plainText, QStringLiteral("Compras\nleite"));
    EXPECT_EQ(notes[0].modifiedAt, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    EXPECT_EQ(notes[0].readOnlyReason(), std::nullopt);
    const auto unlisted = finished(world.provider.notes(scopeOf({world.folder("Outra")})));
    ASSERT_FALSE(unlisted);
    EXPECT_TRUE(unlisted.error().is(AppleNotesError::Kind::folderNotSelected));
}

// An id from outside never reaches a file beyond the chosen folder.
TEST_F(MarkdownNotesProviderTest, RefusesIdsThatLeaveTheChosenFolder)
{
    writeNote(world.temp.path(), QStringLiteral("segredo.md"), "# Segredo\nx\n");
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nx\n");
    QFile::link(world.temp.file(QStringLiteral("segredo.md")),
                world.folder(QStringLiteral("atalho.md")));
    listFolders();
    const QList<AppleNoteSnapshot> listed = listNotes({world.root});
    ASSERT_EQ(listed.size(), 1);
    const QString outsideIDs[] = {
        world.root + QStringLiteral("/../segredo.md"),
        world.folder(QStringLiteral("atalho.md")),
        world.temp.file(QStringLiteral("segredo.md")),
        world.root + QStringLiteral("/sub/../nota.md"),
    };
    for (const QString& id : outsideIDs) {
        SCOPED_TRACE(id.toStdString());
        AppleNoteSnapshot forged = listed[0];
        forged.id = id;
        const auto written = finished(world.provider.update(
            forged, QStringLiteral("Nota"), QStringLiteral("trocado"), scopeOf({world.root})));
        ASSERT_FALSE(written);
        EXPECT_TRUE(written.error().is(AppleNotesError::Kind::missingNote));
    }
    EXPECT_EQ(TestSupport::contentsOf(world.temp.file(QStringLiteral("segredo.md"))),
              "# Segredo\nx\n");
}

TEST_F(MarkdownNotesProviderTest, RewritesOnlyTheVersionTheEditStartedFrom)
{
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nantes\n", 1'700'000'000);
    listFolders();
    const AppleNoteSnapshot base = listNotes({world.root}).front();
    const auto saved = finished(world.provider.update(
        base, QStringLiteral("Nota"), QStringLiteral("depois *sim*"), scopeOf({world.root})));
    ASSERT_TRUE(saved);
    EXPECT_EQ(TestSupport::contentsOf(base.id), "# Nota\ndepois \\*sim\\*\n");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(base.id).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The base is now outdated: the file holds what was saved.
    const auto stale = finished(world.provider.update(
        base, QStringLiteral("Nota"), QStringLiteral("outra"), scopeOf({world.root})));
    ASSERT_FALSE(stale);
    ASSERT_TRUE(stale.error().is(AppleNotesError::Kind::conflict));
    EXPECT_EQ(*stale.error().conflictingNote(), saved.value());
}

TEST_F(MarkdownNotesProviderTest, DetectsAnOutsideWriteDuringTheSave)
{
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nantes\n", 1'700'000'000);
    listFolders();
    const AppleNoteSnapshot base = listNotes({world.root}).front();
    world.provider.storeForTests().setBeforeReplace([](const QString& path) {
        writeNote(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(),
                  "# Nota\ndo outro editor\n", 1'700'000'100);
    });
    const auto saved = finished(world.provider.update(
        base, QStringLiteral("Nota"), QStringLiteral("nosso"), scopeOf({world.root})));
    ASSERT_FALSE(saved);
    ASSERT_TRUE(saved.error().is(AppleNotesError::Kind::conflict));
    EXPECT_EQ(saved.error().conflictingNote()->plainText, QStringLiteral("Nota\ndo outro editor"));
    EXPECT_EQ(TestSupport::contentsOf(base.id), "# Nota\ndo outro editor\n");
    EXPECT_EQ(QDir(world.root).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(MarkdownNotesProviderTest, CreatesANewFileAndNeverReplacesOne)
{
    writeNote(world.root, QStringLiteral("Compras.md"), "# Compras\nantigo\n");
    listFolders();
    const auto created = finished(world.provider.create(
        world.root, QStringLiteral(" Compras "), QStringLiteral("a & b\n"), scopeOf({world.root})));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->id, world.folder(QStringLiteral("Compras 2.md")));
    EXPECT_EQ(created->htmlBody,
              QStringLiteral("<h1>Compras</h1><div>a &amp; b</div><div><br></div>"));
    EXPECT_EQ(TestSupport::contentsOf(world.folder(QStringLiteral("Compras.md"))),
              "# Compras\nantigo\n");
    const auto refused = finished(world.provider.create(
        world.root, QStringLiteral("   "), QStringLiteral("x"), scopeOf({world.root})));
    ASSERT_FALSE(refused);
}

TEST_F(MarkdownNotesProviderTest, WithoutSystemAccessNothingIsReached)
{
    MarkdownNotesProvider isolated{{false, *world.defaults, world.clock, &world.chooser, {}}};
    EXPECT_EQ(finished(isolated.authorization(true)).value(), AppleNotesAuthorization::unavailable);
    const auto folders = finished(isolated.folders(scopeOf({})));
    ASSERT_FALSE(folders);
    EXPECT_TRUE(folders.error().is(AppleNotesError::Kind::unavailable));
    EXPECT_EQ(world.chooser.asked, 0);
}

} // namespace

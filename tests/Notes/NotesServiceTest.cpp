/*
 * Checks NotesService against Markdown files on disk: access, folder choice, listing, polling,
 * updates, refused writes and forgetting the connection. NotesWorld supplies the chooser, clock,
 * timers and stored defaults, so a test decides what the user answers and when time passes. The
 * service's operations return futures; finish() waits for one, and finished() also hands back its
 * result. A test starts from makeService() when access itself is the subject, or from connected()
 * when folders should already be chosen. The choice lives in the defaults, so replacing the
 * service over the same world acts as a restart of the app.
 */
#include "NotesFixture.h"
#include "Platform/Core/Result.h"
#include "TestWait.h"

#include <fcntl.h>
#include <unistd.h>

using namespace NotesTesting;

namespace {

// Keeps the order of the notes, so these comparisons also check that the newest comes first.
QStringList titlesOf(const QList<NoteSnapshot>& notes)
{
    QStringList titles;
    for (const NoteSnapshot& note : notes)
        titles.append(note.title);
    return titles;
}

class NotesServiceTest : public ::testing::Test {
protected:
    NotesWorld world;
};

TEST_F(NotesServiceTest, AFreshInstallAsksNothingUntilAccessIsRequested)
{
    NotesService& service = world.makeService();
    finish(service.refresh());
    finish(service.applicationBecameActive());
    // Polling is asked for as well, but without access there is nothing to poll: no timer may be
    // left pending and the chooser must not open.
    service.startPolling();
    EXPECT_EQ(service.authorization(), NotesAuthorization::notDetermined);
    EXPECT_EQ(world.chooser.asked, 0);
    EXPECT_EQ(world.timers.pending(), 0);
}

TEST_F(NotesServiceTest, AnAbandonedFolderDialogLeavesAccessAskableAgain)
{
    NotesService& service = world.makeService();
    world.chooser.abandons = true;
    finish(service.requestAccess());
    // Both flags must be cleared even though the dialog gave no answer; a request still marked as
    // running would leave the user waiting with no dialog on screen.
    EXPECT_FALSE(service.isRequestingAccess());
    EXPECT_FALSE(service.isLoading());
    world.chooser.abandons = false;
    finish(service.requestAccess());
    // Two, because the abandoned dialog counts as asked too.
    EXPECT_EQ(world.chooser.asked, 2);
    EXPECT_EQ(service.authorization(), NotesAuthorization::authorized);
}

TEST_F(NotesServiceTest, AFailureTheNotesErrorsDoNotNameIsShownPlainly)
{
    NotesService& service = world.makeService();
    world.chooser.throws = true;
    finish(service.requestAccess());
    EXPECT_FALSE(service.isRequestingAccess());
    EXPECT_EQ(
        service.errorMessage(),
        std::optional(QStringLiteral("Não foi possível atualizar as notas. Tente novamente.")));
    // The failure decides nothing about access, so the state stays where it was before the
    // request.
    EXPECT_EQ(service.authorization(), NotesAuthorization::notDetermined);
}

TEST_F(NotesServiceTest, AccessThroughTheChooserThenTheChosenFoldersNewestFirst)
{
    writeNote(world.root, QStringLiteral("a.md"), "# Antiga\nx\n", 1'700'000'000);
    writeNote(world.root, QStringLiteral("b.md"), "# Nova\ny\n", 1'700'000'500);
    // The newest of the three files lies in a folder that is not chosen later. If the choice were
    // ignored, it would head the list and the title checks would fail.
    writeNote(world.root, QStringLiteral("Sub/c.md"), "# Outra pasta\n", 1'700'000'900);
    NotesService& service = world.makeService();
    finish(service.requestAccess());
    EXPECT_EQ(world.chooser.asked, 1);
    EXPECT_EQ(service.authorization(), NotesAuthorization::authorized);
    // The root and "Sub": access lists the folders to choose from, but loads no notes until some
    // are chosen.
    EXPECT_EQ(service.folders().size(), 2);
    EXPECT_TRUE(service.notes().isEmpty());

    QList<NoteSnapshot> observed;
    service.addRefreshObserver([&](const QList<NoteSnapshot>& notes) { observed = notes; });
    finish(service.selectFolders({world.root}));
    EXPECT_EQ(titlesOf(service.notes()), (QStringList{"Nova", "Antiga"}));
    // The observer receives the same list the service then holds, in the same order.
    EXPECT_EQ(observed, service.notes());
    EXPECT_EQ(service.lastSyncAt(), world.clock.now());
    // Folders are stored by their IDs, which here are their paths; a later service has only these
    // to find them again.
    EXPECT_EQ(world.defaults->arrayValue(NotesService::selectedFoldersKey),
              QVariantList{world.root});

    // A new service remembers the choice and loads without asking.
    world.service.reset();
    // The reference taken earlier belonged to the service just reset, so only this new one may be
    // used from here on.
    NotesService& again = world.makeService();
    finish(again.refresh());
    EXPECT_EQ(titlesOf(again.notes()), (QStringList{"Nova", "Antiga"}));
    // Still one: the stored choice was enough to load the notes without opening the chooser again.
    EXPECT_EQ(world.chooser.asked, 1);
}

TEST_F(NotesServiceTest, PollsFifteenSecondsAfterEachRefreshAndSeesOutsideEdits)
{
    writeNote(world.root, QStringLiteral("a.md"), "# A\nx\n", 1'700'000'000);
    NotesService& service = world.connected({world.root});
    ASSERT_TRUE(service.isPolling());
    ASSERT_EQ(world.timers.pending(), 1);
    EXPECT_EQ(world.timers.firstInterval(), std::chrono::milliseconds(15'000));

    writeNote(world.root, QStringLiteral("b.md"), "# B\ny\n", 1'700'000'100);
    // Fires the pending timer without waiting fifteen real seconds. The refresh it starts finishes
    // later, so its result is awaited.
    world.timers.elapseAll();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return service.notes().size() == 2; }, TestSupport::patienceMs));
    // A new timer is set after the refresh, one at a time, so a slow refresh does not pile up
    // others behind it.
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return world.timers.pending() == 1; }, TestSupport::patienceMs));

    service.suspendForAccountReset();
    EXPECT_FALSE(service.isPolling());
    // With polling suspended, passing time must not bring the notes back.
    world.timers.elapseAll();
    EXPECT_TRUE(service.notes().isEmpty());
    // Suspending empties the notes but keeps the chosen folders, unlike forgetConnection(), which
    // drops both.
    EXPECT_EQ(service.selectedFolderIDs(), QSet<QString>{world.root});
}

TEST_F(NotesServiceTest, ARefreshAskedWhileOneRunsFinishesOnlyWithIt)
{
    writeNote(world.root, QStringLiteral("a.md"), "# A\nx\n", 1'700'000'000);
    NotesService& service = world.connected({world.root});
    ASSERT_FALSE(service.isLoading());
    writeNote(world.root, QStringLiteral("b.md"), "# B\ny\n", 1'700'000'100);
    // The first is still on the worker (its answers come through this thread's events).
    const QFuture<void> running = service.refresh();
    // Asked before this thread has handled events, so the first refresh cannot have completed yet
    // and the second call must join it or wait for it.
    const QFuture<void> asked = service.refresh();
    EXPECT_FALSE(asked.isFinished()) << "it would be seen before the refresh it waits for";
    finish(asked);
    // Waiting for the second future alone is enough: once it is finished, the first one is too.
    EXPECT_TRUE(running.isFinished());
    EXPECT_EQ(service.notes().size(), 2);
}

TEST_F(NotesServiceTest, ADeletedFolderKeepsTheOtherNotesAndTheChoice)
{
    writeNote(world.root, QStringLiteral("a.md"), "# A\nx\n");
    writeNote(world.root, QStringLiteral("Sub/b.md"), "# B\ny\n");
    NotesService& service = world.makeService();
    finish(service.requestAccess());
    int observerCalls = 0;
    service.addRefreshObserver([&](const QList<NoteSnapshot>&) { ++observerCalls; });
    finish(service.selectFolders({world.root, world.folder(QStringLiteral("Sub"))}));
    ASSERT_EQ(service.notes().size(), 2);
    ASSERT_EQ(observerCalls, 1);

    // Removed behind the service's back, so the loss is noticed only at the next refresh.
    QDir(world.folder(QStringLiteral("Sub"))).removeRecursively();
    finish(service.refresh());
    EXPECT_EQ(service.errorMessage(),
              QStringLiteral("A pasta selecionada “Notas · Sub” está indisponível. Confira se ela "
                             "ainda existe neste computador ou escolha as pastas novamente."));
    EXPECT_EQ(titlesOf(service.notes()), QStringList{"A"});
    // The missing folder stays in the choice, so its notes can return if the folder does.
    EXPECT_EQ(service.selectedFolderIDs().size(), 2);
    // Still one: observers are not told of a listing that lacks a chosen folder, as its notes
    // would look deleted to them.
    EXPECT_EQ(observerCalls, 1);
}

// The app closed, a file manager renamed one of three chosen folders, the app started again:
// the other folders' notes are listed and the missing one is named, "Atualizar notas" lists the
// same, the folder back under its name brings its notes back, and it can be chosen again under
// its new name.
TEST_F(NotesServiceTest, AChosenFolderMissingAtStartLeavesTheOthersListedAndNamed)
{
    writeNote(world.root, QStringLiteral("a.md"), "# Solta\nx\n", 1'700'000'300);
    writeNote(world.root, QStringLiteral("Receitas/bolo.md"), "# Bolo\n", 1'700'000'200);
    writeNote(world.root, QStringLiteral("Trabalho/ata.md"), "# Ata\n", 1'700'000'100);
    const QString recipes = world.folder(QStringLiteral("Receitas"));
    const QString renamed = world.folder(QStringLiteral("Culinária"));
    world.connected({world.root, recipes, world.folder(QStringLiteral("Trabalho"))});
    ASSERT_EQ(titlesOf(world.service->notes()), (QStringList{"Solta", "Bolo", "Ata"}));
    world.service.reset();
    // Renamed while no service is alive, so the next one meets a stored path that no longer exists
    // at its very first load.
    ASSERT_TRUE(QDir().rename(recipes, renamed));

    // Built over the world's defaults, so this service starts from the three folders chosen above.
    // The provider is declared first because the service is given it and must be destroyed before
    // it.
    MarkdownNotesProvider provider{{true, *world.defaults, world.clock, &world.chooser, {}}};
    NotesService service({provider, *world.defaults, true, world.clock, world.timers});
    int observerCalls = 0;
    service.addRefreshObserver([&](const QList<NoteSnapshot>&) { ++observerCalls; });
    // Here becoming active loads the notes, since a choice is stored; on a fresh install the same
    // call does nothing.
    finish(service.applicationBecameActive());
    const QString named = QStringLiteral(
        "A pasta selecionada “Notas · Receitas” está indisponível. Confira se ela ainda existe "
        "neste computador ou escolha as pastas novamente.");
    // The first pass checks the state left by the start, then refreshes at its end; the second
    // pass checks that the refresh changed nothing.
    for (const char* step : {"at start", "after a refresh"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(titlesOf(service.notes()), (QStringList{"Solta", "Ata"}));
        EXPECT_EQ(service.errorMessage(), named);
        EXPECT_EQ(service.missingFolderIDs(), QSet<QString>{recipes});
        EXPECT_EQ(service.selectedFolderIDs().size(), 3);
        finish(service.refresh());
    }
    // The draft's comparison waits for the folder: a note of it is not taken as deleted.
    EXPECT_EQ(observerCalls, 0);

    // The choice refers to the path, so restoring the old name is enough for the notes to return,
    // with no new choice.
    ASSERT_TRUE(QDir().rename(renamed, recipes));
    finish(service.refresh());
    EXPECT_EQ(titlesOf(service.notes()), (QStringList{"Solta", "Bolo", "Ata"}));
    EXPECT_EQ(service.errorMessage(), std::nullopt);
    EXPECT_TRUE(service.missingFolderIDs().isEmpty());

    ASSERT_TRUE(QDir().rename(recipes, renamed));
    finish(service.refresh());
    // The new path replaces the missing one in the choice, which also clears the error: no chosen
    // folder is missing any more.
    finish(service.selectFolders({world.root, renamed, world.folder(QStringLiteral("Trabalho"))}));
    EXPECT_EQ(titlesOf(service.notes()), (QStringList{"Solta", "Bolo", "Ata"}));
    EXPECT_EQ(service.errorMessage(), std::nullopt);
}

TEST_F(NotesServiceTest, AConflictingUpdatePutsTheVersionOnDiskFirst)
{
    writeNote(world.root, QStringLiteral("a.md"), "# A\nx\n", 1'700'000'000);
    writeNote(world.root, QStringLiteral("b.md"), "# B\ny\n", 1'700'000'500);
    NotesService& service = world.connected({world.root});
    // The older of the two notes, "A", kept as it was before the outside edit; the update below is
    // compared with this version.
    const NoteSnapshot base = service.notes().back();
    // No refresh follows, so the service still lists the old text when the update is sent. The new
    // time, 50, remains below the 500 of "B".
    writeNote(world.root, QStringLiteral("a.md"), "# A\nmudou lá fora\n", 1'700'000'050);

    const auto saved = finished(service.update(base, QStringLiteral("A"), QStringLiteral("nosso")));
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().is(NotesError::Kind::conflict));
    // By time alone "B" would come first, as 500 is later than 50. The conflicting note is put in
    // front, with the text found on disk and not the one that was to be saved.
    EXPECT_EQ(service.notes().front().plainText.toString(), QStringLiteral("A\nmudou lá fora"));
    EXPECT_EQ(service.errorMessage(), saved.error().description());
    EXPECT_FALSE(service.isSaving());
}

TEST_F(NotesServiceTest, WritesAreRefusedBeforeAnythingIsSent)
{
    // The byte E9 before a line end is not valid UTF-8, so this note is listed but cannot be
    // edited.
    writeNote(world.root, QStringLiteral("a.md"), "# A\nJos\xe9\n");
    NotesService& service = world.connected({world.root});
    const NoteSnapshot latin1 = service.notes().front();
    NoteSnapshot unlisted = latin1;
    // A copy that differs only in its ID, which matches no listed note. It is refused as missing
    // although its content is that of the read-only note.
    unlisted.id = world.folder(QStringLiteral("outra.md"));
    // The four calls are made while the array is built, before a result is awaited, so one refusal
    // must not disturb the next.
    const std::pair<QFuture<NotesResult<NoteSnapshot>>, NotesError::Kind> cases[] = {
        {service.update(latin1, QStringLiteral("A"), QStringLiteral("x")),
         NotesError::Kind::readOnly},
        {service.update(unlisted, QStringLiteral("A"), QStringLiteral("x")),
         NotesError::Kind::missingNote},
        {service.create(world.folder(QStringLiteral("Fora")), QStringLiteral("A"), QString()),
         NotesError::Kind::folderNotSelected},
        {service.create(world.root, QStringLiteral(" "), QString()),
         NotesError::Kind::invalidContent},
    };
    for (const auto& [future, kind] : cases) {
        const auto result = finished(future);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind(), kind);
    }
    // These refusals reach the caller through the result alone and leave the status text empty,
    // unlike a conflict, which sets it.
    EXPECT_EQ(service.errorMessage(), std::nullopt);
    // Compared byte by byte: the refused update must not have rewritten the file, not even in
    // another encoding.
    EXPECT_EQ(TestSupport::contentsOf(latin1.id), "# A\nJos\xe9\n");
}

// What the listing left out is the service's status text until it is gone.
TEST_F(NotesServiceTest, WhatAListingLeftOutIsNamedUntilItIsGone)
{
    writeNote(world.root, QStringLiteral("a.md"), "# A\nx\n");
    // The path is put together as bytes, because a name held in a QString would be encoded again
    // and could not carry the lone E1 byte. For the same reason the file is created with open()
    // and removed with unlink().
    const QByteArray latin1Name = QFile::encodeName(world.root) + "/Nome inv\xe1lido.md";
    const int fd = ::open(latin1Name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    NotesService& service = world.connected({world.root});
    // The file that cannot be listed does not take the readable one with it.
    EXPECT_EQ(service.notes().size(), 1);
    ASSERT_TRUE(service.errorMessage());
    EXPECT_TRUE(service.errorMessage()->contains(QStringLiteral("não está em UTF-8")));
    ASSERT_EQ(::unlink(latin1Name.constData()), 0);
    finish(service.refresh());
    EXPECT_EQ(service.errorMessage(), std::nullopt);
}

TEST_F(NotesServiceTest, ForgettingTheConnectionForgetsTheChoice)
{
    writeNote(world.root, QStringLiteral("a.md"), "# A\nx\n");
    NotesService& service = world.connected({world.root});
    service.forgetConnection();
    // The stored key itself must go, not just the notes in memory; otherwise the service made
    // below would read the old choice back.
    EXPECT_FALSE(world.defaults->contains(NotesService::selectedFoldersKey));
    EXPECT_TRUE(service.notes().isEmpty());
    EXPECT_EQ(service.authorization(), NotesAuthorization::notDetermined);
    world.service.reset();
    // A service started afterwards finds no folders, just as on a first start.
    EXPECT_TRUE(world.makeService().selectedFolderIDs().isEmpty());
}

} // namespace

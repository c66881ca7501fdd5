/*
 * Drives a NotesEditorSession through opening, typing, saving, conflicts, restarts and erasure,
 * checking both what the session reports and what is on disk. Typing leads along two separate
 * timed paths: the draft goes to the archive file through the writer's thread, and the note itself
 * is saved through NotesService to its Markdown file. Timers are moved by hand, so a test first
 * makes time pass and then waits in real time for the work that this started. A restart is played
 * by destroying the session and building another over the same archive path.
 */
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Editor/NotesDraft.h"
#include "Notes/Editor/NotesDraftWriter.h"
#include "Notes/Screen/NotesPageModel.h"
#include "NotesFixture.h"
#include "Platform/Core/Result.h"
#include "SteppedTimers.h"
#include "TestWait.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

using namespace NotesTesting;

namespace {

// The real provider, with the confirmation of the next rewrite lost after it was written.
class UnconfirmingProvider final : public NotesProviding {
public:
    // Keeps only a reference, so the real provider must outlive this one. Calls are forwarded
    // unchanged except in update, which can alter the result it hands back.
    explicit UnconfirmingProvider(NotesProviding& real) : m_real(real) {}
    bool dropNextConfirmation = false;

    QFuture<NotesResult<NotesAuthorization>> authorization(bool ask) override
    {
        return m_real.authorization(ask);
    }
    QFuture<NotesResult<QList<NotesFolder>>> folders(NotesScopePtr s) override
    {
        return m_real.folders(s);
    }
    QFuture<NotesResult<QList<NoteSnapshot>>> notes(NotesScopePtr s) override
    {
        return m_real.notes(s);
    }
    QFuture<NotesResult<NoteSnapshot>> create(const QString& f, const QString& t, const QString& b,
                                              NotesScopePtr s) override
    {
        return m_real.create(f, t, b, s);
    }
    QFuture<NotesResult<NoteSnapshot>> update(const NoteSnapshot& n, const QString& t,
                                              const QString& b, NotesScopePtr s) override
    {
        // Reads and clears the flag in one step when update is called, so setting it once affects
        // exactly one write. The value is then captured by copy, so setting the flag again while
        // this write is running does not change its outcome.
        const bool drop = std::exchange(dropNextConfirmation, false);
        // The real update runs in both cases; only its result is swapped afterwards. With the flag
        // set, the file on disk has changed while the caller is told that the write is uncertain.
        return m_real.update(n, t, b, s).then([drop](NotesResult<NoteSnapshot> r) {
            return drop ? NotesResult<NoteSnapshot>(Platform::failure(NotesError::writeUncertain()))
                        : r;
        });
    }
    QFuture<NotesResult<bool>> show(const NoteSnapshot& n, NotesScopePtr s) override
    {
        return m_real.show(n, s);
    }

private:
    NotesProviding& m_real;
};

// Each test starts with one note, titled "Nota" with the body "primeira", in a temporary folder of
// its own, and an editor with nothing open.
class NotesEditorSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The note must be on disk before the service connects, or note() would have no front
        // element. The editor comes last because makeEditor dereferences the service that
        // connected() creates. The fixed date lets a test date a later outside edit explicitly, as
        // with 1'700'000'050, fifty seconds on.
        writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nprimeira\n", 1'700'000'000);
        world.connected({world.root});
        makeEditor();
    }

    void makeEditor()
    {
        // The new session is built before the assignment destroys the one it replaces, so for a
        // moment both exist over the same archive. Tests that play a restart call editor.reset()
        // first, so that the old session has finished with the file.
        editor = std::make_unique<NotesEditorSession>(archivePath, world.timers);
        editor->configureAutosave(*world.service, std::chrono::milliseconds(800));
    }

    // Looks the note up again at each call, so after a save or a refresh it gives the service's
    // current snapshot, not the one the editor opened. Its id is the path of the file, which is
    // why tests pass it to contentsOf. The list must not be empty.
    const NoteSnapshot& note() const { return world.service->notes().front(); }

    // The body the archive on disk holds, if it holds a draft.
    std::optional<QString> archivedBody() const
    {
        // A missing file and one that does not decode both give nullopt, so tests that care about
        // the file itself check QFile::exists.
        if (!QFile::exists(archivePath))
            return std::nullopt;
        const auto draft = NotesDraft::decoded(TestSupport::contentsOf(archivePath));
        return draft ? std::optional(draft->body) : std::nullopt;
    }

    // The draft writer's interval passes, and its write (on its own thread) lands.
    void draftIntervalPasses()
    {
        // Without a pending write there is nothing for the interval to trigger, and the wait below
        // could pass on an older file. A failed assertion here leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(editor->hasPendingDraftWrite());
        world.timers.elapse(NotesDraftWriter::interval);
        // Moving the manual timers only queues the write. The file changes on another thread, so
        // this polls in real time until the archive holds the editor's present body.
        ASSERT_TRUE(TestSupport::waitFor([&] { return archivedBody() == editor->body(); },
                                         TestSupport::patienceMs));
    }

    // Waits for a running save to end. It returns at once when none has started, so the timer or
    // call that starts the save has to come first.
    void settle()
    {
        ASSERT_TRUE(
            TestSupport::waitFor([&] { return !editor->isSaving(); }, TestSupport::patienceMs));
    }

    // Declared first because archivePath is built from its temporary folder, and destroyed last,
    // so the timers and the service are still there when the fixture's editor is destroyed.
    NotesWorld world;
    // Lies beside the notes root, not inside it, so the archive is not among the notes' own files.
    QString archivePath = world.temp.file(QStringLiteral("app/Notes/editor-draft.json"));
    std::unique_ptr<NotesEditorSession> editor;
};

// Twenty keys re-arm one automatic save instead of queuing twenty. No timer fires inside the loop;
// the exact moment of the save is the subject of the next test.
TEST_F(NotesEditorSessionTest, TenSecondsOfTypingMakeOneSaveAfterTheLastKey)
{
    editor->open(note());
    int saves = 0;
    bool wasSaving = false;
    QObject::connect(editor.get(), &NotesEditorSession::stateChanged, [&] {
        // stateChanged can fire several times during one save, so only the step from not saving to
        // saving is counted.
        if (editor->isSaving() && !wasSaving)
            ++saves;
        wasSaving = editor->isSaving();
    });
    QString body = editor->body();
    for (int key = 0; key < 20; ++key) { // one key every half second
        body += u'x';
        editor->typeBody(body);
        EXPECT_TRUE(editor->hasPendingAutosave());
    }
    EXPECT_EQ(saves, 0);
    world.timers.elapseAll();
    settle();
    EXPECT_EQ(saves, 1);
    // The body is now "primeira" followed by twenty "x", written under the unchanged heading. Once
    // the note is saved the archive has no purpose, so it must be gone as well.
    EXPECT_EQ(TestSupport::contentsOf(note().id), "# Nota\n" + body.toUtf8() + "\n");
    EXPECT_FALSE(editor->hasChanges());
    EXPECT_FALSE(QFile::exists(archivePath));
}

// Keys half a second apart, on a time line the test moves: the save starts 800 ms after the
// last key, not before, and once.
TEST_F(NotesEditorSessionTest, TheAutomaticSaveStartsEightHundredMillisecondsAfterTheLastKey)
{
    // Replaces the fixture's editor with one on a time line that has a readable now(), which the
    // manual timers are not used for here.
    TestSupport::SteppedTimers timeline;
    editor = std::make_unique<NotesEditorSession>(archivePath, timeline);
    editor->configureAutosave(*world.service, std::chrono::milliseconds(800));
    editor->open(note());
    std::vector<std::chrono::milliseconds> savesStartedAt;
    QObject::connect(editor.get(), &NotesEditorSession::stateChanged, [&] {
        // Repeated signals of one save carry the same time and are recorded once. A second save at
        // a later time would add an entry.
        if (editor->isSaving() &&
            (savesStartedAt.empty() || savesStartedAt.back() != timeline.now()))
            savesStartedAt.push_back(timeline.now());
    });
    QString body = editor->body();
    for (int key = 0; key < 20; ++key) {
        body += u'x';
        editor->typeBody(body);
        // Each step of 500 ms is shorter than the 800 ms delay, so the next key restarts the wait
        // before it runs out.
        timeline.advance(std::chrono::milliseconds(500));
    }
    // The last key falls at 19 × 500 = 9'500 ms and the loop ends at 10'000. Adding 299 gives
    // 10'299, one millisecond short of 9'500 + 800 = 10'300.
    timeline.advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(savesStartedAt.empty());
    EXPECT_TRUE(editor->hasPendingAutosave());
    timeline.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(savesStartedAt, std::vector{std::chrono::milliseconds(9'500 + 800)});
    settle();
    EXPECT_EQ(TestSupport::contentsOf(note().id), "# Nota\n" + body.toUtf8() + "\n");
    // Far longer than another 800 ms, so a timer left over from an earlier key would show up as a
    // second save.
    timeline.advance(std::chrono::seconds(5));
    EXPECT_EQ(savesStartedAt.size(), 1u);
    EXPECT_FALSE(editor->hasPendingAutosave());
}

// The field that shows the body holds what was typed already: the screen hears of a key only
// when the draft starts or stops differing from the note, while every key is kept and restarts
// the automatic save.
TEST_F(NotesEditorSessionTest, ATypedKeyIsAnnouncedOnlyWhenTheDraftStartsOrStopsDiffering)
{
    editor->open(note());
    int announced = 0;
    // Connected after opening, so the signals of open() itself are not counted.
    QObject::connect(editor.get(), &NotesEditorSession::stateChanged, [&] { ++announced; });
    const QString saved = editor->body();
    struct Step {
        QString typed;
        int announcedSoFar;
        bool hasChanges;
    };
    // With "primeira" saved, the first "x" makes the draft differ (1). "xy" and "x" still differ,
    // so nothing is announced. Returning to the saved text ends the difference (2), and "z" starts
    // it again (3).
    const Step steps[] = {{saved + u'x', 1, true},
                          {saved + QStringLiteral("xy"), 1, true},
                          {saved + u'x', 1, true},
                          {saved, 2, false},
                          {saved + u'z', 3, true}};
    qint64 revision = editor->revision();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed.toStdString());
        editor->typeBody(step.typed);
        EXPECT_EQ(editor->body(), step.typed);
        // The revision grows by one with every key, also when the text returns to what was saved,
        // so it counts edits and not differences.
        EXPECT_EQ(editor->revision(), ++revision);
        EXPECT_EQ(announced, step.announcedSoFar);
        EXPECT_EQ(editor->hasChanges(), step.hasChanges);
        EXPECT_EQ(editor->canSave(), step.hasChanges);
        EXPECT_TRUE(editor->hasPendingDraftWrite());
        // Back at the saved text the automatic save is dropped, yet the draft write stays pending:
        // the archive follows the typing even when the note needs no save.
        EXPECT_EQ(editor->hasPendingAutosave(), step.hasChanges);
    }
    // The draft already differed, so replacing the whole body announces nothing. The count is
    // checked before the timers move, since saving emits signals of its own.
    editor->typeBody(QStringLiteral("de outro lugar"));
    EXPECT_EQ(announced, 3);
    world.timers.elapseAll();
    settle();
    EXPECT_EQ(TestSupport::contentsOf(note().id), "# Nota\nde outro lugar\n");
}

// The title's field as well: a title of spaces still differs from the note but cannot be saved,
// and the screen hears of that too. The kept draft and the automatic save follow every key.
TEST_F(NotesEditorSessionTest, ATitleKeyIsAnnouncedOnlyWhenTheDraftOrItsSavingChanges)
{
    editor->open(note());
    int announced = 0;
    QObject::connect(editor.get(), &NotesEditorSession::stateChanged, [&] { ++announced; });
    struct Step {
        QString typed;
        int announcedSoFar;
        bool hasChanges;
        bool canSave;
    };
    // Two states are watched. "  " goes from equal to differing but cannot be saved (3); " N "
    // still differs but can be saved again (4). "Notas" changes neither, so the count stays at 4.
    const Step steps[] = {
        {QStringLiteral("Nota!"), 1, true, true},  {QStringLiteral("Nota!!"), 1, true, true},
        {QStringLiteral("Nota"), 2, false, false}, {QStringLiteral("  "), 3, true, false},
        {QStringLiteral(" N "), 4, true, true},    {QStringLiteral("Notas"), 4, true, true}};
    qint64 revision = editor->revision();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed.toStdString());
        editor->typeTitle(step.typed);
        EXPECT_EQ(editor->title(), step.typed);
        EXPECT_EQ(editor->revision(), ++revision);
        EXPECT_EQ(announced, step.announcedSoFar);
        EXPECT_EQ(editor->hasChanges(), step.hasChanges);
        EXPECT_EQ(editor->canSave(), step.canSave);
        EXPECT_TRUE(editor->hasPendingDraftWrite());
        // Follows canSave and not hasChanges: for the title of spaces the draft differs, but no
        // automatic save may be waiting.
        EXPECT_EQ(editor->hasPendingAutosave(), step.canSave);
    }
    world.timers.elapseAll();
    settle();
    EXPECT_EQ(TestSupport::contentsOf(note().id), "# Notas\nprimeira\n");
    EXPECT_EQ(note().title, QStringLiteral("Notas"));
}

// open() takes a reference into a list that its own signal overwrites. If it read the argument
// again after announcing, the session would mix two notes.
TEST_F(NotesEditorSessionTest, OpeningKeepsTheNoteWhenAListenerReplacesWhereItCameFrom)
{
    // The list hands a row of its own; opening redraws the list, which replaces its rows.
    NoteSnapshot other = note();
    other.id = world.folder(QStringLiteral("outra.md"));
    other.title = QStringLiteral("Outra nota com um título bem mais longo que o da primeira");
    other.plainText = other.title + QStringLiteral("\nlinha");
    QList<NoteSnapshot> rows{note()};
    // Runs inside open(), while its parameter still refers to rows[0], and puts another id, title
    // and text in that very element.
    QObject::connect(editor.get(), &NotesEditorSession::stateChanged, [&] { rows[0] = other; });
    editor->open(rows.front());
    ASSERT_TRUE(editor->base());
    EXPECT_EQ(editor->base()->id, note().id);
    EXPECT_EQ(editor->title(), QStringLiteral("Nota"));
    EXPECT_EQ(editor->body(), QStringLiteral("primeira"));
    EXPECT_EQ(editor->folderID(), note().folderID);
}

TEST_F(NotesEditorSessionTest, AnOutsideEditWhileTheDraftHasChangesIsAConflict)
{
    editor->open(note());
    editor->typeBody(QStringLiteral("meu texto"));
    draftIntervalPasses();
    // A different text and a later date make this a new version of the file, while the draft still
    // rests on the first one.
    writeNote(world.root, QStringLiteral("nota.md"), "# Nota\nde fora\n", 1'700'000'050);
    finish(world.service->refresh());
    ASSERT_TRUE(editor->conflict());
    // The plain text is the title line followed by the body, without the "# " mark and the final
    // line break.
    EXPECT_EQ(editor->conflict()->plainText.toString(), QStringLiteral("Nota\nde fora"));
    EXPECT_EQ(
        editor->errorMessage(),
        QStringLiteral(
            "O arquivo desta nota também mudou fora do Orv-Velmo. Seu rascunho foi preservado."));
    EXPECT_EQ(editor->body(), QStringLiteral("meu texto"));
    EXPECT_FALSE(editor->canSave());

    // A confirmation carries the session it was given for. One with another identifier must leave
    // the conflict standing, or an answer meant for an earlier note could throw away this draft.
    editor->useRemoteVersion(QUuid::createUuid()); // a stale confirmation
    EXPECT_TRUE(editor->conflict());
    editor->useRemoteVersion(editor->sessionID());
    EXPECT_EQ(editor->body(), QStringLiteral("de fora"));
    EXPECT_FALSE(QFile::exists(archivePath));
}

TEST_F(NotesEditorSessionTest, AWriteNotConfirmedWaitsForTheNextRefresh)
{
    UnconfirmingProvider unconfirming(world.provider);
    NotesService service({unconfirming, *world.defaults, false, world.clock, world.timers});
    // A service has no notes until it has refreshed, and front() is called on its list just below.
    finish(service.refresh());
    // Points the automatic save at the local service instead of the fixture's, so that saving and
    // refreshing both go through the wrapped provider.
    editor->configureAutosave(service, std::chrono::milliseconds(800));
    editor->open(service.notes().front());
    editor->typeBody(QStringLiteral("chegou?"));
    // Set right before the save, since the next update, whichever it is, uses the flag up.
    unconfirming.dropNextConfirmation = true;
    finish(editor->save(service, false));
    // The file already holds "chegou?", but the editor cannot know that. It keeps the draft on
    // disk and refuses another save until a refresh shows which text the file has.
    EXPECT_TRUE(editor->writeNeedsReconciliation());
    EXPECT_EQ(editor->errorMessage(), NotesError::writeUncertain().description());
    EXPECT_FALSE(editor->canSave());
    EXPECT_TRUE(QFile::exists(archivePath));

    finish(service.refresh()); // the file holds what was written: it arrived
    EXPECT_FALSE(editor->writeNeedsReconciliation());
    EXPECT_FALSE(editor->hasChanges());
    EXPECT_EQ(editor->errorMessage(), std::nullopt);
    EXPECT_FALSE(QFile::exists(archivePath));
}

TEST_F(NotesEditorSessionTest, ADraftSurvivesACrashAndIsRestoredOnce)
{
    editor->open(note());
    editor->typeBody(QStringLiteral("não salvo"));
    draftIntervalPasses();
    // Only the owner may read the draft or enter its folder, since it holds the text of a note.
    EXPECT_EQ(TestSupport::permissionsOf(archivePath), 0600u);
    EXPECT_EQ(TestSupport::permissionsOf(QFileInfo(archivePath).absolutePath()), 0700u);
    editor.reset(); // the process ends before the save

    makeEditor();
    EXPECT_FALSE(editor->isOpen());
    editor->restoreAfterAuthorization();
    EXPECT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->body(), QStringLiteral("não salvo"));
    EXPECT_EQ(editor->base(), note());
    EXPECT_EQ(editor->errorMessage(),
              QStringLiteral("Rascunho recuperado. Confira as alterações antes de salvar."));
    // A recovered draft waits for the user: the message asks for a check before saving, so no
    // automatic save may be armed.
    EXPECT_FALSE(editor->hasPendingAutosave());

    // Closes the session and removes the restored draft, so the file written next is the only
    // thing a second look could find.
    editor->closeDiscardingDraft(std::nullopt);
    writeNote(QFileInfo(archivePath).absolutePath(), QStringLiteral("editor-draft.json"),
              R"({"folderID":"x","title":"t","body":"b"})");
    editor->restoreAfterAuthorization(); // looked at once per process
    EXPECT_FALSE(editor->isOpen());
}

TEST_F(NotesEditorSessionTest, TypingIsWrittenToTheDraftOncePerIntervalNotOncePerKey)
{
    editor->open(note());
    QString body = editor->body();
    for (int key = 0; key < 20; ++key) {
        body += u'x';
        editor->typeBody(body);
    }
    // Twenty keys have been typed and nothing is on disk yet, because only the interval triggers
    // the write.
    EXPECT_EQ(archivedBody(), std::nullopt);
    draftIntervalPasses();
    editor->typeBody(body + QStringLiteral(" mais"));
    EXPECT_EQ(archivedBody(), body); // until the next interval
    draftIntervalPasses();
    EXPECT_EQ(archivedBody(), body + QStringLiteral(" mais"));
}

// A kill at the worst moment keeps the draft as the last interval wrote it: what was typed
// since is lost. Quitting, leaving the screen and every save write what is kept first.
TEST_F(NotesEditorSessionTest, AKillLosesOnlyWhatWasTypedSinceTheLastIntervalsWrite)
{
    struct Case {
        const char* name;
        bool killed;
        QString restored;
    };
    // "um" is written by the interval and " dois" is typed after it. A kill restores "um"; a quit,
    // which writes what is still waiting, restores "um dois".
    const Case cases[] = {{"kill", true, QStringLiteral("um")},
                          {"quit", false, QStringLiteral("um dois")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeEditor();
        editor->open(note());
        editor->typeBody(QStringLiteral("um"));
        draftIntervalPasses();
        editor->typeBody(QStringLiteral("um dois"));
        // Destroying the session always writes the latest text, so a kill cannot be played by that
        // alone. The archive is copied as it stands now and put back afterwards.
        const QString atTheKill = world.temp.file(QStringLiteral("no-disco-ao-matar.json"));
        // QFile::copy refuses to replace an existing file. The result is ignored because usually
        // there is none to remove.
        QFile::remove(atTheKill);
        ASSERT_TRUE(QFile::copy(archivePath, atTheKill));
        editor.reset(); // the process ends; a quit writes what is kept
        EXPECT_EQ(archivedBody(), QStringLiteral("um dois"));
        if (c.killed) {
            // QFile::rename does not overwrite either, so the archive written by the destructor
            // has to go first.
            ASSERT_TRUE(QFile::remove(archivePath));
            ASSERT_TRUE(QFile::rename(atTheKill, archivePath));
        }
        makeEditor();
        editor->restoreAfterAuthorization();
        EXPECT_TRUE(editor->isOpen());
        EXPECT_EQ(editor->body(), c.restored);
        EXPECT_EQ(editor->base(), note());
        // Removes the archive, so the next case does not begin with this one's draft.
        editor->closeDiscardingDraft(std::nullopt);
    }
}

// A write the interval queued never lands after the draft was saved, discarded or erased.
TEST_F(NotesEditorSessionTest, NoQueuedDraftWriteOutlivesTheDraft)
{
    struct Case {
        const char* name;
        std::function<void(NotesEditorSession&)> leave;
    };
    const Case cases[] = {
        {"saved", [&](NotesEditorSession& e) { finish(e.save(*world.service, false)); }},
        {"discarded", [](NotesEditorSession& e) { e.closeDiscardingDraft(std::nullopt); }},
        {"erased", [](NotesEditorSession& e) { ASSERT_TRUE(e.resetForLocalDataDeletion()); }},
    };
    // Counts on across the cases, so all 150 texts differ and no key repeats what an earlier case
    // saved to the note.
    int key = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeEditor();
        editor->open(note());
        // Nothing waits for the writer here, so some of these writes may still be queued or
        // running when the draft is left. That is the race being tested.
        for (int typed = 0; typed < 50; ++typed) {
            editor->typeBody(QStringLiteral("texto %1").arg(++key));
            world.timers.elapse(NotesDraftWriter::interval); // queued on the writer's thread
        }
        c.leave(*editor);
        // Destroying the session first gives a late write its chance to land. Checking the file
        // sooner could pass merely because the write had not happened yet.
        editor.reset(); // the writer's thread is done with everything queued
        EXPECT_FALSE(QFile::exists(archivePath));
    }
}

TEST_F(NotesEditorSessionTest, ADraftTheIntervalCannotWriteStopsAutomaticSaving)
{
    // A link planted where the draft goes once the note is open: the write is refused, and the
    // file it points to stays as it was.
    editor->open(note());
    const QString outside = world.temp.file(QStringLiteral("fora.txt"));
    writeNote(world.temp.path(), QStringLiteral("fora.txt"), "fora");
    // The archive's folder need not exist before the first draft write, and a link cannot be made
    // in a missing folder.
    QDir().mkpath(QFileInfo(archivePath).absolutePath());
    ASSERT_TRUE(QFile::link(outside, archivePath));
    editor->typeBody(QStringLiteral("desprotegido"));
    world.timers.elapse(NotesDraftWriter::interval);
    const QString unprotected = QStringLiteral(
        "Não foi possível proteger o rascunho neste computador. Mantenha esta janela aberta e tente salvar novamente.");
    // The refusal happens on the writer's thread and reaches the editor later, hence the wait.
    ASSERT_TRUE(TestSupport::waitFor([&] { return editor->errorMessage() == unprotected; },
                                     TestSupport::patienceMs));
    // With the draft unprotected the automatic save is cancelled. Running every timer afterwards
    // shows that none was left behind: the note keeps its old text and the typed text stays in the
    // editor.
    EXPECT_FALSE(editor->hasPendingAutosave());
    world.timers.elapseAll();
    settle();
    EXPECT_EQ(TestSupport::contentsOf(note().id), "# Nota\nprimeira\n");
    EXPECT_EQ(TestSupport::contentsOf(outside), "fora");
    EXPECT_EQ(editor->body(), QStringLiteral("desprotegido"));
}

TEST_F(NotesEditorSessionTest, LeavingTheScreenWritesTheDraftAtOnce)
{
    NotesPageModel page(*world.service, *editor);
    editor->open(note());
    editor->typeBody(QStringLiteral("saindo"));
    EXPECT_EQ(archivedBody(), std::nullopt);
    // The archive is read right after this call with no wait, so the write must be complete when
    // it returns, not just queued.
    page.disappeared();
    EXPECT_EQ(archivedBody(), QStringLiteral("saindo"));
    EXPECT_FALSE(editor->hasPendingDraftWrite());
}

TEST_F(NotesEditorSessionTest, AnUnreadableDraftBlocksUntilItIsMovedAside)
{
    const QString folder = QFileInfo(archivePath).absolutePath();
    // Valid JSON, but without "body", so it cannot be decoded as a draft.
    writeNote(folder, QStringLiteral("editor-draft.json"), R"({"folderID":"x","title":"t"})");
    editor->restoreAfterAuthorization();
    EXPECT_TRUE(editor->isRecoveryBlocked());
    // Opening must be refused while recovery is blocked, because typing in a new note would
    // overwrite the only copy of the unreadable draft.
    editor->open(note());
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(TestSupport::contentsOf(archivePath), R"({"folderID":"x","title":"t"})");

    editor->preserveUnreadableDraftAndContinue();
    EXPECT_FALSE(editor->isRecoveryBlocked());
    EXPECT_FALSE(QFile::exists(archivePath));
    const QStringList preserved =
        QDir(folder).entryList({QStringLiteral("preserved-draft-*.json")}, QDir::Files);
    ASSERT_EQ(preserved.size(), 1);
    // The fixed parts of the name take 21 characters, so with 36 more between them the whole name
    // has 57. The pattern alone would accept any length.
    EXPECT_EQ(preserved.front().size(), QStringLiteral("preserved-draft-.json").size() + 36);
}

TEST_F(NotesEditorSessionTest, ANoteLeavingTheFoldersCanBeKeptAsANewNote)
{
    editor->open(note());
    editor->typeBody(QStringLiteral("guardado"));
    // QFile::rename does not create folders. This one lies outside the notes root, so for the
    // service the note is gone.
    QDir().mkpath(world.temp.file(QStringLiteral("lixeira")));
    QFile::rename(note().id, world.temp.file(QStringLiteral("lixeira/nota.md")));
    finish(world.service->refresh());
    EXPECT_TRUE(editor->remoteIsMissing());
    EXPECT_FALSE(editor->canSave());

    editor->keepAsNewNote();
    EXPECT_EQ(editor->base(), std::nullopt);
    // The archive is rewritten at once without its base, so a draft restored from it is a new note
    // too and not tied to the file that left.
    EXPECT_FALSE(QJsonDocument::fromJson(TestSupport::contentsOf(archivePath))
                     .object()
                     .contains(QStringLiteral("base")));
    finish(editor->save(*world.service, false));
    ASSERT_TRUE(editor->base());
    // Without a base the save creates a file and takes it as the new base. A created note has an
    // empty line between heading and body, unlike the fixture's own file.
    EXPECT_EQ(TestSupport::contentsOf(editor->base()->id), "# Nota\n\nguardado\n");
}

// A note moved by a file manager from one chosen folder to another while it is open: the draft
// follows it and its next save writes the moved file, no copy of it made.
TEST_F(NotesEditorSessionTest, ANoteMovedToAnotherChosenFolderWhileOpenKeepsItsDraft)
{
    const QString ideas = world.folder(QStringLiteral("Ideias"));
    const QString readings = world.folder(QStringLiteral("Leituras"));
    writeNote(ideas, QStringLiteral("Ideia 5.md"), "# Ideia 5\ntexto\n", 1'700'000'500);
    QDir().mkpath(readings);
    finish(world.service->refresh());
    finish(world.service->selectFolders({world.root, ideas, readings}));
    // Returns a copy of the snapshot, which stays valid when a refresh replaces the list.
    // ADD_FAILURE is used because the ASSERT macros need a function that returns void.
    const auto listed = [&](const QString& id) {
        for (const NoteSnapshot& note : world.service->notes())
            if (note.id == id)
                return note;
        ADD_FAILURE() << id.toStdString();
        return NoteSnapshot{};
    };
    editor->open(listed(ideas + QStringLiteral("/Ideia 5.md")));
    editor->typeBody(QStringLiteral("texto\nmais"));
    // The file moves while the typed text is still unsaved, so the refresh has to match an open
    // draft to a new path.
    ASSERT_TRUE(QFile::rename(ideas + QStringLiteral("/Ideia 5.md"),
                              readings + QStringLiteral("/Ideia 5.md")));
    finish(world.service->refresh());
    EXPECT_FALSE(editor->remoteIsMissing());
    EXPECT_EQ(editor->errorMessage(), std::nullopt);
    ASSERT_TRUE(editor->base());
    // The id is a path, so following the note means that both the base and the folder change,
    // while the typed text stays.
    EXPECT_EQ(editor->base()->id, readings + QStringLiteral("/Ideia 5.md"));
    EXPECT_EQ(editor->folderID(), readings);
    finish(editor->save(*world.service, false));
    EXPECT_EQ(editor->errorMessage(), std::nullopt);
    EXPECT_EQ(TestSupport::contentsOf(readings + QStringLiteral("/Ideia 5.md")),
              "# Ideia 5\ntexto\nmais\n");
    // A save that still used the old path would bring the old file back, and one that treated the
    // draft as new would leave a second file beside the moved one.
    EXPECT_FALSE(QFile::exists(ideas + QStringLiteral("/Ideia 5.md")));
    EXPECT_EQ(QDir(readings).entryList(QDir::Files), QStringList{QStringLiteral("Ideia 5.md")});
}

TEST_F(NotesEditorSessionTest, ResettingDeletesTheDraftsAndNothingElse)
{
    const QString folder = QFileInfo(archivePath).absolutePath();
    editor->open(note());
    editor->typeBody(QStringLiteral("x"));
    writeNote(folder, QStringLiteral("preserved-draft-A.json"), "{}");
    writeNote(folder, QStringLiteral("preserved-draft-B.JSON"), "{}");
    writeNote(folder, QStringLiteral("outro.txt"), "fica");
    ASSERT_TRUE(editor->resetForLocalDataDeletion());
    // The archive and "preserved-draft-A.json" are gone. The name ending in ".JSON" stays because
    // the match is case-sensitive, and entryList returns the rest sorted by name.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("outro.txt"), QStringLiteral("preserved-draft-B.JSON")}));
    EXPECT_FALSE(editor->isOpen());

    // A link in place of the folder is refused, and blocks the editor.
    QDir(folder).removeRecursively();
    QDir().mkpath(world.temp.file(QStringLiteral("alvo")));
    // The real folder was removed just before, since QFile::link does not replace what already
    // exists.
    QFile::link(world.temp.file(QStringLiteral("alvo")), folder);
    NotesEditorSession linked(archivePath, world.timers);
    // Following the link would delete files in a folder that is not the editor's own, so the reset
    // reports failure.
    EXPECT_FALSE(linked.resetForLocalDataDeletion());
    EXPECT_TRUE(linked.isRecoveryBlocked());
}

TEST_F(NotesEditorSessionTest, AnAutomaticSaveWithoutAccessWaitsForAValidatedRefresh)
{
    editor->open(note());
    world.service->suspendForAccountReset(); // access unknown until the next refresh
    editor->typeBody(QStringLiteral("sem acesso"));
    // The automatic save fires without access and fails. From then on typing does not arm another,
    // which would only fail again.
    world.timers.elapseAll();
    settle();
    EXPECT_EQ(editor->errorMessage(), NotesError::permissionDenied().description());
    editor->typeBody(QStringLiteral("sem acesso ainda"));
    EXPECT_FALSE(editor->hasPendingAutosave());

    // A refresh that confirms access clears the error and arms the save by itself, with no further
    // key. What it writes is the latest text, typed after the failure.
    finish(world.service->refresh());
    EXPECT_EQ(editor->errorMessage(), std::nullopt);
    ASSERT_TRUE(editor->hasPendingAutosave());
    world.timers.elapseAll();
    settle();
    EXPECT_EQ(TestSupport::contentsOf(note().id), "# Nota\nsem acesso ainda\n");
}

} // namespace

// Study notes and highlights on a real store file: written through the write gate, one
// highlight per verse, and still there after the store is closed and opened again.
#include "Bible/StudyNotes/BibleStudyNotebook.h"

#include "Platform/Core/Clock.h"
#include "Sync/BibleCloud/BibleCloudSyncController.h"
#include "TempFolder.h"
#include "TestScreenContext.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

// Each test drives a notebook through a screen context built on a test store, then judges the
// result by what the notebook reads back. The first test writes, reopens the store and reads
// through a new notebook, then removes everything and reopens once more. The second makes the gate
// refuse and expects both calls to return false and leave nothing behind. Both tests share this
// one sync controller, while stores, contexts and notebooks are built per test.
BibleCloudSyncController cloud(Platform::Clock::system());

TEST(BibleStudyNotebookTest, ANoteAndAHighlightSurviveAReopen)
{
    TestSupport::TempFolder folder;
    // Declared after the folder, so the store is destroyed before the folder that holds its file.
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    {
        // The inner block destroys this context and its notebook before the store they were built
        // on is reopened.
        TestSupport::TestScreenContext screen(store.context());
        BibleStudyNotebook notebook(screen, cloud);
        ASSERT_TRUE(notebook.addNote({QStringLiteral("JHN.3.16"), QStringLiteral("JHN.3.17")},
                                     QStringLiteral("O amor que envia."), std::nullopt,
                                     BibleStudyNote::Author::user, BibleHighlightColor::gold));
        ASSERT_TRUE(notebook.applyHighlight(BibleHighlightColor::rose, {QStringLiteral("JHN.3.16")}));
        ASSERT_TRUE(notebook.applyHighlight(BibleHighlightColor::blue, {QStringLiteral("JHN.3.16")}));
        // One note plus two highlights makes three saves; recolouring the same verse counts as its
        // own save.
        EXPECT_EQ(screen.gate.saves, 3);
    }
    TestSupport::TestScreenContext reopened(store.reopen());
    BibleStudyNotebook notebook(reopened, cloud);
    ASSERT_EQ(notebook.notes().size(), 1);
    const BibleStudyNote* note = notebook.notes().first();
    EXPECT_EQ(note->body(), QStringLiteral("O amor que envia."));
    EXPECT_EQ(note->referenceIDs(), (QStringList{"JHN.3.16", "JHN.3.17"}));
    // The note keeps its own gold although verse 16, which it refers to, was highlighted rose and
    // then blue.
    EXPECT_EQ(note->highlight(), BibleHighlightColor::gold);
    EXPECT_EQ(note->author(), BibleStudyNote::Author::user);
    EXPECT_EQ(notebook.notes(QStringLiteral("JHN.3.17")).size(), 1);
    // JHN.3.1 is a textual prefix of JHN.3.16, so a lookup matching by prefix would wrongly find
    // the note.
    EXPECT_TRUE(notebook.notes(QStringLiteral("JHN.3.1")).isEmpty());
    EXPECT_EQ(notebook.highlight(QStringLiteral("JHN.3.16")), BibleHighlightColor::blue);

    // No colour removes the highlight; the note goes on its own.
    ASSERT_TRUE(notebook.applyHighlight(BibleHighlightColor::none, {QStringLiteral("JHN.3.16")}));
    ASSERT_TRUE(notebook.deleteNote(notebook.notes().first()));
    TestSupport::TestScreenContext emptied(store.reopen());
    BibleStudyNotebook after(emptied, cloud);
    EXPECT_TRUE(after.notes().isEmpty());
    EXPECT_EQ(after.highlight(QStringLiteral("JHN.3.16")), BibleHighlightColor::none);
}

TEST(BibleStudyNotebookTest, ARefusedChangeWritesNothing)
{
    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen(store.context());
    BibleStudyNotebook notebook(screen, cloud);
    screen.gate.refuses = true;
    EXPECT_FALSE(notebook.addNote({QStringLiteral("GEN.1.1")}, QStringLiteral("x"), std::nullopt,
                                  BibleStudyNote::Author::velmo, BibleHighlightColor::none));
    EXPECT_FALSE(notebook.applyHighlight(BibleHighlightColor::green, {QStringLiteral("GEN.1.1")}));
    screen.gate.refuses = false;
    EXPECT_TRUE(notebook.notes().isEmpty());
    EXPECT_EQ(notebook.highlight(QStringLiteral("GEN.1.1")), BibleHighlightColor::none);
}

} // namespace

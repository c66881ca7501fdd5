// The Bible page's decisions on the shipped corpus: the consent gates the start; the start
// migrates the legacy translation list and keeps the reading translation enabled; a failure is
// retried from the loading screen; the search waits for a pause in typing; deselecting the last
// verse collapses the study sidebar; a new chapter reseeds the workspaces' selections with the
// verses asked for; and the note markers count the notes and colours of each verse.
#include "BibleWorkspaceWorld.h"

#include "Bible/Feature/BibleLocalDataHook.h"
#include "Bible/Presentation/BibleTranslationPreferences.h"
#include "Bible/Workspace/BibleReaderPresentation.h"

#include <QSignalSpy>

namespace workspacepage {

using BibleKit::BibleReference;
using namespace BibleTesting;
using Kind = BibleFeaturePhase::Kind;

// Tests the page without any widgets: a test acts on the page and reads the result from the model,
// the defaults, the timers or the notebook of its world. GoogleTest builds a new fixture for each
// test, so none of this state passes from one to the next.
class BibleWorkspacePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        ASSERT_TRUE(shippedEngine().ok()) << shippedEngine().error().description().toStdString();
    }

    // All verses in these tests are in John, the book that opens first, so a reference needs only
    // chapter and verse.
    static BibleReference john(qint64 chapter, qint64 verse)
    {
        return BibleReference(QStringLiteral("JHN"), chapter, verse);
    }

    BibleWorkspaceWorld world;
};

TEST_F(BibleWorkspacePageTest, TheConsentGatesTheStartAndEnteringStartsIt)
{
    // No consent has been stored yet, unlike in the tests that go through loadedPage.
    BibleWorkspacePage& page = world.makePage();
    EXPECT_FALSE(page.bibleAccessAccepted());
    page.shown();
    // Gives a queued load the chance to begin, so that the idle phase checked next means
    // something.
    QCoreApplication::processEvents();
    EXPECT_EQ(world.model->phase().kind, Kind::idle) << "no load behind the consent screen";

    // The retired cloud opt-in refuses with its text and the module stays closed.
    EXPECT_EQ(page.enter(true), BibleAccessAcceptanceStore::legacyCloudSyncUnavailableText);
    EXPECT_FALSE(page.bibleAccessAccepted());

    // The old opt-in is planted as true so that entering can be seen to turn it off.
    world.defaults->setBool(BibleAccessAcceptanceStore::legacyCloudSyncEnabledKey, true);
    // enter returns the text of a refusal, so an empty optional is success.
    EXPECT_EQ(page.enter(false), std::nullopt);
    EXPECT_TRUE(page.bibleAccessAccepted());
    EXPECT_TRUE(BibleAccessAcceptanceStore::isCurrent(*world.defaults));
    EXPECT_EQ(world.defaults->boolValue(BibleAccessAcceptanceStore::legacyCloudSyncEnabledKey),
              false);
    // Loading has begun by the time enter returns, without a further call to shown.
    EXPECT_EQ(world.model->phase().kind, Kind::loading);
    world.waitUntilReady();
    EXPECT_EQ(world.model->chapter()->book.id, QStringLiteral("JHN"));

    // A page made later finds the receipt current.
    BibleWorkspacePage later(
        {*world.model, world.disclosure, nullptr, *world.defaults, world.timers, world.clock});
    // The second page shares only the model, the defaults and the other services, so its
    // acceptance can come only from the stored receipt.
    EXPECT_TRUE(later.bibleAccessAccepted());
}

TEST_F(BibleWorkspacePageTest, TheStartMigratesTheLegacyListAndEnablesTheReadingTranslation)
{
    // Only the English translation is enabled: the reader switches to it.
    world.defaults->setString(BibleWorkspacePage::legacyEnabledTranslationsKey,
                              QStringLiteral("engwebp,gone"));
    // The legacy list must be in the defaults before this call, because the migration happens
    // during the start.
    BibleWorkspacePage& page = world.loadedPage();
    // The expected value comes from the same rule the preferences use, so this checks that the
    // page stores the migrated list under the new key. "gone" is not among the two available IDs
    // handed to that rule.
    EXPECT_EQ(world.defaults->stringValue(BibleWorkspacePage::enabledTranslationsKey),
              BibleTranslationPreferences::migratedRaw(
                  QStringLiteral("engwebp,gone"),
                  {QStringLiteral("porbr2018"), QStringLiteral("engwebp")}));
    // Portuguese is the default but is not enabled here. The switch to English loads the chapter
    // anew, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return world.model->chapter()->translation.id == QStringLiteral("engwebp"); },
        TestSupport::patienceMs));
    // With one translation enabled there is one language to choose, and it is the one being read.
    EXPECT_EQ(page.readingLanguages(), QStringList{page.readingLanguage()});
    EXPECT_EQ(BibleReaderPresentation::languageLabel(page.readingLanguage()),
              QStringLiteral("Inglês"));
    // Only engwebp is left, as "gone" matches no translation that can be read.
    ASSERT_EQ(page.readingTranslations().size(), 1);
    EXPECT_EQ(page.chapterCount(), 21);
    // The book picker names the books in English while an English translation is read.
    EXPECT_EQ(page.bookPickerLabel(*world.model->selectedBook()), QStringLiteral("John (Jn)"));

    // A current list, even empty, is never migrated again.
    world.defaults->setString(BibleWorkspacePage::enabledTranslationsKey, QString());
    world.defaults->setString(BibleWorkspacePage::legacyEnabledTranslationsKey,
                              QStringLiteral("porbr2018"));
    // A migration now would write porbr2018 over the empty text. What counts is that the current
    // key exists, not that it has content, so a reader who disabled everything keeps that choice.
    page.migrateLegacyTranslationSelectionIfNeeded();
    EXPECT_EQ(world.defaults->stringValue(BibleWorkspacePage::enabledTranslationsKey), QString());
}

TEST_F(BibleWorkspacePageTest, WithNeitherListTheDefaultIsReadAndNothingIsWritten)
{
    BibleWorkspacePage& page = world.loadedPage();
    // The list is worked out when asked for, and the next check shows that it is not stored.
    // Storing it would turn a default into a choice of the reader.
    EXPECT_EQ(page.enabledTranslationsRaw(), QStringLiteral("porbr2018,engwebp"))
        << "every translation the app came with";
    EXPECT_FALSE(world.defaults->contains(BibleWorkspacePage::enabledTranslationsKey));
    EXPECT_EQ(world.model->selectedTranslationID(), QStringLiteral("porbr2018"));
    // A stored workspace that names none reads as the reader.
    world.defaults->setString(BibleWorkspaces::settingKey, QStringLiteral("Reader"));
    // The setting was changed after the page was made, so the page reads the workspace from the
    // defaults on each call.
    EXPECT_EQ(page.workspace(), BibleWorkspace::reader);
}

TEST_F(BibleWorkspacePageTest, AFailedStartIsRetriedFromTheLoadingScreen)
{
    world.failing = true;
    // The comma runs consent first and then binds the reference to the new page, so the page finds
    // the receipt when it is made.
    BibleWorkspacePage& page = (world.consent(), world.makePage());
    page.shown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return world.model->phase().kind == Kind::failed; },
                                TestSupport::patienceMs));
    // The model keeps the technical cause apart from the sentence for the reader, which is checked
    // next.
    EXPECT_EQ(world.model->phase().failureText,
              QStringLiteral("SHA256: checksum do corpus divergente"));
    EXPECT_EQ(world.model->phase().statusLine(),
              QStringLiteral(
                  "A Bíblia não abriu porque os arquivos do app não passaram na verificação."));

    world.failing = false;
    // Records each phase from here on, so the failed phase that came before is not in the list.
    QList<Kind> phases;
    QObject::connect(world.model.get(), &BibleFeatureModel::phaseChanged, &page,
                     [&] { phases << world.model->phase().kind; });
    page.retry();
    // No events have run since retry, so a phase must have been announced within the call. The
    // check stops the test because first() needs an element.
    ASSERT_FALSE(phases.isEmpty());
    EXPECT_NE(phases.first(), Kind::failed) << "the loading screen shows at once";
    world.waitUntilReady();
}

TEST_F(BibleWorkspacePageTest, TheSearchRunsOncePausedAndTheClearButtonSearchesTwice)
{
    BibleWorkspacePage& page = world.loadedPage();
    // Each keystroke changes the text at once and starts a wait of its own.
    for (const char* typed : {"a", "am", "amo", "amor"})
        page.setSearchText(QString::fromLatin1(typed));
    EXPECT_EQ(world.model->searchText(), QStringLiteral("amor"));
    // Four keystrokes leave four waits pending: a new one does not cancel those before it. The
    // older ones therefore have to find out for themselves, when they end, that they are out of
    // date.
    EXPECT_EQ(world.timers.pending(), 4);
    EXPECT_EQ(world.timers.firstInterval(), BibleWorkspacePage::searchDebounce);
    EXPECT_FALSE(world.model->isSearching());
    // Ends all four waits, though only the one for "amor" may start a search.
    world.timers.elapseAll();
    EXPECT_TRUE(world.model->isSearching()) << "only the last keystroke's wait searches";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !world.model->isSearching(); }, TestSupport::patienceMs));
    EXPECT_FALSE(world.model->searchResults().isEmpty());

    page.clearSearch();
    EXPECT_TRUE(world.model->searchText().isEmpty());
    // The results are gone before any wait has ended, so the clear button does not depend on the
    // pause.
    EXPECT_TRUE(world.model->searchResults().isEmpty()) << "searched at once";
    // The four earlier waits are used up, so the one pending here was started by clearing.
    EXPECT_EQ(world.timers.pending(), 1) << "and once more after the pause";
}

TEST_F(BibleWorkspacePageTest, DeselectingTheLastVerseCollapsesTheStudySidebar)
{
    BibleWorkspacePage& page = world.loadedPage();
    QSignalSpy cleared(&page, &BibleWorkspacePage::studySelectionCleared);
    page.toggleVerse(john(1, 3));
    world.waitForEvidence();
    // The two open sections are what the collapse has to close. They are kept in the world's
    // disclosure and not in the page, which is why the checks read them there.
    page.setSectionExpanded(BibleStudySidebarSection::notes, true);
    page.setSectionExpanded(BibleStudySidebarSection::originals, true);
    page.toggleVerse(john(1, 5));
    world.waitForEvidence();
    // Takes verse 3 out again while verse 5 stays selected, so the sidebar must not react yet.
    page.toggleVerse(john(1, 3));
    world.waitForEvidence();
    EXPECT_EQ(world.disclosure.expandedSections.size(), 2) << "a verse is still selected";
    EXPECT_EQ(cleared.count(), 0);
    page.toggleVerse(john(1, 5));
    world.waitForEvidence();
    EXPECT_TRUE(world.disclosure.expandedSections.empty());
    // The signal is sent once for the whole sequence, on the step from one selected verse to none.
    EXPECT_EQ(cleared.count(), 1);
}

TEST_F(BibleWorkspacePageTest, ANewChapterReseedsTheSelectionsWithThePendingVerses)
{
    BibleWorkspacePage& page = world.loadedPage();
    EXPECT_TRUE(page.workspaceVerseSelection().belongsTo(QStringLiteral("JHN"), 1));
    EXPECT_EQ(page.workspaceVerseSelection().focus(BibleWorkspace::study), john(1, 1));

    // The workspace is set before the chapter changes, because translations is to receive the
    // whole set of verses asked for.
    page.setWorkspace(BibleWorkspace::translations);
    // The verses are out of order and one belongs to another chapter. In chapter 4, verse 5:1 is
    // dropped: translations takes 4:3 and 4:9 in verse order, while study holds one verse and
    // takes 4:9, the first one asked for.
    page.setPendingWorkspaceSelection({john(4, 9), john(5, 1), john(4, 3)});
    page.chooseChapter(4);
    world.waitForChapter(QStringLiteral("JHN"), 4);
    const BibleWorkspaceVerseSelectionState& state = page.workspaceVerseSelection();
    EXPECT_EQ(state.selection(BibleWorkspace::translations),
              (QList<BibleReference>{john(4, 3), john(4, 9)}));
    // The focus in translations is the first verse in order, not the first one asked for.
    EXPECT_EQ(state.focus(BibleWorkspace::translations), john(4, 3));
    EXPECT_EQ(state.selection(BibleWorkspace::study), QList<BibleReference>{john(4, 9)});
    EXPECT_EQ(state.focus(BibleWorkspace::askVelmo), john(4, 9));
    // The request is used once. If it stayed, the next chapter change would apply it again.
    EXPECT_TRUE(page.pendingWorkspaceSelection().isEmpty());

    // A plain chapter change resets every verse-scoped workspace to the first verse.
    page.stepChapter(1);
    world.waitForChapter(QStringLiteral("JHN"), 5);
    for (const BibleWorkspace workspace :
         {BibleWorkspace::study, BibleWorkspace::translations, BibleWorkspace::askVelmo})
        EXPECT_EQ(page.workspaceVerseSelection().focus(workspace), john(5, 1));
}

TEST_F(BibleWorkspacePageTest, NoteMarkersCountWrittenNotesAndEachColourOnce)
{
    BibleWorkspacePage& page = world.loadedPage();
    const BibleReference verse = john(1, 4);
    // The text holds only white space, so the note is stored for its colour alone.
    ASSERT_TRUE(world.notebook.addNote({verse.stableID()}, QStringLiteral("  \n "), std::nullopt,
                                       BibleStudyNote::Author::user, BibleHighlightColor::gold));
    EXPECT_EQ(page.noteCount(verse), 0) << "a blank note gives a colour, not a count";
    EXPECT_EQ(page.noteColors(verse), QList<BibleHighlightColor>{BibleHighlightColor::gold});

    ASSERT_TRUE(world.notebook.applyHighlight(BibleHighlightColor::blue, {verse.stableID()}));
    // One note on two verses counts in full for each of them, which gives verse 5 its count of 1.
    ASSERT_TRUE(world.notebook.addNote({verse.stableID(), john(1, 5).stableID()},
                                       QStringLiteral("A luz"), std::nullopt,
                                       BibleStudyNote::Author::user, BibleHighlightColor::rose));
    ASSERT_TRUE(world.notebook.addNote({verse.stableID()}, QStringLiteral("Vida"), std::nullopt,
                                       BibleStudyNote::Author::user, BibleHighlightColor::gold));
    // Verse 4 now has a blank note, a highlight and two written notes, "A luz" and "Vida". Only
    // the written ones count.
    EXPECT_EQ(page.noteCount(verse), 2);
    EXPECT_EQ(page.noteCount(john(1, 5)), 1);
    // Gold comes from two notes and is listed once. The order is not that of adding, since blue
    // was added before rose.
    EXPECT_EQ(page.noteColors(verse),
              (QList<BibleHighlightColor>{BibleHighlightColor::gold, BibleHighlightColor::rose,
                                          BibleHighlightColor::blue}));
    // A name the reader has given to a colour is stored as JSON under the colour's key and
    // replaces the usual name in the spoken label.
    world.defaults->setString(BibleWorkspacePage::noteColorNamesKey,
                              QStringLiteral("{\"gold\":\"Promessas\"}"));
    EXPECT_TRUE(page.noteIndicatorAccessibilityLabel(verse).startsWith(
        QStringLiteral("2 notas; cores: Promessas, ")));
    EXPECT_GT(page.notesRevision(), 0u);
}

TEST_F(BibleWorkspacePageTest, AnErasedLocalAccountLeavesTheModelToLoadAgainWhenShown)
{
    BibleWorkspacePage& page = world.loadedPage();
    page.toggleVerse(john(1, 3));
    world.waitForEvidence();
    // The hook is given only the model, so the page is not told and has to cope with a model that
    // has become empty.
    BibleLocalDataHook hook(*world.model);
    hook.eraseLocal();
    EXPECT_EQ(world.model->phase().kind, Kind::idle);
    // Chapter and selection go together, as a selection left behind would point into a chapter
    // that is no longer loaded.
    EXPECT_FALSE(world.model->chapter());
    EXPECT_TRUE(world.model->selectedReferences().isEmpty());
    // The page already counts as shown, so it is hidden first. Being shown again then finds the
    // model idle and starts the load.
    page.hidden();
    page.shown();
    world.waitUntilReady();
    EXPECT_EQ(world.model->chapter()->book.id, QStringLiteral("JHN"));
}

} // namespace workspacepage

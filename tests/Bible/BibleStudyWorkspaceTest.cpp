// The study workspace over the shipped corpus: John 3:16 word by word in Greek with the study
// of its first noun, Genesis 1:1 right to left in Hebrew, the verse list's one verse per
// workspace (and several in the translation workspace), the way back after a related passage,
// every card and row reached by the keyboard and named for a screen reader, and the screens
// rendered light and dark at the window's two widths.
#include "Bible/Widgets/Study/BibleStudyWorkspace.h"

#include "Bible/Presentation/BibleStudyPassagePresentation.h"
#include "Bible/Presentation/BibleStudyPresentation.h"
#include "Bible/Speech/BibleSpeechSynthesizer.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Sidebar/BibleCrossReferencesPanel.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Study/BibleAcademicGroupPanel.h"
#include "Bible/Widgets/Study/BibleDictionaryPanel.h"
#include "Bible/Widgets/Study/BibleInterlinearSection.h"
#include "Bible/Widgets/Study/BibleStudyPassageColumn.h"
#include "Bible/Widgets/Study/BibleStudyTile.h"
#include "Bible/Widgets/Study/BibleStudyView.h"
#include "Bible/Widgets/Study/BibleWordStudySection.h"
#include "Bible/Workspace/BibleWorkspaceVerseChoice.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleWorkspaceWorld.h"
#include "KeyboardOrder.h"
#include "ScreenRenders.h"
#include "TestWait.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <iostream>

#include <gtest/gtest.h>

namespace studyworkspace {

using BibleKit::BibleReference;
namespace Study = BibleStudyPresentation;

// Speech for tests that must make no sound. voice() finds a voice for whatever language it is
// asked about, so code that first checks for a voice gets one, while speak() and stop() do
// nothing.
struct SilentVoices final : BibleSpeechSynthesizer {
    std::optional<BibleSpeechVoice> voice(const QString& languageTag) override
    {
        // The language tag fills both fields, so "grc" gives {"grc", "grc"}. The result is never
        // nullopt.
        return BibleSpeechVoice{languageTag, languageTag};
    }
    void speak(const QString&, const BibleSpeechVoice&, double) override {}
    void stop() override {}
};

// Fixture with one workspace window per test over the shipped data. The workspace is built on
// *world.page, so `world` is declared first: members are destroyed in reverse order, and the
// workspace goes before the page it refers to.
class BibleStudyWorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the helpers never meet the
        // null `workspace` that this early return leaves behind.
        if (!BibleTesting::hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        world.consent();
        world.withRelatedPassages = true;
        world.makePage();
        // The page is already on the study workspace when the widget is built over it, so the
        // tests start there without switching.
        world.page->setWorkspace(BibleWorkspace::study);
        workspace =
            std::make_unique<BibleStudyWorkspace>(*world.page, std::make_unique<SilentVoices>());
        // The palette is set by hand, so colours do not depend on the desktop's own scheme.
        // render() returns to this same palette and size when it is done.
        workspace->setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
        workspace->resize(1024, 900);
        workspace->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(workspace.get()));
        // Focus widgets exist only in the active window. Without this, setFocus() would not move
        // QApplication::focusWidget(), and the keyboard checks would fail.
        QApplication::setActiveWindow(workspace.get());
        world.page->shown();
        // Readiness takes three things together: the ready phase, a chapter present, and no load
        // still running. A failure here is fatal, so the test body does not start on a half-loaded
        // page.
        waitFor([this] {
            return model().phase().kind == BibleFeaturePhase::Kind::ready && model().chapter() &&
                   !model().isChapterLoading();
        });
    }

    BibleFeatureModel& model() { return *world.model; }
    BibleStudyView& study() { return *workspace->studyView(); }
    BibleChapterVerseSidebar& verses() { return *workspace->verseSidebar(); }

    // Brings the window to rest before anything is measured. One layout can post a request for the
    // layout around it, so the pass is repeated six times. Animations are then jumped to their
    // end, and the last round delivers what that queued.
    void settle()
    {
        for (int pass = 0; pass < 6; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        for (auto* button : workspace->findChildren<DesignSystem::StyledButton*>())
            button->finishAnimations();
        QCoreApplication::processEvents();
    }
    // Runs the event loop until `done` holds, then settles, so callers can read geometry and focus
    // straight away. On a timeout the ASSERT records a fatal failure and leaves this helper only,
    // without settling; the calling function still goes on to its next line.
    void waitFor(const std::function<bool()>& done)
    {
        ASSERT_TRUE(QTest::qWaitFor(done, TestSupport::shippedCorpusPatienceMs));
        settle();
    }
    // Goes through the page's own choices, and skips a choice that already holds. The chapter is
    // compared after the book was chosen, so if the new book already stands at the wanted chapter,
    // no second request is made.
    void openChapter(const QString& bookID, qint64 chapter)
    {
        if (model().selectedBookID() != bookID)
            world.page->chooseBook(bookID);
        if (model().selectedChapter() != chapter)
            world.page->chooseChapter(chapter);
        // The loaded chapter is checked by its own book and number, not by the selection, which
        // says what was asked for and not what has arrived.
        waitFor([&] {
            return model().chapter() && model().chapter()->book.id == bookID &&
                   model().chapter()->chapter == chapter && !model().isChapterLoading();
        });
    }
    // Finds a verse's button by position: rows and verses run in parallel, so the index of the
    // verse in the chapter is the index of its row. In a chapter numbered from 1 without gaps,
    // verse 16 is at index 15. The chapter must be loaded. The result is null when the verse is
    // not in it or the list has no such row yet.
    BibleSidebarButton* row(qint64 verse)
    {
        const auto& chapter = model().chapter();
        for (qsizetype index = 0; index < chapter->verses.size(); ++index)
            if (chapter->verses[index].reference.verse == verse)
                return verses().rows().value(index);
        return nullptr;
    }
    // A verse chosen in the list, studied with its words' glosses.
    void choose(qint64 verse)
    {
        BibleSidebarButton* button = row(verse);
        ASSERT_TRUE(button);
        button->click();
        // This wait ends in settle(), which gives the column the turn it needs to ask for glosses.
        // Were both conditions in one wait, it could end before that request began, with nothing
        // loading yet.
        waitFor([&] {
            return model().selectedReference() && model().selectedReference()->verse == verse &&
                   !model().isEvidenceLoading();
        });
        // The column asks for the new words' glosses on its next turn.
        waitFor([&] { return !model().isOriginalWordGlossLoading(); });
    }
    // `detail`, when given, is saved apart too, to look at closely.
    void render(const QString& name, QWidget* detail = nullptr)
    {
        const QString pictureName = QStringLiteral("bible-studyview-") + name;
        // As tall as the column, so every section is drawn and measured.
        const auto beforeGrab = [&](const TestSupport::ScreenRenderPass& pass) {
            // Called for each rendered pass. The first settle() lets the pass's width and colours
            // take effect, because the height below is worked out from the viewport's width at
            // that moment.
            settle();
            QWidget* column = study().scrollArea()->widget();
            // Wrapped text makes the height depend on the width, so the layout is asked for its
            // height at the viewport's width. A column of 2360 gives a window 2400 tall; one of
            // 500 gives 540 and is raised to 900.
            const int tall =
                column->layout()->totalHeightForWidth(study().scrollArea()->viewport()->width()) +
                40;
            workspace->resize(pass.width, std::max(900, tall));
            settle();
            // Saved after the resize has settled, so the detail has the same layout, scheme and
            // width as the full picture of this pass.
            if (detail)
                TestSupport::saveScreenRender(*detail, pictureName + QStringLiteral("-detail"),
                                              pass.scheme, pass.width);
            // A label that does not wrap is cut when it gets less width than its text wants. One
            // pixel is allowed for rounding: a label wanting 120 passes at 119 and fails at 118.
            // Wrapping and hidden labels are left out.
            for (QLabel* label : column->findChildren<QLabel*>()) {
                if (label->isVisible() && !label->wordWrap()) {
                    EXPECT_LE(label->sizeHint().width(), label->width() + 1)
                        << "cut: " << label->text().toStdString();
                }
            }
        };
        TestSupport::renderScreens(*workspace, pictureName,
                                   {.height = 900, .beforeGrab = beforeGrab});
        // Puts back what SetUp chose, since a test may go on after its pictures, as the one on
        // related passages does with the keyboard.
        workspace->setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
        workspace->resize(1024, 900);
        settle();
    }

    BibleTesting::BibleWorkspaceWorld world;
    std::unique_ptr<BibleStudyWorkspace> workspace;
};

TEST_F(BibleStudyWorkspaceTest, JohnThreeSixteenWordByWordWithTheStudyOfItsFirstNoun)
{
    openChapter(QStringLiteral("JHN"), 3);
    EXPECT_EQ(verses().rows().size(), model().chapter()->verses.size());
    choose(16);

    // The chosen verse, its translation and its Greek words, left to right.
    const QList<BibleKit::OriginalToken> tokens = model().originalTokens();
    // An ASSERT, because first() and the indexes 0 and 1 below need the tokens to be there.
    ASSERT_GE(tokens.size(), 10);
    EXPECT_EQ(tokens.first().languageCode, QStringLiteral("grc"));
    const QStringList verseTexts = [&] {
        QStringList texts;
        for (QLabel* label : study().selectedVersePanel()->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    // The verse is sought by its first 20 characters in all the labels joined together, so it may
    // share a label with other text. The abbreviation on the next line must be the whole text of
    // one label.
    EXPECT_TRUE(verseTexts.join(u' ').contains(model().selectedVerse()->text.left(20)));
    EXPECT_TRUE(verseTexts.contains(model().selectedTranslation()->abbreviation));
    BibleInterlinearSection* words = study().interlinear();
    ASSERT_TRUE(words->grid());
    EXPECT_EQ(words->grid()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(words->grid()->orderedCells().size(), tokens.size());
    // Strictly smaller, so the two words must also stand side by side: in a grid of one column
    // both would have the same x.
    EXPECT_LT(words->card(tokens[0].id)->x(), words->card(tokens[1].id)->x());
    // The shipped syntactic analysis of Greek covers John's letters, not his gospel.
    EXPECT_TRUE(words->contextGlosses().isEmpty());

    // The first noun: θεός.
    const auto noun = std::find_if(tokens.cbegin(), tokens.cend(), [](const auto& token) {
        // Nouns are recognised by the start of their morphology code. A token without morphology
        // is passed over before its code is read.
        return token.morphology && token.morphology->code.startsWith(QStringLiteral("Gr,N,"));
    });
    ASSERT_NE(noun, tokens.cend());
    BibleStudyTile* card = words->card(noun->id);
    ASSERT_TRUE(card);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(card->button());
    EXPECT_EQ(spoken->text(QAccessible::Name), Study::tokenAccessibilityLabel(*noun));
    EXPECT_TRUE(spoken->text(QAccessible::Name).contains(QStringLiteral("lema ")));
    // Empty while the word is not under study. The same value is read again after the key press,
    // when it must say that it is.
    EXPECT_EQ(spoken->text(QAccessible::Value), QString());
    EXPECT_EQ(spoken->text(QAccessible::Description),
              QStringLiteral("Abre o estudo desta palavra"));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(words->grid());
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Palavras do versículo no original"));
    EXPECT_EQ(grid->childCount(), tokens.size()) << "every word is a cell a screen reader meets";

    // The keyboard reaches the card and chooses it.
    card->button()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card->button(), Qt::Key_Space);
    // The token id is compared as well as the loading flag, because a study of another word may
    // already be there, finished, when the key is pressed.
    waitFor([&] {
        return model().wordStudy() && model().wordStudy()->token.id == noun->id &&
               !model().isWordStudyLoading();
    });
    settle();
    // Looked up again by id: the tile held from before the choice need not be the one on screen
    // now.
    card = words->card(noun->id);
    EXPECT_EQ(QApplication::focusWidget(), card->button()) << "the keyboard stays on the word";
    spoken = QAccessible::queryAccessibleInterface(card->button());
    EXPECT_EQ(spoken->text(QAccessible::Value), QStringLiteral("Palavra em estudo"));
    EXPECT_TRUE(spoken->state().selected);
    // Tab must go to the word that follows in the verse. With the noun at index 3, the focused
    // button has to carry the id of tokens[4], so the noun may not be the last word.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->property("tokenID").toString(),
              tokens[noun - tokens.cbegin() + 1].id);

    // Its study: Greek has no free Portuguese dictionary; the verse's own English comes first.
    BibleWordStudySection* wordStudy = study().wordStudy();
    EXPECT_TRUE(wordStudy->isVisible());
    // The expected texts are made by the same presentation functions from the model's glosses.
    // These checks therefore cover which value reaches which row, not the wording, and they hold
    // whether or not glosses were loaded.
    const auto glosses = model().glosses(*noun);
    EXPECT_EQ(wordStudy->rowValue(QStringLiteral("Em português")),
              Study::portugueseStudyLine(*noun, glosses.portuguese));
    EXPECT_EQ(wordStudy->rowValue(QStringLiteral("Em inglês")),
              Study::englishSummary(std::nullopt, glosses.english));
    EXPECT_EQ(wordStudy->rowValue(QStringLiteral("Número Strong")), QStringLiteral("G2316"))
        << "Strong's own number for θεός, not the source's padded G23160";
    EXPECT_EQ(wordStudy->rowValue(QStringLiteral("Na Bíblia")),
              Study::occurrenceLabel(model().wordStudy()->occurrenceCount));
    EXPECT_GT(model().wordStudy()->occurrenceCount, 100);
    // Its dictionary: what the installed datasets say of the lemma, source and language first.
    ASSERT_TRUE(wordStudy->dictionary());
    const QStringList entries = wordStudy->dictionary()->itemLabels();
    // Only the academic entries are freed of repeats; the lexicon entries are added as they are.
    // Three academic entries with one repeat, and two lexicon entries, make four labels.
    EXPECT_EQ(entries.size(),
              BibleAcademicPresentation::deduplicated(model().academicLexicalEntries()).size() +
                  model().wordStudy()->lexiconEntries.size());
    for (const QString& label : entries)
        EXPECT_TRUE(label.endsWith(QStringLiteral(" · em inglês")) ||
                    label.endsWith(QStringLiteral(" · em português")))
            << label.toStdString();

    // The legend closes and stays closed.
    EXPECT_TRUE(study().legend()->isExpanded());
    study().legend()->headerButton()->click();
    settle();
    EXPECT_FALSE(study().legend()->isExpanded());
    // The page holds the state too, beside the widget, and both must agree after the click.
    EXPECT_FALSE(world.page->studyLegendExpanded());
    // Opened again so that the pictures below show the legend's contents.
    study().legend()->headerButton()->click();
    settle();

    render(QStringLiteral("john-3-16"));
}

TEST_F(BibleStudyWorkspaceTest, GenesisOneOneRunsRightToLeft)
{
    openChapter(QStringLiteral("GEN"), 1);
    choose(1);
    const QList<BibleKit::OriginalToken> tokens = model().originalTokens();
    ASSERT_GE(tokens.size(), 5);
    // Shows that the column did ask for glosses, so the failure checked next comes from a request
    // and not from the lack of one.
    EXPECT_GT(study().glossLoads(), 0);
    // The suite's engine opens no gloss index: every meaning reads as missing.
    EXPECT_TRUE(model().originalWordGlossFailed());
    EXPECT_EQ(Study::compactGloss(model().glosses(tokens[1]).portuguese, false),
              QStringLiteral("—"));
    BibleInterlinearSection* words = study().interlinear();
    EXPECT_EQ(words->grid()->layoutDirection(), Qt::RightToLeft);
    EXPECT_GT(words->card(tokens[0].id)->x(), words->card(tokens[1].id)->x())
        << "the first word at the right edge";
    // QRect::right() is left + width - 1, so a card flush with the edge of a grid 600 wide has its
    // right at 599.
    EXPECT_EQ(words->card(tokens[0].id)->geometry().right(), words->grid()->width() - 1);
    // The first word's dictionary: the Hebrew lexicon's entry.
    ASSERT_TRUE(study().wordStudy()->dictionary());
    // No word was pressed in this test: choosing the verse alone already brings the study of its
    // first word.
    EXPECT_FALSE(study().wordStudy()->dictionary()->itemLabels().isEmpty());
    render(QStringLiteral("genesis-1-1"));
}

TEST_F(BibleStudyWorkspaceTest, TheVerseListKeepsOneVerseHereAndSeveralInTheTranslations)
{
    openChapter(QStringLiteral("JHN"), 3);
    // Two choices in a row, to show that in this workspace the second replaces the first and is
    // not added to it.
    choose(3);
    choose(16);
    const QList<BibleReference> studied =
        world.page->workspaceVerseSelection().selection(BibleWorkspace::study);
    EXPECT_EQ(studied, QList{BibleReference(QStringLiteral("JHN"), 3, 16)});
    QAccessibleInterface* chosen = QAccessible::queryAccessibleInterface(row(16));
    EXPECT_EQ(chosen->text(QAccessible::Value), QStringLiteral("Escolhido"));
    EXPECT_EQ(chosen->text(QAccessible::Description), QStringLiteral("Estuda este versículo"));
    EXPECT_TRUE(chosen->state().selected);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row(3))->text(QAccessible::Value), QString())
        << "an unchosen row has no value";

    // The keyboard walks the rows; space chooses.
    row(16)->setFocus(Qt::TabFocusReason);
    // From the row of verse 16, Tab lands on the next row, so the space bar chooses verse 17.
    QTest::keyClick(row(16), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    waitFor(
        [&] { return model().selectedReference() && model().selectedReference()->verse == 17; });

    // The way back from a related passage, then a manual choice that ends it.
    world.page->setWorkspaceReturn(BibleWorkspaceReturn{
        BibleWorkspace::study, {BibleReference(QStringLiteral("JHN"), 3, 16)}});
    settle();
    ASSERT_TRUE(study().returnBanner()->isVisible());
    auto* back = study().returnBanner()->findChild<DesignSystem::AppActionButton*>();
    EXPECT_EQ(back->text(), Study::returnLabel(world.page->referenceLabel(
                                BibleReference(QStringLiteral("JHN"), 3, 16))));
    back->click();
    waitFor(
        [&] { return model().selectedReference() && model().selectedReference()->verse == 16; });
    // Going back uses the offer up: the banner is hidden and the page no longer holds a return.
    EXPECT_FALSE(study().returnBanner()->isVisible());
    EXPECT_EQ(world.page->workspaceReturn(), std::nullopt);
    world.page->setWorkspaceReturn(BibleWorkspaceReturn{
        BibleWorkspace::translations, {BibleReference(QStringLiteral("JHN"), 3, 2)}});
    settle();
    EXPECT_FALSE(study().returnBanner()->isVisible()) << "offered in another workspace";
    // The offer is cleared by this choice although its banner was not on screen. The choice also
    // leaves verse 5 as the study workspace's own, which is checked further down.
    choose(5);
    EXPECT_EQ(world.page->workspaceReturn(), std::nullopt) << "a choice by hand ends the offer";

    // The translation workspace ticks several, in verse order, focused on the last ticked.
    world.page->setWorkspace(BibleWorkspace::translations);
    settle();
    const auto ref = [](qint64 verse) { return BibleReference(QStringLiteral("JHN"), 3, verse); };
    BibleWorkspacePage& page = *world.page;
    // Empties the translation workspace's selection and focus, so that the ticks below start from
    // nothing. The state is copied, changed and handed back whole, which keeps the entries of the
    // other workspaces.
    page.setWorkspaceVerseSelection([&] {
        auto state = page.workspaceVerseSelection();
        state.selections[BibleWorkspace::translations] = {};
        state.focused.erase(BibleWorkspace::translations);
        return state;
    }());
    // Ticked as 5, 2, 9 so that the order of ticking differs from the verse order: the selection
    // must read 2, 5, 9 with the focus on 9.
    for (const qint64 verse : {5, 2, 9})
        page.selectWorkspaceVerse(ref(verse));
    EXPECT_EQ(page.workspaceVerseSelection().selection(BibleWorkspace::translations),
              (QList{ref(2), ref(5), ref(9)}));
    EXPECT_EQ(page.workspaceVerseSelection().focus(BibleWorkspace::translations), ref(9));
    // Choosing a ticked verse again unticks it. With 2 and 5 left, the focus goes to 5, the later
    // verse, and not to 2, which was the one ticked just before 9.
    page.selectWorkspaceVerse(ref(9));
    EXPECT_EQ(page.workspaceVerseSelection().focus(BibleWorkspace::translations), ref(5));
    EXPECT_EQ(page.workspaceVerseSelection().selection(BibleWorkspace::study), QList{ref(5)})
        << "each workspace keeps its own";

    // Shown from another chapter: it loads first, then holds the given verses sorted.
    BibleWorkspaceVerseChoice::showWorkspaceSelection(
        page,
        {BibleReference(QStringLiteral("ROM"), 5, 8), BibleReference(QStringLiteral("ROM"), 5, 1)});
    waitFor([&] {
        return model().chapter() && model().chapter()->book.id == u"ROM" &&
               !model().isChapterLoading();
    });
    EXPECT_EQ(page.workspaceVerseSelection().selection(BibleWorkspace::translations),
              (QList{BibleReference(QStringLiteral("ROM"), 5, 1),
                     BibleReference(QStringLiteral("ROM"), 5, 8)}));
    // The verses were given as 8, then 1. The focus goes to the first in verse order, unlike
    // ticking by hand, where it follows the last tick.
    EXPECT_EQ(page.workspaceVerseSelection().focus(BibleWorkspace::translations),
              BibleReference(QStringLiteral("ROM"), 5, 1));

    // The reader changes no selection.
    page.setWorkspace(BibleWorkspace::reader);
    // The whole state is kept for the comparison, so a change to another workspace's selection or
    // focus would be noticed as well. Romans 5 is already open, so the call has no other chapter
    // to wait for.
    const auto before = page.workspaceVerseSelection();
    BibleWorkspaceVerseChoice::showWorkspaceSelection(
        page, {BibleReference(QStringLiteral("ROM"), 5, 3)});
    EXPECT_EQ(page.workspaceVerseSelection(), before);
}

// The rows of a chapter opened on screen are Tab stops, in the reading order, on the turn that
// lists them, not one turn later.
TEST_F(BibleStudyWorkspaceTest, AnotherChaptersVerseRowsAreReachableOnTheTurnThatListsThem)
{
    openChapter(QStringLiteral("JHN"), 3);
    // Empty until the rows are first found listed. The order is recorded once, and later turns do
    // not overwrite it.
    std::optional<QStringList> read;
    // The number of rows is compared too, since the model can hold chapter 4 while the list still
    // shows chapter 3. The two chapters differ in length, so old rows do not pass for new ones.
    const auto listed = [this] {
        const auto& chapter = model().chapter();
        return chapter && chapter->chapter == 4 && !model().isChapterLoading() &&
               verses().rows().size() == chapter->verses.size();
    };
    // Queued behind the workspace's own refresh, which the same change queues first.
    QObject::connect(&model(), &BibleFeatureModel::chapterChanged, workspace.get(), [&] {
        QMetaObject::invokeMethod(
            workspace.get(),
            [&] {
                // Only the first turn with the rows in place counts. Reading again later would
                // hide rows that became reachable a turn late.
                if (!read && listed())
                    read = KeyboardOrder::readingOrder(&verses());
            },
            Qt::QueuedConnection);
    });
    world.page->chooseChapter(4);
    // The order is recorded inside the wait, before the settle() that ends it, so the extra event
    // passes there cannot repair it.
    waitFor([&] { return read.has_value(); });
    ASSERT_TRUE(read);
    QStringList rows;
    for (const BibleSidebarButton* row : verses().rows())
        rows << KeyboardOrder::controlName(row);
    ASSERT_FALSE(rows.isEmpty());
    // The sidebar's reading order may hold other controls. They are dropped by name and the rest
    // keep their places, so a row that is missing or out of order still shows in the comparison.
    read->removeIf([&rows](const QString& name) { return !rows.contains(name); });
    EXPECT_EQ(KeyboardOrder::lines(*read), KeyboardOrder::lines(rows));
}

TEST_F(BibleStudyWorkspaceTest, ThePageShowsTheStudyWorkspaceFromItsSwitch)
{
    BibleView view(*world.page);
    // The view is built over a page already set to the study workspace. The cast gives null for
    // content of another type, so this checks the type and not only that something is shown.
    EXPECT_TRUE(qobject_cast<BibleStudyWorkspace*>(view.shownWorkspaceContent()));
}

TEST_F(BibleStudyWorkspaceTest, JohnThreeSixteenWithItsNotesTextualNotesAndRelatedPassages)
{
    openChapter(QStringLiteral("JHN"), 3);
    choose(16);
    BibleStudyPassageColumn* passage = study().passage();
    ASSERT_TRUE(passage);
    // The expected sections are worked out from the model's data, apart from the widgets, and then
    // held against what the column shows.
    const BibleStudyPassageSections shown = BibleStudyPassagePresentation::sections(
        model().academicEntries(), model().witnesses(), model().crossReferences());
    std::cout << "John 3:16 holds " << model().academicEntries().size() << " academic entries in "
              << shown.passageGroups.size() << " groups, " << model().witnesses().size()
              << " witnesses, " << model().crossReferences().size() << " related passages\n";
    for (const BibleAcademicGroup& group : shown.passageGroups)
        std::cout << "  " << group.kind.toStdString() << ": " << group.entries.size() << "\n";
    for (const BibleKit::TextualWitness& witness : model().witnesses())
        std::cout << "  witness " << witness.witnessType.toStdString() << " "
                  << witness.provenance.datasetID.toStdString() << "\n";

    // Each section shows exactly when the verse has data of its kind, in the column's order.
    EXPECT_EQ(passage->passageNotesSection()->isVisible(), shown.showsPassageNotes());
    EXPECT_EQ(passage->witnessesPanel()->isVisible(), shown.showsWitnesses());
    EXPECT_EQ(passage->relatedPassagesSection()->isVisible(), shown.showsRelatedPassages);
    EXPECT_GT(passage->y(), study().wordStudy()->y()) << "below the word study";
    QList<BibleAcademicGroupPanel*> panels;
    // The cast goes by C++ type, so finding the panels does not depend on the class having a Qt
    // meta-object of its own.
    for (QWidget* child : passage->passageNotesSection()->findChildren<QWidget*>())
        if (auto* panel = dynamic_cast<BibleAcademicGroupPanel*>(child))
            panels << panel;
    // The loop indexes both lists together, so their lengths must match first. It also expects the
    // panels among the children in the same order as the groups.
    ASSERT_EQ(panels.size(), shown.passageGroups.size());
    for (qsizetype index = 0; index < panels.size(); ++index) {
        EXPECT_EQ(panels[index]->kind(), shown.passageGroups[index].kind);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(panels[index])->text(QAccessible::Name),
                  shown.passageGroups[index].title);
    }
    // A screen reader meets every section, panel and text of them.
    QStringList heard;
    // Walks the accessibility tree from the column down, a node before its children, and notes
    // each name. A std::function is used because the lambda has to call itself.
    const std::function<void(QAccessibleInterface*)> listen = [&](QAccessibleInterface* node) {
        heard << node->text(QAccessible::Name);
        for (int child = 0; child < node->childCount(); ++child)
            listen(node->child(child));
    };
    listen(QAccessible::queryAccessibleInterface(passage));
    for (const QString& name :
         {BibleStudyPassagePresentation::passageNotesTitle, QStringLiteral("Notas de estudo"),
          BibleStudyPassagePresentation::witnessesSectionTitle,
          BibleStudyPassagePresentation::witnessesTitle,
          BibleStudyPassagePresentation::relatedPassagesTitle,
          BibleAcademicPresentation::readableContent(shown.passageGroups.first().entries.first())})
        EXPECT_TRUE(heard.contains(name)) << name.toStdString();
    ASSERT_TRUE(shown.showsPassageNotes()) << "the shipped notes cover John 3:16";
    ASSERT_TRUE(shown.showsRelatedPassages) << "the shipped cross references cover John 3:16";

    render(QStringLiteral("john-3-16-passage"), passage);

    // The keyboard reaches a related passage; it opens here, with the way back.
    QList<BibleSidebarButton*> chips;
    for (QWidget* child : passage->crossReferences()->findChildren<QWidget*>())
        if (auto* chip = qobject_cast<BibleSidebarButton*>(child))
            chips << chip;
    ASSERT_FALSE(chips.isEmpty());
    // A copy, because opening the passage changes the chosen verse and with it the model's related
    // passages, while the target is still needed for the checks after the key press.
    const BibleKit::BibleCrossReference first = model().crossReferences().first();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chips.first())->text(QAccessible::Name),
              QStringLiteral("Abrir ") + first.targetLabel() + QStringLiteral(", ") +
                  QString::number(first.votes) + QStringLiteral(" votos"));
    // Masked, because a focus policy may combine ways of taking focus: StrongFocus holds the Tab
    // bit along with the click bit and passes.
    EXPECT_EQ(chips.first()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    chips.first()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chips.first(), Qt::Key_Space);
    // The target may lie in another chapter, so the wait covers the chapter's text as well as the
    // evidence for the new verse.
    waitFor([&] {
        return model().selectedReference() == first.targetStart && model().chapter() &&
               !model().isChapterLoading() && !model().isEvidenceLoading();
    });
    EXPECT_EQ(world.page->workspaceVerseSelection().selection(BibleWorkspace::study),
              QList{first.targetStart});
    const BibleReference johnThreeSixteen(QStringLiteral("JHN"), 3, 16);
    // The return names the verse that was left, not the one opened: that is where the banner's
    // button leads.
    EXPECT_EQ(world.page->workspaceReturn(),
              (BibleWorkspaceReturn{BibleWorkspace::study, {johnThreeSixteen}}));
    ASSERT_TRUE(study().returnBanner()->isVisible());
    study().returnBanner()->findChild<DesignSystem::AppActionButton*>()->click();
    waitFor([&] {
        return model().selectedReference() == johnThreeSixteen && !model().isChapterLoading() &&
               !model().isEvidenceLoading();
    });
    EXPECT_TRUE(passage->relatedPassagesSection()->isVisible());
}

TEST_F(BibleStudyWorkspaceTest, GenesisThirteenThreeShowsTheHebrewVariantsReading)
{
    openChapter(QStringLiteral("GEN"), 13);
    choose(3);
    ASSERT_EQ(model().witnesses().size(), 1);
    const BibleKit::TextualWitness& variant = model().witnesses().first();
    ASSERT_TRUE(variant.reading && variant.note);
    // The marks must be in the data to begin with; otherwise finding the text without them below
    // would prove nothing.
    EXPECT_TRUE(variant.reading->contains(u'/') && variant.note->contains(u'/'));
    QWidget* witnesses = study().passage()->witnessesPanel();
    ASSERT_TRUE(witnesses->isVisible());
    QStringList shown;
    // Whole label texts are collected and matched exactly, so a reading stored as "a/b" has to
    // appear as "ab"; a label that kept the slash would not match.
    for (QLabel* label : witnesses->findChildren<QLabel*>())
        shown << label->text();
    // Read "his tent", written "her tent": both shown as words, without their morpheme marks.
    for (const QString& line :
         {QString(*variant.reading).remove(u'/'), QString(*variant.note).remove(u'/'),
          QStringLiteral("Hebraico — gramática de cada palavra")})
        EXPECT_TRUE(shown.contains(line)) << line.toStdString();
    render(QStringLiteral("genesis-13-3-witness"), witnesses);
}

TEST_F(BibleStudyWorkspaceTest, AVerseWithoutNotesOrPassagesTakesNoSpaceForThem)
{
    openChapter(QStringLiteral("JHN"), 3);
    choose(16);
    // Visible at first, so that its absence below is the result of clearing the selection.
    ASSERT_TRUE(study().passage()->isVisible());
    // Nothing of any kind: the sections are gone, and the column with them.
    model().clearSelection();
    settle();
    // Refreshed directly, so the checks below read a column drawn from the emptied model whatever
    // updates were still queued.
    study().refresh();
    EXPECT_TRUE(model().academicEntries().isEmpty() && model().witnesses().isEmpty() &&
                model().crossReferences().isEmpty());
    EXPECT_FALSE(study().passage()->isVisible());
    EXPECT_FALSE(study().passage()->passageNotesSection()->isVisible());
    EXPECT_FALSE(study().passage()->relatedPassagesSection()->isVisible());
}

// A plain TEST without the fixture: the entries are made by hand, so it needs no shipped data and
// runs where the other tests are skipped.
TEST(BibleDictionaryPanelTest, AWordWithoutEntriesSaysSoAndRepeatsNone)
{
    // Takes the texts of hidden labels too, since findChildren() does not look at visibility. The
    // panels here are never shown on screen.
    const auto texts = [](const QWidget& panel) {
        QStringList found;
        for (const QLabel* label : panel.findChildren<QLabel*>())
            found << label->text();
        return found;
    };
    const BibleDictionaryPanel empty({}, {});
    EXPECT_TRUE(
        texts(empty).contains(QStringLiteral("Nenhum verbete instalado para esta palavra.")));
    EXPECT_TRUE(empty.itemLabels().isEmpty());

    BibleKit::BibleAcademicEntry entry;
    entry.id = QStringLiteral("a1");
    entry.kind = QStringLiteral("ubs-lexicon");
    entry.title = QStringLiteral("θεός");
    // Two paragraphs parted by an empty line. The second is what gives this entry something to
    // unfold.
    entry.content = QStringLiteral("Deus\n\ndeus, divindade");
    entry.languageCode = QStringLiteral("pt-BR");
    entry.provenance.datasetID = QStringLiteral("ubs.greek-lexicon");
    // No language is set here, yet the label expected below ends in "em inglês". Its definition is
    // a single paragraph, so it gets nothing to unfold.
    BibleKit::LexiconEntry lexicon;
    lexicon.id = QStringLiteral("l1");
    lexicon.definition = QStringLiteral("God");
    lexicon.provenance.datasetID = QStringLiteral("local.lexicon");
    // The same academic entry is handed in twice and must be listed once, ahead of the lexicon
    // entry.
    const BibleDictionaryPanel panel({entry, entry}, {lexicon});
    EXPECT_EQ(panel.itemLabels(),
              (QStringList{QStringLiteral("Sociedades Bíblicas Unidas · em português"),
                           QStringLiteral("local.lexicon · em inglês")}))
        << "the repeated entry once; an unknown dataset by its id";
    EXPECT_FALSE(
        texts(panel).contains(QStringLiteral("Nenhum verbete instalado para esta palavra.")));
    const QList<BibleDisclosure*> more = panel.findChildren<BibleDisclosure*>();
    ASSERT_EQ(more.size(), 1) << "only the entry with a second paragraph";
    EXPECT_FALSE(more.first()->isExpanded());
    // The state is read right after the click with no event loop between, so it must change at
    // once and not when an animation ends.
    more.first()->headerButton()->click();
    EXPECT_TRUE(more.first()->isExpanded());
}

} // namespace studyworkspace

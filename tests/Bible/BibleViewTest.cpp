// The Bible page drawn on the shipped corpus: John 3 and Genesis 1 with a verse selected, in
// both appearances at 1024 and 1920 px (the Hebrew right to left with its points, in a face
// that has every mark); the consent screen and its gate; the failure screen; the reader's
// verses reached by keyboard and read by a screen reader as one button each.
#include "Bible/Widgets/BibleView.h"
#include "Bible/Presentation/BibleDataFailureTexts.h"
#include "Bible/Widgets/BibleAccessConsentView.h"
#include "Bible/Widgets/BibleChapterView.h"
#include "Bible/Widgets/BibleOriginalTextLayout.h"
#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleSelectionBar.h"
#include "Bible/Widgets/BibleWorkspaceBar.h"
#include "Bible/Widgets/BibleWorkspaceTabButton.h"
#include "Bible/Widgets/Sources/BibleSourcesView.h"
#include "Bible/Workspace/BibleReaderPresentation.h"
#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleWorkspaceWorld.h"
#include "ScreenRenders.h"
#include "UnnamedFocusStops.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QRawFont>
#include <QTest>

namespace bibleview {

using BibleKit::BibleReference;
using DesignSystem::ColorScheme;
using namespace BibleTesting;

// Brings the page to its final look before it is measured or saved. The order matters: layout
// first, then the chapter that depends on the resulting width, then the animations, and last the
// events those steps have posted.
void settle(BibleView& view)
{
    // Laying out one widget can ask for the layout of another, so delivery is repeated. The number
    // of passes is fixed, so this ends even if requests keep coming.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    // There is no reader while the consent screen or another workspace is shown, so null is an
    // ordinary case here.
    if (BibleReaderView* reader = view.readerView())
        reader->chapterView()->settle();
    // Jumps each animation to its end value instead of waiting, so that a picture does not depend
    // on how fast the test runs. Only animations parented somewhere under the view are found.
    for (auto* animation : view.findChildren<DesignSystem::AnimatedValue*>())
        animation->finish();
    QCoreApplication::processEvents();
}

// The page saved as `name`'s picture, and that same picture's texts walked for contrast.
void saveReadablePicture(BibleView& shown, const QString& name, ColorScheme scheme, int width)
{
    const QString file = TestSupport::screenRenderFile(name, scheme, width);
    // The findings are compared as one joined text, so a failure prints them all. The check does
    // not stop the test, and the remaining sizes and appearances are still drawn.
    EXPECT_EQ(TestSupport::savedScreenWalk(shown, file).findings.join(u'\n').toStdString(), "")
        << "the Bible page";
}

// The world owns the page and its model, and the view is a window onto them that can be thrown
// away and made again. Tests replace the view to change size or appearance while the loaded model
// stays.
class BibleViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Absent data skips the test, but data that is present and does not open fails it in the
        // next check.
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        ASSERT_TRUE(shippedEngine().ok()) << shippedEngine().error().description().toStdString();
    }

    // Makes the page only if there is none, so repeated calls draw the same page and model in a
    // new view. A test that needs an untouched page resets world.page first. The returned
    // reference is valid until the view is reset or show is called again.
    BibleView& show(ColorScheme scheme, int width)
    {
        if (!world.page)
            world.makePage();
        // Where the caller has not reset the view, the new one is built before the old one is
        // destroyed, and both stand on the page for a moment.
        view = std::make_unique<BibleView>(*world.page);
        // Appearance and size are set before the window is shown, so the first drawing already
        // uses them.
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(width, 900);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle(*view);
        return *view;
    }

    // Valid only while the reader workspace is shown, because the reader view is dereferenced
    // without a check.
    BibleChapterView* chapterView() const { return view->readerView()->chapterView(); }

    // Opens a chapter with one verse selected, scrolled to it.
    void open(const QString& bookID, qint64 chapter, qint64 verse)
    {
        // If the book is already selected it must stand at chapter 1, since the wait below is for
        // that chapter. The render test keeps to this by moving from John to Genesis and back on
        // each round.
        if (world.model->selectedBookID() != bookID)
            world.page->chooseBook(bookID);
        // A newly chosen book opens at chapter 1. Waiting for it keeps that load from arriving
        // after the chapter chosen next.
        world.waitForChapter(bookID, 1);
        if (chapter != 1) {
            world.page->chooseChapter(chapter);
            world.waitForChapter(bookID, chapter);
        }
        // Toggling a selected verse takes it out, so after this loop the verse asked for is the
        // only one selected.
        for (const BibleReference& selected : world.model->selectedReferences())
            world.page->toggleVerse(selected);
        world.page->toggleVerse(BibleReference(bookID, chapter, verse));
        // The evidence loads after the selection, and the page is settled only once it has
        // arrived, so that the layout includes it.
        world.waitForEvidence();
        settle(*view);
    }

    // The world must stay declared before the view. Members are destroyed in reverse order, and
    // the view refers to the world's page.
    BibleWorkspaceWorld world;
    std::unique_ptr<BibleView> view;
};

TEST_F(BibleViewTest, JohnThreeAndGenesisOneRenderWithAVerseSelected)
{
    // Given before the first page is made, so the loop goes straight to the Bible and not to the
    // consent screen.
    world.consent();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            BibleView& shown = show(scheme, width);
            world.waitUntilReady();
            settle(shown);
            ASSERT_EQ(shown.workspaceArea()->isVisible(), true);

            open(QStringLiteral("JHN"), 3, 16);
            BibleChapterView* chapter = chapterView();
            // John 3 has 36 verses, one row each. This check stops the test, because row 15 is
            // read right after it.
            ASSERT_EQ(chapter->chapterLayout().rows().size(), 36);
            EXPECT_EQ(chapter->chapterLayout().tag(), QStringLiteral("— GREGO KOINÉ"));
            // Rows count from 0, so row 15 is verse 16, the selected one.
            EXPECT_FALSE(chapter->chapterLayout().rows()[15].original.isHebrew());
            // The row's rectangle is given in the chapter widget's coordinates. Taking away the
            // viewport's position brings it into the viewport's own, where the two can be
            // compared. Touching is enough, so a partly visible verse passes.
            EXPECT_TRUE(chapter->viewport()->rect().intersects(
                chapter->shownRowRect(15).translated(-chapter->viewport()->pos()).toRect()))
                << "the selected verse is scrolled into view";
            saveReadablePicture(shown, QStringLiteral("bible-john3"), scheme, width);

            open(QStringLiteral("GEN"), 1, 1);
            const BibleChapterLayout& genesis = chapterView()->chapterLayout();
            ASSERT_EQ(genesis.rows().size(), 31);
            EXPECT_EQ(genesis.tag(), QStringLiteral("— HEBRAICO BÍBLICO"));
            const BibleOriginalTextLayout& line = genesis.rows()[0].original;
            ASSERT_TRUE(line.isHebrew());
            // Genesis 1:1 has seven Hebrew words. The check also guards the reads of cells 0 and
            // 1.
            ASSERT_GE(line.cells().size(), 7);
            // The first word stands at the right, the next to its left.
            EXPECT_GT(line.cells()[0].rect.left(), line.cells()[1].rect.left());
            // Half a pixel is allowed at either edge, since text widths are fractions.
            EXPECT_LE(line.cells()[0].rect.right(), line.size().width() + 0.5);
            for (const auto& cell : line.cells())
                EXPECT_GE(cell.rect.left(), -0.5) << "nothing cut at the left";
            // This picture is saved only, without the contrast walk that John 3 goes through.
            TestSupport::saveScreenRender(
                shown,
                TestSupport::screenRenderFile(QStringLiteral("bible-genesis1"), scheme, width));
            // Only the view goes. The page keeps Genesis selected, so the next round has to choose
            // John again and begins at its first chapter.
            view.reset();
        }
}

TEST_F(BibleViewTest, TheOriginalFacesHaveEveryPointAndAccentOfTheirWords)
{
    world.loadedPage();
    // Returns the missing characters as hexadecimal codes, so a failure names them: a face without
    // U+05B0 gives "5b0 ". An empty result means that everything is covered.
    const auto covered = [](const QFont& font, const QString& words) {
        // A raw font is a single physical face. Asking it leaves out the substitution Qt does when
        // drawing text, which would hide a missing mark behind another font.
        const QRawFont raw = QRawFont::fromFont(font);
        QString missing;
        // Goes by whole code points, so a character stored as a surrogate pair is looked up once
        // and not as two halves.
        for (const char32_t character : words.toUcs4())
            if (character != U' ' && !raw.supportsCharacter(character))
                missing += QString::number(uint(character), 16) + u' ';
        return missing;
    };
    world.page->chooseBook(QStringLiteral("GEN"));
    world.waitForChapter(QStringLiteral("GEN"), 1);
    QString hebrew;
    // Tokens are grouped by verse, and the chapter's words are gathered into one text. The Hebrew
    // goes through displaySurface, while the Greek below is taken as stored.
    for (const auto& tokens : world.model->chapterOriginalTokens())
        for (const BibleKit::OriginalToken& token : tokens)
            hebrew += BibleReaderPresentation::displaySurface(token);
    // Without words the check below would pass with nothing tested.
    ASSERT_FALSE(hebrew.isEmpty());
    EXPECT_EQ(covered(BibleOriginalTextLayout::surfaceFont(true), hebrew), QString());

    world.page->chooseBook(QStringLiteral("JHN"));
    world.waitForChapter(QStringLiteral("JHN"), 1);
    QString greek;
    for (const auto& tokens : world.model->chapterOriginalTokens())
        for (const BibleKit::OriginalToken& token : tokens)
            greek += token.surface;
    ASSERT_FALSE(greek.isEmpty());
    EXPECT_EQ(covered(BibleOriginalTextLayout::surfaceFont(false), greek), QString());
}

TEST_F(BibleViewTest, VersesAreReachedByKeyboardAndReadAsButtons)
{
    world.loadedPage();
    BibleView& shown = show(ColorScheme::light, 1024);
    BibleChapterView* chapter = chapterView();
    chapter->setFocus();
    // The keyboard starts at verse 1, so two steps down reach verse 3, and Space selects it.
    QTest::keyClick(chapter, Qt::Key_Down);
    QTest::keyClick(chapter, Qt::Key_Down);
    QTest::keyClick(chapter, Qt::Key_Space);
    world.waitForEvidence();
    EXPECT_EQ(world.model->selectedReferences(),
              QList<BibleReference>{BibleReference(QStringLiteral("JHN"), 1, 3)});

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chapter);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    // Children 0 to 50 are the verses and child 51 is the button, so verse n is child n - 1.
    EXPECT_EQ(list->childCount(), 52) << "51 verses and the translation's button";
    QAccessibleInterface* third = list->child(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->role(), QAccessible::Button);
    EXPECT_TRUE(third->text(QAccessible::Name).startsWith(QStringLiteral("Versículo 3: ")));
    // Selection is told twice, as words in the value and as a state flag, and both have to follow
    // the model.
    EXPECT_EQ(third->text(QAccessible::Value), QStringLiteral("Selecionado para estudo"));
    EXPECT_EQ(third->text(QAccessible::Help), BibleReaderPresentation::verseAccessibilityHint);
    EXPECT_TRUE(third->state().selected);
    EXPECT_TRUE(third->state().focused);
    // Focus must agree from both sides: the verse says it is focused, and the list names that
    // verse as its focused child.
    EXPECT_EQ(list->focusChild(), third);
    EXPECT_EQ(list->child(51)->text(QAccessible::Name), QStringLiteral("Sobre esta tradução"));

    QAccessibleInterface* fourth = list->child(3);
    EXPECT_EQ(fourth->text(QAccessible::Value), QStringLiteral("Não selecionado"));
    // Presses verse 4 the way a screen reader does, without mouse or keys. It is added to the
    // selection, so verse 3 stays and the count becomes 2.
    fourth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    world.waitForEvidence();
    EXPECT_EQ(world.model->selectedReferences().size(), 2);

    // The workspace tabs are reached by keyboard too, and say which one is active.
    BibleWorkspaceTabButton* study = shown.workspaceBar()->tab(BibleWorkspace::study);
    study->setFocus();
    QTest::keyClick(study, Qt::Key_Space);
    settle(shown);
    EXPECT_EQ(world.page->workspace(), BibleWorkspace::study);
    // Two verses are still selected here, so the bar is hidden because of the workspace and not
    // for lack of a selection.
    EXPECT_FALSE(shown.selectionBar()->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(study)->role(), QAccessible::PageTab);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(study)->state().selected);

    // The round button shows the sources and licences page.
    shown.workspaceBar()->tab(BibleWorkspace::sources)->click();
    settle(shown);
    // The cast gives null for any other widget, so this checks the kind of content shown.
    EXPECT_TRUE(qobject_cast<BibleSourcesView*>(shown.shownWorkspaceContent()));
}

TEST_F(BibleViewTest, TheConsentScreenEntersOnlyOnceTheConditionsAreAccepted)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            // Forces show to make a new page. No view is alive at this point, because each round
            // ends by resetting it, and a view must not outlive its page.
            world.page.reset();
            BibleView& shown = show(scheme, width);
            BibleAccessConsentView* consent = shown.consentView();
            ASSERT_NE(consent, nullptr);
            EXPECT_TRUE(consent->isVisible());
            EXPECT_FALSE(consent->enterButton()->isEnabled());
            // The cloud box is disabled in every size and appearance, whatever the state of the
            // acceptance box.
            EXPECT_FALSE(consent->cloudSyncBox()->isEnabled());
            // Idle means that showing the consent screen has not started a load.
            EXPECT_EQ(world.model->phase().kind, BibleFeaturePhase::Kind::idle);
            saveReadablePicture(shown, QStringLiteral("bible-consent"), scheme, width);
            view.reset();
        }
    // The page of the last round is used again. Nothing was accepted on it, so a new view shows
    // the consent screen once more.
    BibleView& shown = show(ColorScheme::light, 1024);
    BibleAccessConsentView* consent = shown.consentView();
    consent->acceptBox()->setChecked(true);
    EXPECT_TRUE(consent->enterButton()->isEnabled());
    // Unticking has to close the way again, so the button follows the box in both directions.
    consent->acceptBox()->setChecked(false);
    EXPECT_FALSE(consent->enterButton()->isEnabled());
    consent->acceptBox()->setChecked(true);
    consent->enterButton()->click();
    // Entering removes the consent view, so the pointer taken above must not be used from here on.
    EXPECT_EQ(shown.consentView(), nullptr);
    // Checked before any events are run, so the loading screen has to appear within the click
    // itself.
    EXPECT_TRUE(shown.loadingView()->isVisible());
    world.waitUntilReady();
    settle(shown);
    EXPECT_TRUE(shown.workspaceArea()->isVisible());
}

// The consent screen and the sheet of what the Bible reads and keeps name every place Tab
// stops at; the sheet takes the keyboard and keeps Tab inside.
TEST_F(BibleViewTest, TheConsentScreenAndItsDisclosureNameEveryTabStop)
{
    world.page.reset();
    BibleView& shown = show(ColorScheme::light, 1024);
    // Qt gives keyboard focus only within the active window, so the walk over the Tab stops waits
    // until this one is active.
    QApplication::setActiveWindow(&shown);
    ASSERT_TRUE(TestSupport::waitFor([&] { return shown.isActiveWindow(); }));
    // The screen is walked before the sheet opens, because the open sheet keeps Tab to itself.
    const QStringList screen = TestSupport::keyboardFaultsOfPlace(&shown, &shown);
    EXPECT_TRUE(screen.isEmpty()) << screen.join('\n').toStdString();
    shown.consentView()->showDisclosure();
    const QStringList faults =
        TestSupport::keyboardFaultsOfOpened(shown.consentView()->disclosureSheet());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(BibleViewTest, AFailedStartShowsItsTextAndRetries)
{
    // Set before the page is made and shown, so that the first load already meets the failure.
    world.failing = true;
    world.consent();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        BibleView& shown = show(scheme, 1024);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return world.model->phase().kind == BibleFeaturePhase::Kind::failed; },
            TestSupport::patienceMs));
        settle(shown);
        EXPECT_TRUE(shown.failureView()->isVisible());
        // What happened, then what to do about it.
        QStringList said;
        // Asks about visibility relative to the failure view, so a label hidden inside it does not
        // count as said.
        for (const QLabel* label : shown.failureView()->findChildren<QLabel*>())
            if (label->isVisibleTo(shown.failureView()))
                said << label->text();
        EXPECT_TRUE(said.contains(QStringLiteral("SHA256: checksum do corpus divergente")))
            << said.join(u'|').toStdString();
        EXPECT_TRUE(said.contains(BibleDataFailureTexts::advice));
        // The offline badge may exist in the header as long as it is hidden. Only a child with
        // that name that is also visible fails.
        for (const QWidget* child : shown.header()->findChildren<QWidget*>())
            EXPECT_FALSE(child->accessibleName() == QStringLiteral("Leitura disponível offline") &&
                         child->isVisible())
                << "no promise of offline reading over a Bible that did not open";
        saveReadablePicture(shown, QStringLiteral("bible-failure"), scheme, 1024);
    }
    // From here loading can succeed. The view is still the dark one from the last round, as this
    // loop does not reset it.
    world.failing = false;
    DesignSystem::AppActionButton* retry = nullptr;
    // Keeps the last button found, so a second action button on the failure screen could make this
    // press the wrong one.
    for (auto* button : view->failureView()->findChildren<DesignSystem::AppActionButton*>())
        retry = button;
    ASSERT_NE(retry, nullptr);
    retry->click();
    // No events have run since the click, so the change to the loading screen must be immediate.
    EXPECT_TRUE(view->loadingView()->isVisible());
    world.waitUntilReady();
    settle(*view);
    EXPECT_TRUE(view->workspaceArea()->isVisible());
}

} // namespace bibleview

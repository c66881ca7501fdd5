// The translation comparison on the shipped corpus: John 3:16–17 in the Bíblia Livre and the
// World English Bible beside the Greek, rendered in both appearances at 1024 and 1920 px with
// the chooser above; verses ticked by keyboard in the chapter's list and read by a screen
// reader; a load overtaken by another tick or by leaving the workspace changes nothing.
#include "Bible/Widgets/Comparison/BibleTranslationsWorkspace.h"
#include "Bible/Feature/BibleShippedRuntime.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/Comparison/BiblePassagePanel.h"
#include "Bible/Widgets/Comparison/BibleTranslationChooserPanel.h"
#include "Bible/Widgets/Components/BibleFittedScroll.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Workspace/BibleTranslationComparison.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include "Bible/Workspace/BibleWorkspaceVerseChoice.h"

#include "BibleWorkspaceScreen.h"
#include "ScreenRenders.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QTest>

#include <algorithm>

namespace translationsworkspace {

using BibleKit::BibleReference;
using DesignSystem::ColorScheme;
using namespace BibleTesting;

BibleReference john(qint64 verse)
{
    return BibleReference(QStringLiteral("JHN"), 3, verse);
}

// Fixture for the workspace tests: it opens John 3 in the translations workspace, and the tests
// then drive the page, let pending loads finish and inspect the widgets or the page's selection
// state.
class BibleTranslationsWorkspaceTest : public BibleWorkspaceScreen {
protected:
    void SetUp() override
    {
        // The shipped catalogue of optional translations, as the window has it.
        world.model = std::make_unique<BibleFeatureModel>(
            BibleFeatureModel::Services{*world.runtime,
                                        world.reads,
                                        BibleShippedRuntime::catalogue(),
                                        {{world.languageModel, world.control}, *world.defaults},
                                        world.clock,
                                        true},
            BibleFeatureModel::GlossLoader{}, BibleFeatureModel::LifecycleCheck{},
            [](const QString&, const QString&, Platform::CancellationToken) {
                // This callback ignores its arguments and returns a finished future, so whoever
                // calls it goes on without any work or waiting.
                return QtFuture::makeReadyFuture();
            });
        // Has to come after the new model is in place: assigning world.model destroys the one it
        // held, along with anything opened there.
        openJohnThree(BibleWorkspace::translations);
    }

    BibleTranslationsWorkspace* show(ColorScheme scheme, int width)
    {
        // The qualified name is needed because this show hides the base class template of the same
        // name; an unqualified call with a template argument would not compile.
        return BibleWorkspaceScreen::show<BibleTranslationsWorkspace>(scheme, width);
    }
    void waitForPassage(BibleTranslationsWorkspace& workspace)
    {
        // qWaitFor returns at once if the condition already holds, so this waits only for a load
        // that is already under way. A timeout is recorded as a failure but does not stop the
        // test; settle then runs before the caller inspects the widgets.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !workspace.comparison().isLoadingTranslationPassage(); },
                            TestSupport::shippedCorpusPatienceMs));
        settle();
    }
    // Exactly these verses ticked, through the page as a row press does.
    void tick(const QList<BibleReference>& verses)
    {
        // selectWorkspaceVerse toggles, so it may be called only for verses whose state has to
        // change. Surplus verses go first: moving from {16} to {20} unticks 16, passes through an
        // empty selection and then ticks 20.
        for (const BibleReference& ticked :
             world.page->workspaceVerseSelection().selection(BibleWorkspace::translations))
            if (!verses.contains(ticked))
                world.page->selectWorkspaceVerse(ticked);
        // The selection is read again for each verse, so a verse listed twice is pressed once and
        // not unticked by its second entry.
        for (const BibleReference& verse : verses)
            if (!world.page->workspaceVerseSelection()
                     .selection(BibleWorkspace::translations)
                     .contains(verse))
                world.page->selectWorkspaceVerse(verse);
    }
};

TEST_F(BibleTranslationsWorkspaceTest, TwoTranslationsAndTheGreekRenderSideBySide)
{
    // Four combinations of appearance and width are rendered, each in a window of its own. The
    // trace added to a failure message gives the width but not the appearance.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            BibleTranslationsWorkspace* workspace = show(scheme, width);
            ASSERT_NE(workspace, nullptr);
            tick({john(16), john(17)});
            waitForPassage(*workspace);

            EXPECT_EQ(workspace->passageTitle()->text(), QStringLiteral("Jo 3:16–17"));
            const QList<BiblePassagePanel*> panels = workspace->panels();
            // Stops the test on a wrong count, because the lines below index the panels directly.
            ASSERT_EQ(panels.size(), 3) << "two translations and the Greek";
            EXPECT_EQ(panels[0]->accessibleName(), QStringLiteral("Bíblia Livre"));
            EXPECT_EQ(panels[1]->accessibleName(), QStringLiteral("World English Bible"));
            EXPECT_EQ(panels[2]->accessibleName(), QStringLiteral("Grego koiné"));
            for (BiblePassagePanel* panel : panels) {
                EXPECT_TRUE(panel->passageLabel()->isVisible());
                // The description holds the whole passage as one text. With two verses ticked the
                // numbers are part of it: 16 opens the text, and 17 stands between spaces further
                // in.
                EXPECT_TRUE(panel->passageLabel()->accessibleDescription().startsWith(u"16 "))
                    << panel->accessibleName().toStdString();
                EXPECT_TRUE(panel->passageLabel()->accessibleDescription().contains(u" 17 "));
                // Nothing is cut at the panel's right edge.
                EXPECT_LE(panel->geometry().right(), workspace->scrollArea()->viewport()->width());
            }
            EXPECT_TRUE(panels[1]->passageLabel()->accessibleDescription().contains(
                QStringLiteral("For God so loved the world")));
            EXPECT_EQ(workspace->chooser()->countLabel()->text(),
                      QStringLiteral("2 traduções instaladas"));
            // Both catalogue translations came with the app: nothing to download or remove.
            EXPECT_TRUE(
                workspace->chooser()->findChildren<DesignSystem::AppActionButton*>().isEmpty());
            QStringList lines;
            for (const DesignSystem::AppSwitch* use : workspace->chooser()->translationSwitches())
                lines << use->text();
            EXPECT_EQ(lines,
                      (QStringList{QStringLiteral("Bíblia Livre · Português (Brasil) · Instalada"),
                                   QStringLiteral("World English Bible · Inglês · Instalada")}));
            // A verse longer than three lines ends its third in an ellipsis, a short one does not.
            const auto shownVerse = [&](int verse) {
                // A row holds several labels, and the longest text among them is taken as the
                // verse. Rows start at verse 1, hence the index verse - 1.
                QString shown;
                for (QLabel* label :
                     workspace->verseSidebar()->rows()[verse - 1]->findChildren<QLabel*>())
                    if (label->text().size() > shown.size())
                        shown = label->text();
                return shown;
            };
            EXPECT_TRUE(shownVerse(16).endsWith(u'…')) << shownVerse(16).toStdString();
            // The shown text carries its own line breaks, so at most two of them means at most
            // three lines.
            EXPECT_LE(shownVerse(16).count(u'\n'), 2);
            // Breaks and spaces are removed because where a line wraps depends on the width.
            // Comparing the whole remaining text also proves that nothing was cut and no ellipsis
            // added.
            EXPECT_EQ(shownVerse(15).remove(u'\n').remove(u' '),
                      QStringLiteral("Paraquetodoaquelequenelecrênãopereça,mastenhaavidaeterna."));
            // Across a wide window the passages keep a readable width.
            EXPECT_LE(workspace->scrollArea()->widget()->width(), BibleFittedScroll::readableWidth);
            TestSupport::expectReadable(
                *view, QStringLiteral("bible-compare-john3"),
                saveRender(QStringLiteral("bible-compare-john3"), scheme, width));

            // The whole content in a window as tall as it.
            QWidget* content = workspace->scrollArea()->widget();
            // Wrapped text grows taller as it gets narrower, so the height is asked for at the
            // width the content has now. The window keeps its width in the resize below and
            // changes only in height.
            const int tall = content->layout()->totalHeightForWidth(content->width()) + 260;
            view->resize(width, tall);
            settle();
            TestSupport::expectReadable(
                *view, QStringLiteral("bible-compare-john3-full"),
                saveRender(QStringLiteral("bible-compare-john3-full"), scheme, width));
            // Lets the window go before the next combination shows its own; the workspace and
            // panel pointers of this round are not used after this.
            view.reset();
        }
}

TEST_F(BibleTranslationsWorkspaceTest, NoVerseTickedAsksForOneAndLoadsNothing)
{
    BibleTranslationsWorkspace* workspace = show(ColorScheme::light, 1024);
    // A passage is loaded first, and the ASSERT confirms it, so that the emptiness checked later
    // comes from unticking and not from a load that never happened.
    tick({john(16)});
    waitForPassage(*workspace);
    ASSERT_FALSE(workspace->comparison().translationPassage().isEmpty());
    // An empty list unticks whatever is ticked and adds nothing. No passage is waited for
    // afterwards, because no load may be running: the flag is checked directly instead.
    tick({});
    settle();
    EXPECT_TRUE(workspace->comparison().translationPassage().isEmpty());
    EXPECT_FALSE(workspace->comparison().isLoadingTranslationPassage());
    EXPECT_TRUE(workspace->panels().isEmpty());
    EXPECT_FALSE(workspace->passageTitle()->isVisible());
    const auto labels = workspace->findChildren<QLabel*>();
    // The prompt must be visible as well as present, since a hidden label with the same text would
    // also be found by findChildren.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->isVisible() &&
               label->text() ==
                   QStringLiteral("Marque ao menos um versículo na lista ao lado para comparar.");
    }));
    saveRender(QStringLiteral("bible-compare-empty"), ColorScheme::light, 1024);
}

TEST_F(BibleTranslationsWorkspaceTest, OneVerseShowsNoNumbersAndALoadOvertakenIsDropped)
{
    BibleTranslationsWorkspace* workspace = show(ColorScheme::light, 1024);
    // The two ticks follow each other without the test running the event loop in between, so the
    // answer for verse 16 has had no chance to be handled when 20 replaces it.
    tick({john(16)});
    // Ticked again before the first answer came: only the last passage is kept.
    tick({john(20)});
    waitForPassage(*workspace);
    for (const BibleKit::BibleVerse& verse : workspace->comparison().translationPassage())
        EXPECT_EQ(verse.reference, john(20));
    // One verse from each of the two translations; the Greek panel is not counted here. The size
    // also matters for the loop above, which would pass on an empty list.
    EXPECT_EQ(workspace->comparison().translationPassage().size(), 2);
    EXPECT_EQ(workspace->passageTitle()->text(), QStringLiteral("Jo 3:20"));
    // With a single verse the text starts without its number, which the title already gives.
    EXPECT_FALSE(
        workspace->panels().first()->passageLabel()->accessibleDescription().startsWith(u"20 "));

    // Leaving the workspace while a load runs drops it; the verses loaded before stay.
    tick({john(21)});
    // Follows the tick directly, before events are processed, so the load for verse 21 is still
    // open when the workspace is left.
    world.page->setWorkspace(BibleWorkspace::reader);
    settle();
    EXPECT_FALSE(workspace->comparison().isLoadingTranslationPassage());
    // A further turn of the event loop gives a late answer the chance to arrive; the verses
    // checked next must still be those of verse 20.
    QTest::qWait(0);
    settle();
    for (const BibleKit::BibleVerse& verse : workspace->comparison().translationPassage())
        EXPECT_EQ(verse.reference, john(20));
}

TEST_F(BibleTranslationsWorkspaceTest, VersesAreTickedByKeyboardAndReadAsCheckedButtons)
{
    BibleTranslationsWorkspace* workspace = show(ColorScheme::light, 1024);
    // Starts from nothing ticked, so that the single key press below accounts for the whole
    // selection.
    tick({});
    settle();
    const auto& rows = workspace->verseSidebar()->rows();
    // John 3 has 36 verses, one row each. The ASSERT guards the direct indexing below, where verse
    // 16 is rows[15] and verse 17 is rows[16].
    ASSERT_EQ(rows.size(), 36);
    BibleSidebarButton* sixteenth = rows[15];
    sixteenth->setFocus();
    QTest::keyClick(sixteenth, Qt::Key_Space);
    settle();
    EXPECT_EQ(world.page->workspaceVerseSelection().selection(BibleWorkspace::translations),
              QList<BibleReference>{john(16)});
    // Each verse row is a tab stop of its own: one Tab from verse 16 lands on verse 17, and the
    // press there adds to the selection instead of replacing it.
    QTest::keyClick(sixteenth, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), rows[16]);
    QTest::keyClick(rows[16], Qt::Key_Space);
    waitForPassage(*workspace);
    EXPECT_EQ(workspace->panels().size(), 3);

    // A screen reader gets the verse from the name, whether it is ticked from the value and what a
    // press does from the description. The tick is also exposed as the selected state, so both
    // have to follow the selection.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(sixteenth);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::Button);
    EXPECT_TRUE(row->text(QAccessible::Name).startsWith(QStringLiteral("Versículo 16: ")));
    EXPECT_EQ(row->text(QAccessible::Value), QStringLiteral("Marcado"));
    EXPECT_EQ(row->text(QAccessible::Description),
              QStringLiteral("Marca ou desmarca este versículo"));
    EXPECT_TRUE(row->state().selected);
    // Verse 1 was left unticked, which shows that the value follows each row and is not a fixed
    // text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rows[0])->text(QAccessible::Value),
              QStringLiteral("Desmarcado"));
    // The passages are read as texts named by their translation.
    QAccessibleInterface* text =
        QAccessible::queryAccessibleInterface(workspace->panels()[1]->passageLabel());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("World English Bible"));
    EXPECT_TRUE(text->text(QAccessible::Description).startsWith(u"16 "));
}

TEST_F(BibleTranslationsWorkspaceTest, TickingKeepsVerseOrderMovesTheFocusAndEndsTheReturnOffer)
{
    tick({});
    // A return offer is put in place first, so that its absence after the ticks below shows that
    // ticking ended it.
    world.page->setWorkspaceReturn(BibleWorkspaceReturn{BibleWorkspace::translations, {john(1)}});
    // Pressed out of order on purpose: 5, 2, 9 must be kept as 2, 5, 9, while the focus goes to 9,
    // the last one pressed.
    for (const qint64 verse : {5, 2, 9})
        world.page->selectWorkspaceVerse(john(verse));
    // Held by reference and read again after later presses, so the checks below see the current
    // state and not a copy from this point.
    const BibleWorkspaceVerseSelectionState& state = world.page->workspaceVerseSelection();
    EXPECT_EQ(state.selection(BibleWorkspace::translations),
              (QList<BibleReference>{john(2), john(5), john(9)}));
    EXPECT_EQ(state.focus(BibleWorkspace::translations), john(9));
    EXPECT_FALSE(world.page->workspaceReturn().has_value());
    // The evidence follows the focus asynchronously, so the model's selected reference is compared
    // only after this wait.
    world.waitForEvidence();
    EXPECT_EQ(world.model->selectedReference(), john(9));

    // A second press unticks verse 9, which had the focus. The focus moves to 5, the last verse
    // left in verse order, although 2 was ticked after 5.
    world.page->selectWorkspaceVerse(john(9));
    EXPECT_EQ(state.focus(BibleWorkspace::translations), john(5));
    world.waitForEvidence();
    EXPECT_EQ(world.model->selectedReference(), john(5));
    // Unticking the last verse leaves the evidence where it was.
    world.page->selectWorkspaceVerse(john(2));
    // Removes the last ticked verse, so the workspace has no focus any more, yet the model must
    // stay on John 3:5 instead of being cleared.
    world.page->selectWorkspaceVerse(john(5));
    EXPECT_FALSE(state.focus(BibleWorkspace::translations).has_value());
    world.waitForEvidence();
    EXPECT_EQ(world.model->selectedReference(), john(5));
}

TEST_F(BibleTranslationsWorkspaceTest, VersesOfAnotherChapterAreShownOnceItHasLoaded)
{
    const BibleReference eight(QStringLiteral("ROM"), 5, 8);
    const BibleReference six(QStringLiteral("ROM"), 5, 6);
    // The verses lie in another book than the open one, so their chapter has to load before the
    // state is read. They are given as 8, 6: the selection is put in verse order, but the focus
    // follows the order given and ends on 6.
    BibleWorkspaceVerseChoice::showWorkspaceSelection(*world.page, {eight, six});
    world.waitForChapter(QStringLiteral("ROM"), 5);
    const BibleWorkspaceVerseSelectionState& state = world.page->workspaceVerseSelection();
    EXPECT_EQ(state.selection(BibleWorkspace::translations), (QList<BibleReference>{six, eight}));
    EXPECT_EQ(state.focus(BibleWorkspace::translations), six) << "the last one given";

    // The reader keeps its own selection.
    world.page->setWorkspace(BibleWorkspace::reader);
    // The same call made while the reader is open must neither replace the verses ticked for the
    // translations nor record a focus for the reader in this state.
    BibleWorkspaceVerseChoice::showWorkspaceSelection(
        *world.page, {BibleReference(QStringLiteral("ROM"), 5, 1)});
    EXPECT_EQ(state.selection(BibleWorkspace::translations), (QList<BibleReference>{six, eight}));
    EXPECT_FALSE(state.focus(BibleWorkspace::reader).has_value());
}

} // namespace translationsworkspace

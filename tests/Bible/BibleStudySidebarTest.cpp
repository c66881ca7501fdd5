// The study sidebar over the shipped corpus, as the reader shows it: John 3:16 with its Greek
// words and Genesis 1:1 with its Hebrew ones, each word's card reached by the keyboard and
// named for a screen reader, the pronunciation explained and disabled where no voice exists,
// a note and a highlight written through the sidebar, and the screens rendered light and dark
// at the window's two widths.
#include "Bible/Widgets/Sidebar/BibleStudySidebar.h"

#include "Bible/Widgets/BibleChapterView.h"
#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleView.h"
#include "DesignSystem/Controls/AnimatedValue.h"

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Speech/BibleOriginalSpeechPlayer.h"
#include "Bible/StudyNotes/BibleNoteEditor.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Sidebar/BibleHighlightSwatch.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarNotes.h"
#include "Bible/Widgets/Sidebar/BibleSidebarOriginals.h"
#include "Bible/Widgets/Sidebar/BibleSidebarVelmo.h"
#include "Bible/Widgets/Sidebar/BibleSidebarWordStudy.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Platform/Defaults/UserDefaults.h"

#include "BibleWorkspaceWorld.h"
#include "ScreenRenders.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using BibleKit::BibleReference;

// Voices of the languages a test installs; it records what it is asked to speak.
struct ScriptedVoices final : BibleSpeechSynthesizer {
    // In the initializer the inner name is the parameter, which hides the member of the same name,
    // so it is the argument that is moved.
    explicit ScriptedVoices(QStringList installed) : installed(std::move(installed)) {}
    // The tag must match an installed one exactly; "he" would not find "he-IL". No match gives
    // std::nullopt, which is how a test plays a machine without that voice.
    std::optional<BibleSpeechVoice> voice(const QString& languageTag) override
    {
        if (!installed.contains(languageTag))
            return std::nullopt;
        return BibleSpeechVoice{languageTag, languageTag};
    }
    void speak(const QString& text, const BibleSpeechVoice&, double) override { spoken << text; }
    // Stops go into the same list as the spoken texts, so the list keeps the order of both, and
    // its last entry tells whether the player was speaking or had been stopped.
    void stop() override { spoken << QStringLiteral("(stop)"); }
    QStringList installed;
    QStringList spoken;
};

// Each test calls show() first, because select(), settle() and render() all use the view that it
// makes. select() then loads a verse, and expandAll() opens the sections whose widgets the test
// goes on to read.
class BibleStudySidebarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once, and GoogleTest then does not run the test's body,
        // so nothing touches the page that was not made.
        if (!BibleTesting::hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        world.consent();
        // No local model here: the assistant answers from the sources alone.
        world.languageModel.setAvailability(Platform::LanguageModelAvailability::unavailable(
            Platform::LanguageModelUnavailableReason::modelNotReady));
        // The page comes last, when consent and the model's availability are already settled.
        world.makePage();
    }

    // The Bible page as the window makes it, with the sidebar mounted in its reader.
    BibleStudySidebar* show(int windowWidth)
    {
        view = std::make_unique<BibleView>(*world.page);
        auto synthesizer = std::make_unique<ScriptedVoices>(voices);
        // The plain pointer has to be taken before the synthesizer is moved into the sidebar. It
        // stays usable only as long as the sidebar keeps the synthesizer alive.
        speech = synthesizer.get();
        auto* made = new BibleStudySidebar(*world.page, world.notebook, world.screen.gate,
                                           *world.defaults, std::move(synthesizer));
        view->readerView()->setStudySidebar(made);
        view->setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
        view->resize(windowWidth, 900);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // The tests read QApplication::focusWidget(), which depends on the application having an
        // active window.
        QApplication::setActiveWindow(view.get());
        world.waitUntilReady();
        settle();
        return made;
    }
    void settle()
    {
        // One layout pass can ask for another in a nested widget, for example when a new width
        // changes the height of wrapped text. Several rounds let these requests run out before any
        // geometry is read.
        for (int pass = 0; pass < 6; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        if (BibleReaderView* reader = view->readerView())
            reader->chapterView()->settle();
        // Animations are taken straight to their end, so that sizes, colours and renders do not
        // depend on how much time has passed. The events that this causes are handled by the last
        // call below.
        for (auto* animation : view->findChildren<DesignSystem::AnimatedValue*>())
            animation->finish();
        for (auto* button : view->findChildren<DesignSystem::StyledButton*>())
            button->finishAnimations();
        QCoreApplication::processEvents();
    }
    // On a timeout the assertion leaves only this helper, not the test that called it. Callers
    // therefore assert the card or the analysis they waited for before they use it.
    void waitFor(const std::function<bool()>& done)
    {
        ASSERT_TRUE(QTest::qWaitFor(done, TestSupport::patienceMs));
        settle();
    }
    // The chapter opened and the one verse selected in the reader, as a click on its row does.
    void select(const BibleReference& reference)
    {
        BibleFeatureModel& model = *world.model;
        // Choosing a book opens its first chapter, so that chapter is awaited before the wanted
        // one is chosen. For John 3:16 from another book the steps are John 1, then John 3; for
        // Genesis 1:1 the second step falls away.
        if (model.selectedBookID() != reference.bookID) {
            world.page->chooseBook(reference.bookID);
            world.waitForChapter(reference.bookID, 1);
        }
        if (model.selectedChapter() != reference.chapter) {
            world.page->chooseChapter(reference.chapter);
            world.waitForChapter(reference.bookID, reference.chapter);
        }
        // Toggling is the only means used here, so each selected verse is first toggled off. If
        // the wanted verse was among them, it goes off and comes back on, and in either case it
        // ends as the only one selected.
        for (const BibleReference& selected : model.selectedReferences())
            world.page->toggleVerse(selected);
        world.page->toggleVerse(reference);
        // The verse's study data arrives after the selection, so the sidebar is complete only once
        // this wait is over.
        world.waitForEvidence();
        settle();
    }
    void expandAll(BibleStudySidebar& sidebar)
    {
        // A click on the header toggles its section, so sections that are already open are passed
        // over; calling this twice does not close them again.
        for (const BibleStudySidebarSection which : BibleStudySidebarSections::all())
            if (!sidebar.section(which)->isExpanded())
                sidebar.section(which)->headerButton()->click();
        settle();
    }
    // The window at both widths in both appearances, and the whole sidebar at once in a window
    // as tall as it, measured for contrast.
    void render(BibleStudySidebar& sidebar, const QString& name)
    {
        // Two appearances at two widths make four rounds, each saving one image of the window and
        // one of the sidebar. The view is left dark and 1920 wide at the end, which is why the
        // tests call this last.
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
            for (const int width : {1024, 1920}) {
                const QString file = TestSupport::screenRenderFile(
                    QStringLiteral("bible-study-") + name, scheme, width);
                SCOPED_TRACE(file.toStdString());
                view->setPalette(DesignSystem::appPalette(scheme));
                view->resize(width, 900);
                settle();
                TestSupport::saveScreenRender(*view, file);
                QWidget* content = sidebar.scrollArea()->widget();
                // The height must be asked for after the window has settled at this width, because
                // the text wraps differently at 1024 and at 1920.
                const int tall = content->layout()->totalHeightForWidth(content->width()) + 160;
                view->resize(width, tall);
                settle();
                // Earlier clicks and focus changes may have scrolled the sidebar, and the image
                // should begin at its top.
                sidebar.scrollArea()->verticalScrollBar()->setValue(0);
                settle();
                TestSupport::saveScreenRender(
                    sidebar, TestSupport::screenRenderFile(
                                 QStringLiteral("bible-study-sidebar-") + name, scheme, width));
                // Contrast is measured while the window is still tall, so that text further down
                // the sidebar is included; only then does the height go back to 900.
                TestSupport::expectReadable(*view, file);
                view->resize(width, 900);
            }
    }
    BibleFeatureModel& model() { return *world.model; }

    // Declared before the view, so it is destroyed after it. The view and its sidebar are built on
    // references to this world's page, notebook and defaults.
    BibleTesting::BibleWorkspaceWorld world;
    std::unique_ptr<BibleView> view;
    // show() copies this list into the synthesizer, so a test that wants other voices has to
    // change it before calling show().
    QStringList voices{QStringLiteral("he-IL"), QStringLiteral("el-GR")};
    ScriptedVoices* speech = nullptr;
};

TEST_F(BibleStudySidebarTest, JohnThreeSixteenWithAGreekWordCardANoteAndAHighlight)
{
    BibleStudySidebar* sidebar = show(1024);
    select(BibleReference(QStringLiteral("JHN"), 3, 16));
    EXPECT_TRUE(sidebar->section(BibleStudySidebarSection::originals)->headerButton());
    EXPECT_FALSE(sidebar->section(BibleStudySidebarSection::wordStudy)->isExpanded())
        << "every section starts collapsed";
    expandAll(*sidebar);

    // A word pressed in the originals opens its study and hands the keyboard to its card.
    const QList<BibleKit::OriginalToken> tokens = model().selectedOriginalTokens();
    // The test uses the fifth word, at index 4, so there must be at least five.
    ASSERT_GE(tokens.size(), 5);
    const BibleKit::OriginalToken loved = tokens[4];
    BibleSidebarButton* word = sidebar->originals()->wordButton(loved.id);
    ASSERT_TRUE(word);
    word->click();
    // Opening the study and loading its glosses are separate steps. Both have to finish before the
    // card is read.
    waitFor([&] { return model().wordStudy() && model().wordStudy()->token.id == loved.id; });
    waitFor([&] { return !model().isOriginalWordGlossLoading(); });
    BibleWordCard* card = sidebar->wordStudy()->card(loved.id);
    ASSERT_TRUE(card);
    EXPECT_EQ(QApplication::focusWidget(), card->button());
    QAccessibleInterface* cardAccessible = QAccessible::queryAccessibleInterface(card->button());
    ASSERT_TRUE(cardAccessible);
    // A word without a transliteration would end the name after the fixed wording, since value_or
    // supplies an empty string.
    EXPECT_EQ(cardAccessible->text(QAccessible::Name),
              loved.surface + QStringLiteral(", transliteração aproximada ") +
                  loved.transliteration.value_or(QString()));
    EXPECT_EQ(cardAccessible->text(QAccessible::Value), QStringLiteral("Selecionada para estudo"));
    EXPECT_EQ(cardAccessible->text(QAccessible::Description), BibleWordCard::cardHint);
    EXPECT_TRUE(cardAccessible->state().selected);

    // Tab moves to the next card; space selects it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focused widget is asked for anew before each key, because the key before it has moved
    // the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QString next = QApplication::focusWidget()->property("tokenID").toString();
    // A widget without the tokenID property would give an empty string here, so this also shows
    // that the focus landed on something that belongs to a word.
    ASSERT_FALSE(next.isEmpty());
    EXPECT_NE(next, loved.id);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    waitFor([&] { return model().wordStudy() && model().wordStudy()->token.id == next; });
    EXPECT_EQ(QApplication::focusWidget()->property("tokenID").toString(), next)
        << "the keyboard stays on the card that was pressed";

    // The section header says whether it is open.
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(
        sidebar->section(BibleStudySidebarSection::wordStudy)->headerButton());
    // The section was opened by expandAll, so its value names the present state and its
    // description what a press would do next.
    EXPECT_EQ(header->text(QAccessible::Value), QStringLiteral("Expandido"));
    EXPECT_EQ(header->text(QAccessible::Description), QStringLiteral("Recolhe esta seção"));

    // Back to the studied word, then a note in gold and a rose highlight of the verse.
    sidebar->wordStudy()->card(loved.id)->button()->click();
    waitFor([&] { return model().wordStudy() && model().wordStudy()->token.id == loved.id; });
    BibleSidebarNotes* notes = sidebar->notes();
    // With no text and no colour chosen there is nothing to save.
    EXPECT_FALSE(notes->saveButton()->isEnabled());
    // Swatches are looked up by the number of their colour, so their order in the list has to
    // follow the order of BibleHighlightColor.
    notes->swatches()[int(BibleHighlightColor::rose)]->click();
    // The draft is still empty, so saving applies only the colour. The second save has text and
    // reports a note instead.
    notes->saveButton()->click();
    EXPECT_EQ(world.screen.gate.informed.last(), QStringLiteral("Cor aplicada em 1 versículo."));
    notes->draftEditor()->setFocus();
    QTest::keyClicks(notes->draftEditor(), QStringLiteral("Deus amou o mundo de tal maneira."));
    notes->swatches()[int(BibleHighlightColor::gold)]->click();
    notes->saveButton()->click();
    settle();
    EXPECT_EQ(world.screen.gate.informed.last(), QStringLiteral("Nota salva em 1 versículo."));
    EXPECT_TRUE(notes->draftEditor()->toPlainText().isEmpty());
    // The verse now holds both the note's colour and the highlight's. Gold comes first in the list
    // although rose was applied earlier.
    EXPECT_EQ(world.notebook.colors(QStringLiteral("JHN.3.16")),
              (QList<BibleHighlightColor>{BibleHighlightColor::gold, BibleHighlightColor::rose}));

    // The assistant's analysis, without the local model a verifiable summary, copied into the
    // draft of the next note.
    sidebar->velmo()->analyzeButton()->click();
    waitFor([&] { return !model().isAnalyzingSelection(); });
    // The wait above also ends when the analysis fails, so the result is checked here, and the
    // model's error is printed if there is none.
    ASSERT_TRUE(model().velmoAnalysis())
        << model().operationError().value_or(QString()).toStdString();
    DesignSystem::AppActionButton* include = nullptr;
    for (auto* each : sidebar->velmo()->findChildren<DesignSystem::AppActionButton*>())
        if (each->text() == QStringLiteral("Incluir análise nas notas"))
            include = each;
    ASSERT_TRUE(include);
    QStringList shown;
    for (auto* label : sidebar->velmo()->findChildren<QLabel*>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("Resumo verificável")));
    include->click();
    settle();
    // Saving emptied the draft, so the analysis must stand at its very beginning.
    EXPECT_TRUE(
        notes->draftEditor()->toPlainText().startsWith(QStringLiteral("Análise do Velmo\n")));
    render(*sidebar, QStringLiteral("john-3"));
}

TEST_F(BibleStudySidebarTest, GenesisOneOneWithAHebrewWordCardRightToLeft)
{
    BibleStudySidebar* sidebar = show(1920);
    select(BibleReference(QStringLiteral("GEN"), 1, 1));
    expandAll(*sidebar);
    const QList<BibleKit::OriginalToken> tokens = model().selectedOriginalTokens();
    // The count is asserted because the words are then used by index, and the loop further down
    // visits each of them.
    ASSERT_EQ(tokens.size(), 7) << "Genesis 1:1's seven words";
    EXPECT_EQ(tokens.first().languageCode, QStringLiteral("hbo"));
    // The verse's line of words reads right to left, its first word at the right edge.
    QWidget* firstWord = sidebar->originals()->wordButton(tokens.first().id);
    QWidget* secondWord = sidebar->originals()->wordButton(tokens[1].id);
    // Positions are compared on the screen, so the check does not depend on which parent each
    // button has.
    EXPECT_GT(firstWord->mapToGlobal(QPoint()).x(), secondWord->mapToGlobal(QPoint()).x());
    // right() is the last pixel inside a widget, so a button flush with the edge of a 300 pixel
    // line has 299. The limit of width less 2, here 298, allows one pixel of rounding.
    EXPECT_GE(firstWord->geometry().right(), firstWord->parentWidget()->width() - 2)
        << "the line starts at the trailing edge";
    sidebar->originals()->wordButton(tokens.first().id)->click();
    waitFor(
        [&] { return model().wordStudy() && model().wordStudy()->token.id == tokens.first().id; });
    waitFor([&] { return !model().isOriginalWordGlossLoading(); });
    BibleWordCard* first = sidebar->wordStudy()->card(tokens.first().id);
    BibleWordCard* second = sidebar->wordStudy()->card(tokens[1].id);
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->mapToGlobal(QPoint()).x(), second->mapToGlobal(QPoint()).x())
        << "the first Hebrew word stands at the right";
    // This is the cap that cardWidth gives for sidebars 376 and 420 wide.
    EXPECT_EQ(first->width(), 218);
    // Its lemma reads as the lexicon writes the preposition and the noun, never as the source's
    // code; so does the word study's.
    const QString lemma = QStringLiteral("ב + רֵאשִׁית").normalized(QString::NormalizationForm_C);
    // The label must equal the text as a whole; a longer label that merely contains the lemma does
    // not count.
    const auto shows = [&](const QWidget& widget, const QString& text) {
        for (const QLabel* label : widget.findChildren<QLabel*>())
            if (label->text().normalized(QString::NormalizationForm_C) == text)
                return true;
        return false;
    };
    EXPECT_TRUE(shows(*first, lemma));
    EXPECT_TRUE(shows(*sidebar->wordStudy(), lemma));
    for (const QLabel* label : sidebar->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("b/7225")))
            << label->text().toStdString();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(first->button());
    EXPECT_FALSE(accessible->text(QAccessible::Name).contains(u'/'))
        << "read out as shown, without the morpheme mark";
    for (const QAbstractButton* button : sidebar->findChildren<QAbstractButton*>())
        EXPECT_FALSE(button->accessibleName().contains(u'/'))
            << button->accessibleName().toStdString();
    // Each word chosen in the line brings its own card to the middle of the right-to-left row.
    for (qsizetype index = 0; index < tokens.size(); ++index) {
        sidebar->originals()->wordButton(tokens[index].id)->click();
        waitFor([&] {
            return model().wordStudy() && model().wordStudy()->token.id == tokens[index].id &&
                   !model().isOriginalWordGlossLoading();
        });
        BibleWordCard* chosen = sidebar->wordStudy()->card(tokens[index].id);
        ASSERT_TRUE(chosen);
        // The card's parent is the row and the row's parent is the viewport. Another widget put
        // between them would make this measure the wrong rectangle.
        QWidget* viewport = chosen->parentWidget()->parentWidget();
        const QRect shown(chosen->mapTo(viewport, QPoint()), chosen->size());
        EXPECT_TRUE(viewport->rect().contains(shown)) << "word " << index + 1;
        // The cards at either end of the row cannot reach the middle, so the allowed distance
        // grows with the free space. In a 400 pixel viewport, a 218 pixel card may lie 200 - 109 +
        // 1 = 92 pixels from the centre.
        EXPECT_LE(std::abs(shown.center().x() - viewport->rect().center().x()),
                  viewport->width() / 2 - chosen->width() / 2 + 1)
            << "word " << index + 1;
    }
    // The pronunciation explanation opens as a popover that takes the keyboard.
    auto* info = sidebar->originals()->findChild<DesignSystem::AppIconButton*>();
    QList<DesignSystem::AppIconButton*> buttons =
        sidebar->originals()->findChildren<DesignSystem::AppIconButton*>();
    DesignSystem::AppIconButton* question = nullptr;
    // The originals hold more than one icon button, so the right one is found by its accessible
    // name.
    for (auto* each : buttons)
        if (each->accessibleName() == BibleSidebarOriginals::pronunciationInfoLabel)
            question = each;
    ASSERT_TRUE(question);
    Q_UNUSED(info);
    question->click();
    settle();
    DesignSystem::AnchoredPopover* popover = sidebar->originals()->pronunciationInfo();
    ASSERT_TRUE(popover && popover->isVisible());
    // The focus may be on the popover itself or on something inside it; isAncestorOf alone does
    // not count the popover as its own ancestor.
    EXPECT_TRUE(popover == QApplication::focusWidget() ||
                popover->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(popover->accessibleName(), QStringLiteral("Sobre esta pronúncia"));
    popover->close();
    render(*sidebar, QStringLiteral("genesis-1"));
}

TEST_F(BibleStudySidebarTest,
       WithoutAGreekVoiceThePlayButtonsSaySoAndTheClearButtonEndsTheSelection)
{
    // Set before show(), which hands the list to the synthesizer. Greek is missing, while Hebrew
    // stays for the second half of the test.
    voices = {QStringLiteral("he-IL")};
    BibleStudySidebar* sidebar = show(1024);
    select(BibleReference(QStringLiteral("JHN"), 3, 16));
    expandAll(*sidebar);
    QList<DesignSystem::AppIconButton*> speakers;
    for (auto* each : sidebar->findChildren<DesignSystem::AppIconButton*>())
        if (each->accessibleName().startsWith(QStringLiteral("Ouvir pronúncia aproximada de ")))
            speakers << each;
    // The checks in the loop would pass without testing anything if no button had been found.
    ASSERT_FALSE(speakers.isEmpty());
    for (auto* each : speakers) {
        EXPECT_FALSE(each->isEnabled());
        // This is the text that speechHint gives for a pronunciation without a voice.
        EXPECT_EQ(each->disabledText(), QStringLiteral("Instale uma voz compatível para ouvir"));
    }
    // A Hebrew word speaks; moving the reader elsewhere stops it.
    select(BibleReference(QStringLiteral("GEN"), 1, 1));
    // Set after the verse was selected, so that only the later navigation could take the draft
    // away.
    sidebar->noteEditor().setDraft(QStringLiteral("rascunho"));
    const qsizetype stopsBefore = speech->spoken.count(QStringLiteral("(stop)"));
    sidebar->speechPlayer().speak(model().selectedOriginalTokens());
    ASSERT_EQ(speech->spoken.last().isEmpty(), false);
    ASSERT_TRUE(TestSupport::waitUntilFinished(
        model().navigatePreservingStudySelection(BibleReference(QStringLiteral("EXO"), 3, 14)),
        TestSupport::shippedCorpusPatienceMs));
    settle();
    // One further stop could come from speak() itself, so more than one is required to show that
    // moving on stopped the speech.
    EXPECT_GT(speech->spoken.count(QStringLiteral("(stop)")), stopsBefore + 1);
    EXPECT_EQ(sidebar->noteEditor().draft(), QStringLiteral("rascunho"))
        << "moving on keeps the draft";

    // The clear button ends the selection, the speech and the draft.
    sidebar->clearButton()->click();
    settle();
    // Navigation kept the selection and the draft; the clear button has to end both.
    EXPECT_TRUE(model().selectedReferences().isEmpty());
    EXPECT_FALSE(model().selectedReference());
    EXPECT_EQ(speech->spoken.last(), QStringLiteral("(stop)"));
    EXPECT_TRUE(sidebar->noteEditor().draft().isEmpty());
}

} // namespace

// The reader with every section of the study open names each place Tab stops at; the note's
// colour picker, the pronunciation's explanation and the translation's details each take the
// keyboard, keep Tab inside and name theirs.
TEST_F(BibleStudySidebarTest, TheStudyAndItsPopoversNameEveryTabStop)
{
    BibleStudySidebar* sidebar = show(1024);
    select(BibleReference(QStringLiteral("JHN"), 3, 16));
    expandAll(*sidebar);
    BibleSidebarNotes* notes = sidebar->notes();
    notes->draftEditor()->setFocus();
    // A note is saved first, so that the section holds one, with its colour button, when the Tab
    // stops are visited.
    QTest::keyClicks(notes->draftEditor(), QStringLiteral("Deus amou o mundo."));
    notes->saveButton()->click();
    settle();
    const QStringList reader = TestSupport::keyboardFaultsOfPlace(view.get(), view.get());
    EXPECT_TRUE(reader.isEmpty()) << reader.join('\n').toStdString();

    // Presses the first visible button whose name begins with the prefix, since the rest of the
    // name may vary with the note. It returns straight after the click and does not go on through
    // the list taken before it. False means that no such button was on screen.
    const auto pressed = [&](const QString& namePrefix) {
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
            if (button->accessibleName().startsWith(namePrefix) && button->isVisible()) {
                button->click();
                settle();
                return true;
            }
        return false;
    };
    // Each getter runs only after its button was pressed, so it finds the popover that the press
    // opened. The last entry has no button name because its getter also does the pressing, and it
    // takes whichever popup is active.
    const std::pair<QString, std::function<QWidget*()>> popovers[] = {
        {QStringLiteral("Cor da nota: "), [&] { return notes->colorPicker(); }},
        {BibleSidebarOriginals::pronunciationInfoLabel,
         [&] { return sidebar->originals()->pronunciationInfo(); }},
        {QString(),
         [&] {
             view->readerView()->chapterView()->infoButton()->click();
             settle();
             return QApplication::activePopupWidget();
         }},
    };
    for (const auto& [button, opened] : popovers) {
        SCOPED_TRACE(button.isEmpty() ? std::string("tradução") : button.toStdString());
        // The previous round gave the keyboard to a popover, so the window is made active again
        // before the next one opens.
        QApplication::setActiveWindow(view.get());
        // An empty name ends the condition early, so no button is searched for by an empty prefix.
        EXPECT_TRUE(button.isEmpty() || pressed(button));
        QWidget* popover = opened();
        const QStringList faults = TestSupport::keyboardFaultsOfOpened(popover);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        if (popover)
            popover->close();
        // Lets the closing finish before the next round looks for its button.
        settle();
    }
}

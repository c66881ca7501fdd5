// The study sidebar over the shipped corpus, as the reader shows it: John 3:16 with its Greek
// words and Genesis 1:1 with its Hebrew ones, each word's card reached by the keyboard and
// named for a screen reader, the pronunciation explained and disabled where no voice exists,
// a note and a highlight written through the sidebar, and the screens rendered light and dark
// at the window's two widths.
#include "Bible/Widgets/Sidebar/BibleStudySidebar.h"

#include "Assistant/VelmoSkillControl.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleShippedRuntime.h"
#include "Bible/Speech/BibleOriginalSpeechPlayer.h"
#include "Bible/StudyNotes/BibleNoteEditor.h"
#include "Bible/Widgets/Sidebar/BibleHighlightSwatch.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarNotes.h"
#include "Bible/Widgets/Sidebar/BibleSidebarOriginals.h"
#include "Bible/Widgets/Sidebar/BibleSidebarPopover.h"
#include "Bible/Widgets/Sidebar/BibleSidebarSection.h"
#include "Bible/Widgets/Sidebar/BibleSidebarVelmo.h"
#include "Bible/Widgets/Sidebar/BibleSidebarWordStudy.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Sync/BibleCloud/BibleCloudSyncController.h"

#include "ContrastProbe.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestWait.h"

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
    explicit ScriptedVoices(QStringList installed) : installed(std::move(installed)) {}
    // A voice exists only for a tag listed exactly. An empty answer stands for a machine without
    // that language, which is how a test takes the Greek voice away.
    std::optional<BibleSpeechVoice> voice(const QString& languageTag) override
    {
        if (!installed.contains(languageTag))
            return std::nullopt;
        return BibleSpeechVoice{languageTag, languageTag};
    }
    // Texts and stops go into one list, so a test can read their order as well as their number: a
    // last entry of "(stop)" means nothing was spoken afterwards.
    void speak(const QString& text, const BibleSpeechVoice&, double) override { spoken << text; }
    void stop() override { spoken << QStringLiteral("(stop)"); }
    QStringList installed;
    QStringList spoken;
};

// Joins the real parts the sidebar works with: the feature model on the shared shipped runtime, a
// notebook on a test store, a note editor and a speech player with scripted voices. SetUp loads
// the model; a test then selects a verse, calls show and drives the widgets through their own
// buttons.
class BibleStudySidebarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The check comes first because loading the model needs the corpus. A skip here leaves the
        // pointers below empty, and the test body does not run.
        if (!QFile::exists(QDir(QStringLiteral(ORV_BIBLE_SHIPPED_DIR))
                               .filePath(QStringLiteral("velmo-bible.sqlite"))))
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        defaults = Platform::UserDefaults::makeInMemory();
        control = std::make_unique<Assistant::VelmoSkillControl>(
            *defaults, [this] { return language.isAvailable(); });
        model = std::make_unique<BibleFeatureModel>(
            BibleFeatureModel::Services{BibleShippedRuntime::shared(),
                                        BibleReadScheduler::shared(),
                                        BibleShippedRuntime::catalogue(),
                                        {{language, *control}, *defaults},
                                        true},
            BibleFeatureModel::GlossLoader{}, BibleFeatureModel::LifecycleCheck{},
            [](const QString&, const QString&, Platform::CancellationToken) {
                // Answers with a future that is already finished, whatever it is given, so nothing
                // that waits on it is held up.
                return QtFuture::makeReadyFuture();
            });
        // Loading has to finish before a verse can be selected. A fatal failure in SetUp also
        // keeps the test body from running on a model that is not loaded.
        ASSERT_TRUE(
            TestSupport::waitUntilFinished(model->load(), TestSupport::shippedCorpusPatienceMs));
        screen = std::make_unique<TestSupport::TestScreenContext>(store.context());
        cloud = std::make_unique<BibleCloudSyncController>(Platform::Clock::system());
        notebook = std::make_unique<BibleStudyNotebook>(*screen, *cloud);
        // The editor asks for the selection through this function instead of being given a list,
        // so a note goes to the verses selected when it asks, not to those selected when the
        // editor was made.
        editor = std::make_unique<BibleNoteEditor>([this] { return model->selectedReferences(); },
                                                   *notebook, screen->gate, *defaults);
        // The plain pointer is taken before the player becomes the owner, so that tests can still
        // read what was spoken. It is valid only as long as this player lives: whoever replaces
        // the player must set it again.
        auto synthesizer = std::make_unique<ScriptedVoices>(voices);
        speech = synthesizer.get();
        player = std::make_unique<BibleOriginalSpeechPlayer>(std::move(synthesizer));
    }
    // Runs once after the last test of the suite, when each test's own model is already gone, so
    // no model of this fixture is left using the folder.
    static void TearDownTestSuite()
    {
        QDir(BibleRuntime::automationTranslationDirectory()).removeRecursively();
    }

    // The window's right edge: the reader's place left empty, the sidebar beside it.
    BibleStudySidebar* show(int windowWidth)
    {
        // The sidebar is a child of the window, which owns it: the returned pointer holds until
        // the next show or the end of the test. It is 420 wide against the right edge, so it
        // starts at x 604 in a window of 1024 and at 1500 in one of 1920.
        window = std::make_unique<QWidget>();
        window->setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
        window->resize(windowWidth, 900);
        auto* made = new BibleStudySidebar(*model, *editor, *player, disclosure, 420, window.get());
        made->setGeometry(windowWidth - 420, 0, 420, 900);
        window->show();
        // Keyboard focus belongs to the active window. Without this, QApplication::focusWidget()
        // could be null and the focus checks would have nothing to look at.
        QApplication::setActiveWindow(window.get());
        settle();
        return made;
    }
    void settle()
    {
        // Handling one event can post another, such as a layout after a text has changed, so a
        // single turn may stop halfway.
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    }
    // Reads on the worker answer on this thread; wait for them through the event loop.
    void waitFor(const std::function<bool()>& done)
    {
        // A timeout is a fatal failure, but the ASSERT returns from this helper alone: the calling
        // test runs on to its next line.
        ASSERT_TRUE(QTest::qWaitFor(done, TestSupport::shippedCorpusPatienceMs));
        settle();
    }
    void select(const BibleReference& reference)
    {
        // Finishing the selection is not enough, as the evidence can still be loading then. The
        // second wait also asks for the chapter's original words, which the tests need for
        // pressing word buttons and cards.
        ASSERT_TRUE(TestSupport::waitUntilFinished(model->selectReference(reference),
                                                   TestSupport::shippedCorpusPatienceMs));
        waitFor([this] {
            return !model->isEvidenceLoading() && !model->chapterOriginalTokens().isEmpty();
        });
    }
    void expandAll(BibleStudySidebar& sidebar)
    {
        // A click on a header toggles its section, so only the closed ones are clicked; clicking
        // an open one would close it.
        for (const auto which :
             {BibleSidebarSectionKind::originals, BibleSidebarSectionKind::wordStudy,
              BibleSidebarSectionKind::relatedPassages, BibleSidebarSectionKind::notes,
              BibleSidebarSectionKind::velmo})
            if (!sidebar.section(which)->isExpanded())
                sidebar.section(which)->header()->click();
        settle();
    }
    // Saves two pictures for each of two appearances and two widths, eight for a name. For
    // "john-3" at 1024 in light these are bible-sidebar-john-3-1024-light.png, as seen in the
    // window, and bible-sidebar-john-3-full-1024-light.png, the whole content.
    void render(BibleStudySidebar& sidebar, const QString& name)
    {
        const QString folder = QStringLiteral(ORV_RENDER_DIR);
        // Saving a picture does not create its folder, so without this each save would fail on a
        // fresh build.
        QDir().mkpath(folder);
        for (const auto scheme :
             {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
            for (const int width : {1024, 1920}) {
                // The palette is set on the window alone and reaches the sidebar through Qt's
                // inheritance from parent to child.
                window->setPalette(DesignSystem::appPalette(scheme));
                window->resize(width, 900);
                sidebar.setGeometry(width - 420, 0, 420, 900);
                settle();
                // A colour still on its way from one appearance to the other would be drawn as a
                // mixture of both, and would be measured for contrast as such.
                for (auto* button : sidebar.findChildren<DesignSystem::StyledButton*>())
                    button->finishAnimations();
                const QString suffix = scheme == DesignSystem::ColorScheme::dark
                                           ? QStringLiteral("dark")
                                           : QStringLiteral("light");
                EXPECT_TRUE(window->grab().save(
                    QDir(folder).filePath(QStringLiteral("bible-sidebar-%1-%2-%3.png")
                                              .arg(name)
                                              .arg(width)
                                              .arg(suffix))));
                // The whole sidebar at once, in a window as tall as it, measured for contrast.
                QWidget* content = sidebar.scrollArea()->widget();
                // Wrapped text makes the height depend on the width, so the layout is asked for
                // its height at the sidebar's own 420 rather than for a general size hint.
                const int tall = content->layout()->totalHeightForWidth(420) + 4;
                window->resize(width, tall);
                sidebar.setGeometry(width - 420, 0, 420, tall);
                settle();
                // Moving the focus to a card may have scrolled the area, and the full picture has
                // to begin at the top.
                sidebar.scrollArea()->verticalScrollBar()->setValue(0);
                settle();
                EXPECT_TRUE(sidebar.grab().save(
                    QDir(folder).filePath(QStringLiteral("bible-sidebar-%1-full-%2-%3.png")
                                              .arg(name)
                                              .arg(width)
                                              .arg(suffix))));
                // Measured while the window is still tall, so that sections which 900 pixels would
                // cut off are covered too. On failure the findings are printed one to a line.
                const QStringList low = TestSupport::lowContrast(window.get()).findings;
                EXPECT_TRUE(low.isEmpty()) << low.join('\n').toStdString();
                // Back to the ordinary height, so a test that goes on after the pictures finds the
                // size that show gave it.
                window->resize(width, 900);
                sidebar.setGeometry(width - 420, 0, 420, 900);
            }
    }

    // Members are destroyed from the last to the first. The window goes first and takes the
    // sidebar with it, then the player, the editor and the notebook, and only later the model, the
    // settings and the store they were built on. A new member belongs below whatever it refers to.
    TestSupport::TestStore store;
    std::unique_ptr<Platform::UserDefaults> defaults;
    Platform::ScriptedLanguageModel language;
    std::unique_ptr<Assistant::VelmoSkillControl> control;
    std::unique_ptr<BibleFeatureModel> model;
    std::unique_ptr<TestSupport::TestScreenContext> screen;
    std::unique_ptr<BibleCloudSyncController> cloud;
    std::unique_ptr<BibleStudyNotebook> notebook;
    std::unique_ptr<BibleNoteEditor> editor;
    // SetUp copies this list into the synthesizer, so changing it inside a test has no effect
    // until a new synthesizer is made from it.
    QStringList voices{QStringLiteral("he-IL"), QStringLiteral("el-GR")};
    // Not owned: it points into the player below.
    ScriptedVoices* speech = nullptr;
    std::unique_ptr<BibleOriginalSpeechPlayer> player;
    BibleSidebarDisclosure disclosure;
    std::unique_ptr<QWidget> window;
};

TEST_F(BibleStudySidebarTest, JohnThreeSixteenWithAGreekWordCardANoteAndAHighlight)
{
    // The verse is selected before the sidebar is made, so the sidebar is built over words and
    // evidence already loaded.
    select(BibleReference(QStringLiteral("JHN"), 3, 16));
    BibleStudySidebar* sidebar = show(1024);
    EXPECT_TRUE(sidebar->section(BibleSidebarSectionKind::originals)->header());
    EXPECT_FALSE(sidebar->section(BibleSidebarSectionKind::wordStudy)->isExpanded())
        << "every section starts collapsed";
    expandAll(*sidebar);

    // A word pressed in the originals opens its study and hands the keyboard to its card.
    const QList<BibleKit::OriginalToken> tokens = model->selectedOriginalTokens();
    // The fifth word, index 4, is used next, so a shorter list must end the test here.
    ASSERT_GE(tokens.size(), 5);
    const BibleKit::OriginalToken loved = tokens[4];
    BibleSidebarButton* word = sidebar->originals()->wordButton(loved.id);
    ASSERT_TRUE(word);
    word->click();
    // The study and the gloss of its word finish separately, so both are awaited. Comparing the ID
    // keeps a study of another word from ending the first wait.
    waitFor([&] { return model->wordStudy() && model->wordStudy()->token.id == loved.id; });
    waitFor([&] { return !model->isOriginalWordGlossLoading(); });
    BibleWordCard* card = sidebar->wordStudy()->card(loved.id);
    ASSERT_TRUE(card);
    // The click was on the word in the originals, yet the focus must now be on the card in another
    // section: a keyboard user is taken along to what the press opened.
    EXPECT_EQ(QApplication::focusWidget(), card->button());
    QAccessibleInterface* cardAccessible = QAccessible::queryAccessibleInterface(card->button());
    ASSERT_TRUE(cardAccessible);
    // A word without a transliteration would end the expected name right after the fixed words, as
    // the missing value counts as empty text.
    EXPECT_EQ(cardAccessible->text(QAccessible::Name),
              loved.surface + QStringLiteral(", transliteração aproximada ") +
                  loved.transliteration.value_or(QString()));
    EXPECT_EQ(cardAccessible->text(QAccessible::Value), QStringLiteral("Selecionada para estudo"));
    EXPECT_EQ(cardAccessible->text(QAccessible::Description), BibleWordCard::cardHint);
    EXPECT_TRUE(cardAccessible->state().selected);

    // Tab moves to the next card; space selects it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Card buttons carry the ID of their word as a property, and a widget without it gives empty
    // text. The first check therefore shows that the focus is on a card at all, the second that it
    // is a different one.
    const QString next = QApplication::focusWidget()->property("tokenID").toString();
    ASSERT_FALSE(next.isEmpty());
    EXPECT_NE(next, loved.id);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    waitFor([&] { return model->wordStudy() && model->wordStudy()->token.id == next; });
    // The focused widget is asked for anew and compared by ID, so the check holds whether the same
    // button kept the focus or a new one for the same word received it.
    EXPECT_EQ(QApplication::focusWidget()->property("tokenID").toString(), next)
        << "the keyboard stays on the card that was pressed";

    // The section header says whether it is open.
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(
        sidebar->section(BibleSidebarSectionKind::wordStudy)->header());
    // The value tells the state and the description what a press would do, so an open section is
    // announced with the hint for closing it.
    EXPECT_EQ(header->text(QAccessible::Value), QStringLiteral("Expandido"));
    EXPECT_EQ(header->text(QAccessible::Description), QStringLiteral("Recolhe esta seção"));

    // Back to the studied word, then a note in gold and a rose highlight of the verse.
    sidebar->wordStudy()->card(loved.id)->button()->click();
    waitFor([&] { return model->wordStudy() && model->wordStudy()->token.id == loved.id; });
    BibleSidebarNotes* notes = sidebar->notes();
    // With no text and no colour chosen there is nothing to save.
    EXPECT_FALSE(notes->saveButton()->isEnabled());
    // Swatches are indexed by the colour's enum value, so their order must follow the enum. Saved
    // without any text, the colour is applied as a highlight and the message speaks of a colour,
    // not a note.
    notes->swatches()[int(BibleHighlightColor::rose)]->click();
    notes->saveButton()->click();
    EXPECT_EQ(screen->gate.informed.last(), QStringLiteral("Cor aplicada em 1 versículo(s)."));
    notes->draftEditor()->setFocus();
    QTest::keyClicks(notes->draftEditor(), QStringLiteral("Deus amou o mundo de tal maneira."));
    // The same two controls now save a note, because the draft has text. The draft is emptied once
    // the note is saved.
    notes->swatches()[int(BibleHighlightColor::gold)]->click();
    notes->saveButton()->click();
    settle();
    EXPECT_EQ(screen->gate.informed.last(), QStringLiteral("Nota salva em 1 versículo(s)."));
    EXPECT_TRUE(notes->draftEditor()->toPlainText().isEmpty());
    // The rose highlight survives the gold note. Gold comes first although it was saved second, so
    // the list does not follow the order of saving.
    EXPECT_EQ(notebook->colors(QStringLiteral("JHN.3.16")),
              (QList<BibleHighlightColor>{BibleHighlightColor::gold, BibleHighlightColor::rose}));

    // The assistant's analysis, without the local model a verifiable summary, copied into the
    // draft of the next note.
    sidebar->velmo()->analyzeButton()->click();
    // That no analysis is running is also true before one starts, so the wait asks for a result as
    // well.
    waitFor([&] { return !model->isAnalyzingSelection() && model->velmoAnalysis(); });
    DesignSystem::AppActionButton* include = nullptr;
    // The button is found by its label, and the pointer stays null when no button has it, which
    // the assertion below catches.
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
    // The draft was empty after the save, so the copied analysis must begin it with its heading on
    // a line of its own.
    EXPECT_TRUE(notes->draftEditor()->toPlainText().startsWith(QStringLiteral("Análise do Velmo\n")));
    // Drawn last, so the pictures show the sidebar in use: sections open, a word under study and a
    // filled draft.
    render(*sidebar, QStringLiteral("john-3"));
}

TEST_F(BibleStudySidebarTest, GenesisOneOneWithAHebrewWordCardRightToLeft)
{
    select(BibleReference(QStringLiteral("GEN"), 1, 1));
    BibleStudySidebar* sidebar = show(1920);
    expandAll(*sidebar);
    const QList<BibleKit::OriginalToken> tokens = model->selectedOriginalTokens();
    // Guards the indexes used below and pins the word division of the shipped text.
    ASSERT_EQ(tokens.size(), 7) << "Genesis 1:1's seven words";
    EXPECT_EQ(tokens.first().languageCode, QStringLiteral("hbo"));
    sidebar->originals()->wordButton(tokens.first().id)->click();
    waitFor(
        [&] { return model->wordStudy() && model->wordStudy()->token.id == tokens.first().id; });
    waitFor([&] { return !model->isOriginalWordGlossLoading(); });
    BibleWordCard* first = sidebar->wordStudy()->card(tokens.first().id);
    BibleWordCard* second = sidebar->wordStudy()->card(tokens[1].id);
    ASSERT_TRUE(first && second);
    // Screen positions are compared because positions within a parent would mean nothing if the
    // two cards had different parents. In a row that runs right to left, the earlier word has the
    // larger x.
    EXPECT_GT(first->mapToGlobal(QPoint()).x(), second->mapToGlobal(QPoint()).x())
        << "the first Hebrew word stands at the right";
    EXPECT_EQ(first->width(), 218);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(first->button());
    EXPECT_TRUE(accessible->text(QAccessible::Name).contains(u'/'))
        << "read out with the morpheme mark the screen hides";
    // The pronunciation explanation opens as a popover that takes the keyboard.
    auto* info = sidebar->originals()->findChild<DesignSystem::AppIconButton*>();
    QList<DesignSystem::AppIconButton*> buttons =
        sidebar->originals()->findChildren<DesignSystem::AppIconButton*>();
    DesignSystem::AppIconButton* question = nullptr;
    // The section can hold several icon buttons, so the one for the explanation is picked by its
    // accessible name.
    for (auto* each : buttons)
        if (each->accessibleName() == BibleSidebarOriginals::pronunciationInfoLabel)
            question = each;
    ASSERT_TRUE(question);
    Q_UNUSED(info);
    question->click();
    settle();
    BibleSidebarPopover* popover = sidebar->originals()->pronunciationInfo();
    ASSERT_TRUE(popover && popover->isVisible());
    // The focus may rest on the popover itself or on a control inside it; either way the keys go
    // to the popover and not to the sidebar behind it.
    EXPECT_TRUE(popover == QApplication::focusWidget() ||
                popover->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(popover->accessibleName(), QStringLiteral("Sobre esta pronúncia"));
    popover->close();
    render(*sidebar, QStringLiteral("genesis-1"));
}

TEST_F(BibleStudySidebarTest,
       WithoutAGreekVoiceThePlayButtonsSaySoAndTheClearButtonEndsTheSelection)
{
    // SetUp has already built a player with both voices, so changing the list is not enough: a
    // synthesizer with Hebrew alone is made from it and given to a new player.
    voices = {QStringLiteral("he-IL")};
    auto synthesizer = std::make_unique<ScriptedVoices>(voices);
    speech = synthesizer.get();
    // The old player and its synthesizer end here, which is why the plain pointer was moved to the
    // new one just before. This has to come before show, since the sidebar is given the player
    // that exists at that moment.
    player = std::make_unique<BibleOriginalSpeechPlayer>(std::move(synthesizer));
    select(BibleReference(QStringLiteral("JHN"), 3, 16));
    BibleStudySidebar* sidebar = show(1024);
    expandAll(*sidebar);
    QList<DesignSystem::AppIconButton*> speakers;
    // Only the start of the name is compared, as the rest differs from word to word.
    for (auto* each : sidebar->findChildren<DesignSystem::AppIconButton*>())
        if (each->accessibleName().startsWith(QStringLiteral("Ouvir pronúncia aproximada de ")))
            speakers << each;
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(speakers.isEmpty());
    for (auto* each : speakers) {
        EXPECT_FALSE(each->isEnabled());
        EXPECT_EQ(each->disabledText(), QStringLiteral("Instale uma voz compatível para ouvir"));
    }
    // A Hebrew word speaks; moving the reader elsewhere stops it.
    editor->setDraft(QStringLiteral("rascunho"));
    select(BibleReference(QStringLiteral("GEN"), 1, 1));
    // Selecting verses may already have recorded stops, so the later check counts from here rather
    // than from zero.
    const qsizetype stopsBefore = speech->spoken.count(QStringLiteral("(stop)"));
    player->speak(model->selectedOriginalTokens());
    ASSERT_EQ(speech->spoken.last().isEmpty(), false);
    // The reader moves to Exodus 3:14 while the studied selection stays on Genesis 1:1, so the
    // clear button below still has something to clear.
    ASSERT_TRUE(TestSupport::waitUntilFinished(
        model->navigatePreservingStudySelection(BibleReference(QStringLiteral("EXO"), 3, 14)),
        TestSupport::shippedCorpusPatienceMs));
    settle();
    // One further stop is not enough: with 2 recorded before, at least 4 are needed now. A single
    // stop made on starting to speak could therefore not pass for the one that moving away must
    // cause.
    EXPECT_GT(speech->spoken.count(QStringLiteral("(stop)")), stopsBefore + 1);
    EXPECT_EQ(editor->draft(), QStringLiteral("rascunho")) << "moving on keeps the draft";

    // The clear button ends the selection, the speech and the draft.
    sidebar->clearButton()->click();
    settle();
    // The list of selected verses and the single selected verse are asked for separately, so both
    // must be emptied.
    EXPECT_TRUE(model->selectedReferences().isEmpty());
    EXPECT_FALSE(model->selectedReference());
    // As the last entry, the stop shows that nothing was spoken after the selection ended. The
    // draft, which outlived moving to another passage, goes with the selection.
    EXPECT_EQ(speech->spoken.last(), QStringLiteral("(stop)"));
    EXPECT_TRUE(editor->draft().isEmpty());
}

} // namespace

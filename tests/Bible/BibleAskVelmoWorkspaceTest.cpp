// The assistant conversation on the shipped corpus: John 3:16 ticked and asked about with no
// local model, the answer assembled from the sources with its citations, a citation opening its
// verse with a way back, the question sent with Return, the reasons the button gives, and the
// workspace rendered in both appearances at 1024 and 1920 px.
#include "Bible/Presentation/BibleVelmoConversationPresentation.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Conversation/BibleAskVelmoWorkspace.h"
#include "Bible/Widgets/Conversation/BibleVelmoTurnView.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/TintedLabel.h"

#include "Bible/Workspace/BibleWorkspaceVerseChoice.h"

#include "BibleWorkspaceScreen.h"
#include "ScreenRenders.h"

#include <QPlainTextEdit>
#include <QTest>

namespace askvelmoworkspace {

using BibleKit::BibleReference;
using DesignSystem::ColorScheme;
using namespace BibleTesting;
namespace Conversation = BibleVelmoConversationPresentation;

// Fixes the book and chapter, so the tests below vary only the verse. The fixture opens the same
// chapter before a test begins.
BibleReference john(qint64 verse)
{
    return BibleReference(QStringLiteral("JHN"), 3, verse);
}

// Needs no page, view or corpus: the book and its tokens are made here, so the expected labels do
// not depend on the shipped data.
TEST(BibleVelmoConversationPresentationTest, TheCountAndTheButtonsReasons)
{
    BibleKit::BibleBook book;
    book.id = QStringLiteral("JHN");
    book.shortName = QStringLiteral("Jo");
    QHash<BibleReference, QList<BibleKit::OriginalToken>> tokens;
    // Only the length of each list matters to the label, so default-made tokens are enough: 12 for
    // verse 16 and 1 for verse 17. Verse 18 is left out on purpose and used below.
    tokens[john(16)] = QList<BibleKit::OriginalToken>(12);
    tokens[john(17)] = QList<BibleKit::OriginalToken>(1);
    EXPECT_EQ(Conversation::selectionCountLabel({book}, tokens, {}),
              QStringLiteral("Nenhum versículo marcado"));
    EXPECT_EQ(Conversation::selectionCountLabel({book}, tokens, {john(16)}),
              QStringLiteral("Jo 3:16 · 1 versículo · 12 palavras originais"));
    EXPECT_EQ(Conversation::selectionCountLabel({book}, tokens, {john(17)}),
              QStringLiteral("Jo 3:17 · 1 versículo · 1 palavra original"));
    // Verse 18 has no tokens in the hash, so it raises the verse count to 2 but adds no words: 1 +
    // 0 keeps the singular "palavra original". Neighbouring verses are written as one range,
    // 17–18.
    EXPECT_EQ(Conversation::selectionCountLabel({book}, tokens, {john(17), john(18)}),
              QStringLiteral("Jo 3:17–18 · 2 versículos · 1 palavra original"));

    // The rows pin which reason wins. In the third, the question is empty and no verse is ticked,
    // yet the answer under way is the reason given, so that check comes first. The second shows
    // that a question of blanks, tabs and line breaks counts as empty. No reason at all, the
    // nullopt of the last row, means the question may be sent.
    const struct {
        QString question;
        qsizetype verses;
        bool asking;
        std::optional<QString> reason;
    } cases[] = {
        {QStringLiteral("Por quê?"), 0, false,
         QStringLiteral("Marque ao menos um versículo na lista ao lado")},
        {QStringLiteral(" \n\t "), 1, false, QStringLiteral("Escreva uma pergunta")},
        {QString(), 0, true, QStringLiteral("O Velmo já está preparando uma resposta")},
        {QStringLiteral("Por quê?"), 2, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conversation::askDisabledReason(c.question, c.verses, c.asking), c.reason)
            << c.question.toStdString();

    BibleVelmoCitation citation;
    citation.number = 2;
    citation.kind = QStringLiteral("translation");
    citation.sourceID = QStringLiteral("ebible.porbr2018");
    // Number 2 becomes the marker [E2]. Without a reference only this prefix is checked; once one
    // is set, the rest of the title is exactly its compact label.
    EXPECT_TRUE(Conversation::citationTitle(citation).startsWith(QStringLiteral("[E2] ")));
    citation.reference = john(16);
    EXPECT_EQ(Conversation::citationTitle(citation),
              QStringLiteral("[E2] ") + john(16).compactLabel());
    // Only the ending is compared, so the wording before the source ID may change freely.
    EXPECT_TRUE(Conversation::citationTooltip(citation).endsWith(QStringLiteral(" · ebible.porbr2018")));
    EXPECT_EQ(Conversation::consultedSourcesTitle(0), QStringLiteral("Ver as fontes consultadas (0)"));
}

// SetUp opens the workspace's page, then a test calls show() to get the widget. After each change
// made through the model or page, settle() must run before a widget is read, because the widgets
// follow the model and not the other way round.
class BibleAskVelmoWorkspaceTest : public BibleWorkspaceScreen {
protected:
    void SetUp() override
    {
        // No local model: the answer is assembled from the sources at once.
        world.languageModel.setAvailability(Platform::LanguageModelAvailability::unavailable(
            Platform::LanguageModelUnavailableReason::modelNotReady));
        // Comes after the availability is set, so the workspace is opened with the local model
        // already out of reach.
        openJohnThree(BibleWorkspace::askVelmo);
    }

    // Names the workspace type once for the base class's template. The pointer may be null, so
    // check it before use.
    BibleAskVelmoWorkspace* show(ColorScheme scheme, int width)
    {
        return BibleWorkspaceScreen::show<BibleAskVelmoWorkspace>(scheme, width);
    }
    void waitForAnswer()
    {
        // Call this only after a question was sent: with none under way the condition holds at
        // once and nothing is waited for. A timeout is recorded as a failure, but the test goes on
        // to its next check.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !world.model->isAskingVelmo(); },
                                    TestSupport::shippedCorpusPatienceMs));
        // The model stops asking before the widgets have necessarily caught up, so they are
        // settled before anyone reads them.
        settle();
    }
    // Exactly John 3:16 ticked here.
    void tickSixteen()
    {
        BibleWorkspaceVerseChoice::showWorkspaceSelection(*world.page, {john(16)});
        settle();
    }
};

TEST_F(BibleAskVelmoWorkspaceTest, AQuestionAboutJohnThreeSixteenIsAnsweredFromTheSources)
{
    BibleAskVelmoWorkspace* workspace = show(ColorScheme::light, 1024);
    ASSERT_NE(workspace, nullptr);
    tickSixteen();
    EXPECT_TRUE(workspace->suggestions()->isVisible());
    EXPECT_FALSE(workspace->clearButton()->isVisible());
    // The second alternative accepts any word count after the single verse, so this passes as long
    // as the label counts one verse.
    EXPECT_TRUE(workspace->countLabel()->text().endsWith(u"1 versículo · 12 palavras originais") ||
                workspace->countLabel()->text().contains(u"1 versículo · "))
        << workspace->countLabel()->text().toStdString();
    // A verse is ticked and nothing is being asked, so the empty question is the one reason left.
    EXPECT_FALSE(workspace->askButton()->isEnabled());
    EXPECT_EQ(workspace->askButton()->accessibleDescription(), QStringLiteral("Escreva uma pergunta"));

    // A suggestion fills the field and sends nothing.
    world.model->setQuestion(Conversation::promptSuggestions().first());
    settle();
    // The text was set on the model alone, so finding it in the field shows that the field follows
    // the model.
    EXPECT_EQ(workspace->questionField()->toPlainText(), Conversation::promptSuggestions().first());
    EXPECT_TRUE(workspace->askButton()->isEnabled());
    EXPECT_TRUE(world.model->velmoConversation().isEmpty());

    // Return sends.
    workspace->questionField()->setFocus();
    QTest::keyClick(workspace->questionField(), Qt::Key_Return);
    waitForAnswer();
    ASSERT_EQ(world.model->velmoConversation().size(), 1);
    EXPECT_TRUE(world.model->question().isEmpty());
    // The suggestions and the clear button trade places: the first show while the conversation is
    // empty, the second once it holds a turn. Clearing at the end of the test swaps them back.
    EXPECT_FALSE(workspace->suggestions()->isVisible());
    EXPECT_TRUE(workspace->clearButton()->isVisible());
    const QList<BibleVelmoTurnView*> turns = workspace->turns();
    ASSERT_EQ(turns.size(), 1);
    EXPECT_FALSE(turns.first()->consultedSources()->isExpanded());
    ASSERT_FALSE(turns.first()->citationChips().isEmpty());

    // The hook settles the view before each grab, so no picture is taken of a layout still
    // changing.
    TestSupport::renderScreens(*view, QStringLiteral("bible-askvelmo-john3"),
                               {.height = 900, .beforeGrab = [&](const auto&) { settle(); }});

    // A citation of a verse opens it here and offers the way back.
    BibleWorkspaceVerseChoice::showWorkspaceSelection(*world.page, {john(16), john(17)});
    settle();
    DesignSystem::AppActionButton* chip = nullptr;
    // There is no break, so the last enabled chip is the one clicked; disabled chips are passed
    // over.
    for (DesignSystem::AppActionButton* candidate : workspace->turns().first()->citationChips())
        if (candidate->isEnabled())
            chip = candidate;
    ASSERT_NE(chip, nullptr);
    chip->click();
    settle();
    ASSERT_TRUE(world.page->workspaceReturn().has_value());
    // The way back holds the two verses ticked before the click, not the verse the citation
    // opened. Ticking a pair beforehand makes the two cases easy to tell apart.
    EXPECT_EQ(world.page->workspaceReturn()->references, (QList<BibleReference>{john(16), john(17)}));

    workspace->clearButton()->click();
    settle();
    EXPECT_TRUE(world.model->velmoConversation().isEmpty());
    EXPECT_TRUE(workspace->turns().isEmpty());
    EXPECT_TRUE(workspace->suggestions()->isVisible());
}

TEST_F(BibleAskVelmoWorkspaceTest, WithNoVerseTickedTheButtonAsksForOne)
{
    BibleAskVelmoWorkspace* workspace = show(ColorScheme::light, 1024);
    // Choosing a verse that is already ticked unticks it, so going through the current selection
    // leaves it empty.
    for (const BibleReference& reference :
         world.page->workspaceVerseSelection().selection(BibleWorkspace::askVelmo))
        world.page->selectWorkspaceVerse(reference);
    world.model->setQuestion(QStringLiteral("Qual é o sentido?"));
    settle();
    EXPECT_EQ(workspace->countLabel()->text(), QStringLiteral("Nenhum versículo marcado"));
    EXPECT_FALSE(workspace->askButton()->isEnabled());
    // The question is filled in, so the missing verse is what disables the button here, not the
    // empty text.
    EXPECT_EQ(workspace->askButton()->accessibleDescription(),
              QStringLiteral("Marque ao menos um versículo na lista ao lado"));
    saveRender(QStringLiteral("bible-askvelmo-empty"), ColorScheme::light, 1024);
}

} // namespace askvelmoworkspace

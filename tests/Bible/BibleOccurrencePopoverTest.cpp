// Where a studied word occurs: the popover's pages counted over the study's occurrences, its
// verse cards over the shipped corpus (John 3:16's θεός, its occurrences in John 3 with their
// Greek words and the studied one marked), "Abrir" in the reader and in a verse workspace, the
// question to the assistant about those verses with its staleness rules, the answer kept as a
// study note through the write gate, the grammar popover of the word study, and the popover
// rendered in both appearances at the window's two widths; the glosses' sources as their own
// disclosure.
#include "Bible/Widgets/Popovers/BibleOccurrencePopover.h"
#include "Bible/Presentation/BibleOccurrenceBrowser.h"
#include "Bible/Presentation/BibleStudyPresentation.h"
#include "Bible/Widgets/Components/BibleSourceFooter.h"
#include "Bible/Widgets/Components/BibleTokenGlossDetails.h"
#include "Bible/Widgets/Popovers/BibleMorphologyPopover.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Study/BibleStudyView.h"
#include "Bible/Widgets/Study/BibleStudyWorkspace.h"
#include "Bible/Widgets/Study/BibleWordStudySection.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleWorkspaceWorld.h"
#include "ScreenRenders.h"
#include "UnnamedFocusStops.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace occurrencepopover {

using BibleKit::BibleReference;
using BibleKit::OriginalToken;
namespace Occurrence = BibleOccurrencePresentation;
using Page = BibleOccurrencePopoverPage;

BibleKit::Occurrence at(const QString& book, qint64 chapter, qint64 verse,
                        std::optional<QString> subverse = std::nullopt)
{
    BibleKit::Occurrence occurrence;
    occurrence.reference = BibleReference(book, chapter, verse, std::move(subverse));
    return occurrence;
}

OriginalToken word(const QString& surface, std::optional<QString> lemmaID,
                   const QString& language = QStringLiteral("grc"))
{
    OriginalToken token;
    token.id = surface;
    token.surface = surface;
    token.languageCode = language;
    if (lemmaID) {
        token.lemma = BibleKit::Lemma();
        token.lemma->id = *lemmaID;
        token.lemma->normalizedForm = *lemmaID + QStringLiteral("-forma");
    }
    return token;
}

TEST(BibleOccurrencePresentationTest, PagesAreCountedOverTheListedOccurrences)
{
    BibleKit::BibleBook john;
    john.id = QStringLiteral("JHN");
    john.name = QStringLiteral("João");
    john.canonOrder = 43;
    BibleKit::BibleBook genesis;
    genesis.id = QStringLiteral("GEN");
    genesis.name = QStringLiteral("Gênesis");
    genesis.canonOrder = 1;
    const QList<BibleKit::BibleBook> books{john, genesis};

    BibleKit::BibleWordStudy study;
    study.token = word(QStringLiteral("θεὸς"), QStringLiteral("G2316"));
    // Three in John 3 over two verses (16 twice), one in a subverse of 1:1, an unknown book.
    study.occurrences = {at("XYZ", 1, 1), at("JHN", 3, 16),     at("JHN", 3, 2), at("JHN", 3, 16),
                         at("JHN", 1, 1), at("JHN", 1, 1, "a"), at("GEN", 1, 1)};
    EXPECT_EQ(Occurrence::bookRows(books, study),
              (QList<Occurrence::Row>{
                  {"GEN", 0, "Gênesis", 1}, {"JHN", 0, "João", 5}, {"XYZ", 0, "XYZ", 1}}))
        << "canonical order, an unknown book last under its id";
    EXPECT_EQ(Occurrence::chapterRows(study, QStringLiteral("JHN")),
              (QList<Occurrence::Row>{{"JHN", 1, "Capítulo 1", 2}, {"JHN", 3, "Capítulo 3", 3}}));
    EXPECT_EQ(Occurrence::verseReferences(study, QStringLiteral("JHN"), 3),
              (QList<BibleReference>{BibleReference("JHN", 3, 2), BibleReference("JHN", 3, 16)}));
    EXPECT_EQ(Occurrence::verseReferences(study, QStringLiteral("JHN"), 1).size(), 2)
        << "a subverse is a card of its own";
    EXPECT_TRUE(Occurrence::bookRows(books, BibleKit::BibleWordStudy{}).isEmpty());

    EXPECT_EQ(Occurrence::title(books, study, Page::books()),
              QStringLiteral("Ocorrências de θεὸς"));
    EXPECT_EQ(Occurrence::title(books, study, Page::chapters("JHN")), QStringLiteral("João"));
    EXPECT_EQ(Occurrence::title(books, study, Page::verses("JHN", 3)), QStringLiteral("João 3"));
    EXPECT_EQ(Page::verses("JHN", 3).parent(), Page::chapters("JHN"));
    EXPECT_EQ(Page::chapters("JHN").parent(), Page::books());
    EXPECT_EQ(Page::books().parent(), Page::books());
}

TEST(BibleOccurrencePresentationTest, TheStudiedWordTheRowDirectionAndTheQuestion)
{
    const OriginalToken studied = word(QStringLiteral("θεὸς"), QStringLiteral("G2316"));
    EXPECT_TRUE(Occurrence::isStudiedWord(word("θεοῦ", QStringLiteral("G2316")), studied));
    EXPECT_FALSE(Occurrence::isStudiedWord(word("ὁ", QStringLiteral("G3588")), studied));
    EXPECT_FALSE(Occurrence::isStudiedWord(word("ὁ", std::nullopt), studied));
    EXPECT_TRUE(Occurrence::isStudiedWord(word("x", std::nullopt), word("y", std::nullopt)))
        << "two words without a lemma match";

    EXPECT_TRUE(
        Occurrence::runsRightToLeft({word("בְּ/רֵאשִׁית", "H7225", "hbo"), word("θεὸς", "G2316")}));
    EXPECT_FALSE(Occurrence::runsRightToLeft({word("θεὸς", "G2316"), word("בְּ", "H1", "hbo")}));
    EXPECT_FALSE(Occurrence::runsRightToLeft({}));

    EXPECT_EQ(
        Occurrence::composedQuestion(studied, QStringLiteral("Por quê?")),
        QStringLiteral("Palavra original em estudo: θεὸς, lema G2316-forma. Pergunta: Por quê?"));
    EXPECT_EQ(Occurrence::composedQuestion(word("x", std::nullopt), QStringLiteral("E?")),
              QStringLiteral("Palavra original em estudo: x, lema não informado. Pergunta: E?"));
    EXPECT_EQ(Occurrence::noteBody(QStringLiteral("Resposta.")),
              QStringLiteral("Análise do Velmo sobre ocorrência da palavra\nResposta."));
    EXPECT_EQ(Occurrence::savedText(2),
              QStringLiteral("Análise salva em 2 versículos deste capítulo."));
    EXPECT_EQ(Occurrence::countText(1), QStringLiteral("1 ocorrência"));
    EXPECT_EQ(Occurrence::countText(0), QStringLiteral("0 ocorrências"));
    EXPECT_EQ(Occurrence::countText(12), QStringLiteral("12 ocorrências"));
    EXPECT_EQ(Occurrence::sendDisabledReason(QStringLiteral(" \n "), false),
              QStringLiteral("Escreva uma pergunta para enviar"));
    EXPECT_EQ(Occurrence::sendDisabledReason(QStringLiteral("Por quê?"), true),
              QStringLiteral("O Velmo já está preparando uma resposta"));
    EXPECT_EQ(Occurrence::sendDisabledReason(QStringLiteral("Por quê?"), false), std::nullopt);
    EXPECT_EQ(BibleStudyPresentation::occurrenceLabel(1), QStringLiteral("Aparece 1 vez"));
    EXPECT_EQ(BibleStudyPresentation::occurrenceLabel(0), QStringLiteral("Aparece 0 vezes"));
}

// John 3:16 studied in the shipped corpus with its first noun chosen; the assistant's model
// unavailable, so answers are assembled from the sources.
class BibleOccurrenceBrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!BibleTesting::hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        world.languageModel.setAvailability(Platform::LanguageModelAvailability::unavailable(
            Platform::LanguageModelUnavailableReason::modelNotReady));
        world.loadedPage();
        world.page->chooseBook(QStringLiteral("JHN"));
        world.page->chooseChapter(3);
        world.waitForChapter(QStringLiteral("JHN"), 3);
    }

    BibleFeatureModel& model() { return *world.model; }
    void waitFor(const std::function<bool()>& done)
    {
        ASSERT_TRUE(QTest::qWaitFor(done, TestSupport::shippedCorpusPatienceMs));
        QCoreApplication::processEvents();
    }
    // John 3:16's θεός studied.
    void studyTheFirstNoun()
    {
        model().selectReference(BibleReference(QStringLiteral("JHN"), 3, 16));
        waitFor(
            [this] { return !model().isEvidenceLoading() && !model().originalTokens().isEmpty(); });
        const auto tokens = model().originalTokens();
        const auto found = std::find_if(tokens.cbegin(), tokens.cend(), [](const auto& token) {
            return token.morphology && token.morphology->code.startsWith(QStringLiteral("Gr,N,"));
        });
        ASSERT_NE(found, tokens.cend());
        noun = *found;
        model().selectToken(noun.id);
        waitFor([this] {
            return model().wordStudy() && model().wordStudy()->token.id == noun.id &&
                   !model().isWordStudyLoading();
        });
    }
    // The popover on John 3's verses, loaded.
    void openJohnThree(BibleOccurrenceBrowser& browser)
    {
        browser.open(*model().wordStudy());
        browser.openRow({QStringLiteral("JHN"), 0, {}, 0});
        browser.openRow({QStringLiteral("JHN"), 3, {}, 0});
        waitFor(
            [&] { return browser.originalWords(browser.verseReferences().first()).has_value(); });
    }
    void waitForAnswer(BibleOccurrenceBrowser& browser)
    {
        waitFor([&] { return !browser.isAsking(); });
    }
    QList<BibleStudyNote*> notes() { return world.notebook.notes(); }

    BibleTesting::BibleWorkspaceWorld world;
    OriginalToken noun;
};

TEST_F(BibleOccurrenceBrowserTest, JohnThreeShowsItsVersesWithTheirWordsAndTheStudiedOneMarked)
{
    studyTheFirstNoun();
    BibleOccurrenceBrowser browser(*world.page);
    browser.open(*model().wordStudy());
    EXPECT_EQ(browser.title(), QStringLiteral("Ocorrências de ") + noun.surface);
    const QList<Occurrence::Row> books = browser.rows();
    ASSERT_FALSE(books.isEmpty());
    EXPECT_EQ(books.first().bookID, QStringLiteral("MAT")) << "canonical order, Greek from Matthew";
    const auto john = std::find_if(books.cbegin(), books.cend(),
                                   [](const auto& row) { return row.bookID == u"JHN"; });
    ASSERT_NE(john, books.cend());
    browser.openRow(*john);
    EXPECT_EQ(browser.title(), john->title);
    const QList<Occurrence::Row> chapters = browser.rows();
    const auto three = std::find_if(chapters.cbegin(), chapters.cend(),
                                    [](const auto& row) { return row.chapter == 3; });
    ASSERT_NE(three, chapters.cend());
    browser.openRow(*three);
    EXPECT_EQ(browser.title(), john->title + QStringLiteral(" 3"));
    const QList<BibleReference> references = browser.verseReferences();
    ASSERT_TRUE(references.contains(BibleReference(QStringLiteral("JHN"), 3, 16)));
    EXPECT_FALSE(browser.originalWords(references.first())) << "loading";
    waitFor([&] { return browser.originalWords(references.first()).has_value(); });
    for (const BibleReference& reference : references) {
        const auto words = browser.originalWords(reference);
        ASSERT_TRUE(words.has_value()) << reference.stableID().toStdString();
        EXPECT_TRUE(std::any_of(words->cbegin(), words->cend(),
                                [&](const auto& token) { return browser.isStudiedWord(token); }))
            << "each card holds the studied lemma: " << reference.stableID().toStdString();
        ASSERT_TRUE(browser.verseText(reference).has_value());
        EXPECT_FALSE(browser.verseText(reference)->isEmpty());
    }

    // A load whose page went away is dropped; the page shown again loads afresh.
    browser.back();
    EXPECT_EQ(browser.currentPage(), Page::chapters(QStringLiteral("JHN")));
    browser.openRow(*three);
    browser.back();
    // The reads run one at a time in order: once a later one is done, the abandoned page's
    // have answered too, and what they posted has arrived.
    const auto later = model().translatedVerses(references);
    waitFor([&] { return later.isFinished(); });
    TestSupport::deliverPostedEvents();
    EXPECT_FALSE(browser.originalWords(references.first())) << "nothing applied to another page";
    browser.openRow(*three);
    waitFor([&] { return browser.originalWords(references.first()).has_value(); });

    // Reopened for the word: the books page again, with no question.
    browser.setQuestion(QStringLiteral("Por quê?"));
    browser.open(*model().wordStudy());
    EXPECT_EQ(browser.currentPage(), Page::books());
    EXPECT_TRUE(browser.question().isEmpty());
}

TEST_F(BibleOccurrenceBrowserTest, AbrirMovesTheReaderOrOpensTheVerseInTheWorkspace)
{
    studyTheFirstNoun();
    BibleOccurrenceBrowser browser(*world.page);
    browser.open(*model().wordStudy());
    browser.openRow({QStringLiteral("ROM"), 0, {}, 0});
    const QList<Occurrence::Row> chapters = browser.rows();
    ASSERT_FALSE(chapters.isEmpty());
    browser.openRow(chapters.first());
    const BibleReference first = browser.verseReferences().first();

    // The reader moves to the verse's chapter and keeps the study.
    world.page->setWorkspace(BibleWorkspace::reader);
    browser.openVerse(first);
    world.waitForChapter(QStringLiteral("ROM"), first.chapter);
    EXPECT_EQ(model().selectedTokenID(), noun.id);

    // In the study workspace the verse opens there with the way back.
    world.page->chooseBook(QStringLiteral("JHN"));
    world.page->chooseChapter(3);
    world.waitForChapter(QStringLiteral("JHN"), 3);
    world.page->setWorkspace(BibleWorkspace::study);
    world.page->selectWorkspaceVerse(BibleReference(QStringLiteral("JHN"), 3, 16));
    browser.openVerse(first);
    waitFor([&] {
        return model().chapter() && model().chapter()->book.id == u"ROM" &&
               !model().isChapterLoading();
    });
    ASSERT_TRUE(world.page->workspaceReturn().has_value());
    EXPECT_EQ(world.page->workspaceReturn()->references,
              QList{BibleReference(QStringLiteral("JHN"), 3, 16)});
    waitFor([&] {
        return world.page->workspaceVerseSelection().selection(BibleWorkspace::study) ==
               QList{first};
    });
}

TEST_F(BibleOccurrenceBrowserTest, AQuestionIsAnsweredAndKeptAsANoteOnTheChaptersVerses)
{
    studyTheFirstNoun();
    BibleOccurrenceBrowser browser(*world.page);
    openJohnThree(browser);
    const QList<BibleReference> references = browser.verseReferences();

    EXPECT_EQ(browser.sendDisabledReason(), QStringLiteral("Escreva uma pergunta para enviar"));
    browser.ask();
    EXPECT_FALSE(browser.isAsking()) << "an empty question is not sent";
    browser.setQuestion(QStringLiteral("  O que significa aqui?\n"));
    EXPECT_EQ(browser.sendDisabledReason(), std::nullopt);
    browser.ask();
    EXPECT_TRUE(browser.isAsking());
    EXPECT_EQ(browser.sendDisabledReason(),
              QStringLiteral("O Velmo já está preparando uma resposta"));
    waitForAnswer(browser);
    ASSERT_TRUE(browser.analysis().has_value())
        << world.page->noteMessage().value_or("").toStdString();
    EXPECT_FALSE(browser.analysis()->text.isEmpty());
    EXPECT_EQ(browser.question(), QStringLiteral("  O que significa aqui?\n"))
        << "kept after sending";

    // Saved twice: two notes, each on the page's verses.
    ASSERT_TRUE(browser.saveAnalysis());
    EXPECT_EQ(world.page->noteMessage(), Occurrence::savedText(references.size()));
    ASSERT_TRUE(browser.saveAnalysis());
    ASSERT_EQ(notes().size(), 2);
    QStringList ids;
    for (const BibleReference& reference : references)
        ids << reference.stableID();
    for (BibleStudyNote* note : notes()) {
        EXPECT_EQ(note->referenceIDs(), ids);
        EXPECT_EQ(note->body(), Occurrence::noteBody(browser.analysis()->text));
        EXPECT_EQ(note->velmoAnalysis(), browser.analysis()->text);
        EXPECT_EQ(note->authorRawValue(), QStringLiteral("velmo"));
        EXPECT_EQ(note->highlightRawValue(), QStringLiteral("none"));
    }
    EXPECT_EQ(world.notebook.notes(references.last().stableID()).size(), 2)
        << "listed among the verse's notes";

    // A failed save keeps nothing and says so; the answer stays for a retry.
    world.store.context().failNextSave(QStringLiteral("disco cheio"));
    EXPECT_FALSE(browser.saveAnalysis());
    EXPECT_EQ(notes().size(), 2);
    ASSERT_FALSE(world.screen.gate.failures.isEmpty());
    EXPECT_TRUE(world.screen.gate.failures.last().startsWith(Occurrence::saveFailedText));
    EXPECT_TRUE(browser.analysis().has_value());
    EXPECT_TRUE(browser.saveAnalysis());
    EXPECT_EQ(notes().size(), 3);
}

TEST_F(BibleOccurrenceBrowserTest, AnAnswerThatNoLongerFitsIsDropped)
{
    studyTheFirstNoun();
    BibleOccurrenceBrowser browser(*world.page);
    openJohnThree(browser);

    // The question edited while it is answered: no answer, no message.
    browser.setQuestion(QStringLiteral("Por quê?"));
    browser.ask();
    browser.setQuestion(QStringLiteral("Por quê? E como?"));
    waitForAnswer(browser);
    EXPECT_FALSE(browser.analysis().has_value());
    EXPECT_FALSE(world.page->noteMessage().has_value());

    // Back during a request: the busy flag clears at once and nothing follows. The reads run
    // one at a time in order: once a later question is answered, the abandoned one has been
    // too, and what it posted has arrived.
    const QList<BibleReference> references = browser.verseReferences();
    browser.ask();
    EXPECT_TRUE(browser.isAsking());
    browser.back();
    EXPECT_FALSE(browser.isAsking());
    const auto later = model().analyzeOccurrenceContext(QStringLiteral("Por quê?"), references);
    waitFor([&] { return later.isFinished(); });
    TestSupport::deliverPostedEvents();
    EXPECT_FALSE(browser.analysis().has_value());
    EXPECT_FALSE(world.page->noteMessage().has_value());

    // The assistant switched off and on meanwhile: the model's own check fails the request.
    openJohnThree(browser);
    browser.setQuestion(QStringLiteral("Por quê?"));
    browser.ask();
    world.control.setEnabled(false, Assistant::VelmoSkill::bibleStudy);
    world.control.setEnabled(true, Assistant::VelmoSkill::bibleStudy);
    waitForAnswer(browser);
    EXPECT_FALSE(browser.analysis().has_value());
    EXPECT_EQ(world.page->noteMessage(),
              Occurrence::askFailedText + BibleKit::BibleError::cancelled().description());
}

TEST_F(BibleOccurrenceBrowserTest, TheGlossesSourcesOpenWhereTheOwnerSays)
{
    studyTheFirstNoun();
    BibleTokenGlossDetails details(model(), noun);
    EXPECT_FALSE(details.isExpanded()) << "collapsed until opened";
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(details.headerButton());
    EXPECT_EQ(header->text(QAccessible::Name),
              QStringLiteral("Sentidos e fontes: ") + noun.surface);
    EXPECT_EQ(header->text(QAccessible::Value), QStringLiteral("Recolhido"));
    bool asked = false;
    QObject::connect(&details, &BibleDisclosure::toggleRequested,
                     [&](bool wanted) { asked = wanted; });
    details.headerButton()->click();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(details.isExpanded()) << "the owner keeps the state";
    details.setExpanded(true);
    QStringList texts;
    qsizetype footers = 0;
    for (QLabel* label : details.content()->findChildren<QLabel*>()) {
        texts << label->text();
        footers += dynamic_cast<BibleSourceFooter*>(label) != nullptr;
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Português")));
    EXPECT_TRUE(texts.contains(QStringLiteral("English")));
    // The suite's engine opens no gloss index: each language says what stands for none.
    const auto glosses = model().glosses(noun);
    EXPECT_TRUE(texts.contains(model().glossText(glosses.portuguese)));
    EXPECT_EQ(footers, glosses.portuguese.size() + glosses.english.size());
}

// The study workspace's word study on John 3:16's first noun: its grammar button opens the
// morphology popover, its occurrences open the occurrence popover, which takes the keyboard,
// is named for a screen reader, walks to John 3 by keyboard, shows the verse cards with their
// words, answers a question and keeps it as a note; rendered over the workspace in both
// appearances at the window's two widths.
class BibleOccurrencePopoverViewTest : public BibleOccurrenceBrowserTest {
protected:
    void SetUp() override
    {
        BibleOccurrenceBrowserTest::SetUp();
        if (IsSkipped())
            return;
        world.page->setWorkspace(BibleWorkspace::study);
        workspace = std::make_unique<BibleStudyWorkspace>(*world.page);
        workspace->setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
        workspace->resize(1024, 900);
        workspace->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(workspace.get()));
        QApplication::setActiveWindow(workspace.get());
        world.page->selectWorkspaceVerse(BibleReference(QStringLiteral("JHN"), 3, 16));
        studyTheFirstNoun();
        settle();
    }
    void settle()
    {
        for (int pass = 0; pass < 6; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }
    BibleWordStudySection& section() { return *workspace->studyView()->wordStudy(); }
    BibleOccurrencePopover* popoverContent()
    {
        DesignSystem::AnchoredPopover* popover = section().openPopover();
        return popover ? qobject_cast<BibleOccurrencePopover*>(popover->content()) : nullptr;
    }
    // The workspace with the popover drawn where it stands; the contrast walked is the
    // popover's, over the very picture drawn into the workspace's.
    void render(const QString& name)
    {
        const auto beforeGrab = [&](const TestSupport::ScreenRenderPass& pass) {
            section().openPopover()->setPalette(DesignSystem::appPalette(pass.scheme));
            settle();
            DesignSystem::AnchoredPopover* popover = section().openPopover();
            popover->showBeside(section().occurrenceButton());
            settle();
            const QRect screen = workspace->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(popover->frameGeometry())) << "on screen";
            for (QLabel* label : popover->findChildren<QLabel*>()) {
                if (label->isVisible() && !label->wordWrap()) {
                    EXPECT_LE(label->sizeHint().width(), label->width() + 1)
                        << "cut: " << label->text().toStdString();
                }
            }
        };
        const auto picture = [&](const TestSupport::ScreenRenderPass& pass, const QImage& own) {
            DesignSystem::AnchoredPopover* popover = section().openPopover();
            const QImage drawn = popover->grab().toImage();
            TestSupport::expectReadable(
                *popover, TestSupport::screenRenderFile(name, pass.scheme, pass.width), drawn);
            QImage shot = own;
            QPainter painter(&shot);
            painter.drawImage(workspace->mapFromGlobal(popover->pos()), drawn);
            return shot;
        };
        TestSupport::renderScreens(
            *workspace, name,
            {.height = 900, .beforeGrab = beforeGrab, .picture = picture, .checksContrast = false});
        workspace->setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
        workspace->resize(1024, 900);
        settle();
    }

    std::unique_ptr<BibleStudyWorkspace> workspace;
};

// The grammar popover and each page of the occurrences (books, a book's chapters, a chapter's
// verses with the question) take the keyboard, keep Tab inside and name every place Tab stops
// at.
TEST_F(BibleOccurrencePopoverViewTest, EveryPopoverAndPageNamesItsTabStops)
{
    const auto expectNamed = [&](const char* place) {
        SCOPED_TRACE(place);
        const QStringList faults = TestSupport::keyboardFaultsOfOpened(section().openPopover());
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    };
    section().grammarButton()->click();
    settle();
    expectNamed("gramática");
    section().openPopover()->close();
    settle();

    section().occurrenceButton()->click();
    settle();
    expectNamed("livros");
    const auto openRow = [&](const QString& prefix) {
        for (BibleSidebarButton* row : popoverContent()->rows())
            if (row->accessibleName().startsWith(prefix)) {
                row->click();
                return;
            }
        ADD_FAILURE() << "no row " << prefix.toStdString();
    };
    openRow(Occurrence::bookDisplayName(model().books(), "JHN"));
    settle();
    expectNamed("capítulos");
    openRow(QStringLiteral("Capítulo 3"));
    waitFor([&] { return !popoverContent()->openButtons().isEmpty(); });
    settle();
    expectNamed("versículos");
}

TEST_F(BibleOccurrencePopoverViewTest, TheWordStudyOpensItsGrammarAndItsOccurrences)
{
    // The grammar: the morphology popover, with the keyboard.
    ASSERT_TRUE(section().grammarButton());
    EXPECT_EQ(section().grammarButton()->accessibleName(),
              QStringLiteral("Entender a gramática desta palavra"));
    section().grammarButton()->click();
    settle();
    ASSERT_TRUE(section().openPopover() && section().openPopover()->isVisible());
    EXPECT_TRUE(dynamic_cast<BibleMorphologyPopover*>(section().openPopover()->content()));
    EXPECT_EQ(section().openPopover()->accessibleName(), QStringLiteral("Morfologia"));
    EXPECT_TRUE(section().openPopover()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(section().openPopover());

    // The occurrences: "Aparece N vezes" opens the books page, named and with the keyboard.
    QAbstractButton* occurrences = section().occurrenceButton();
    ASSERT_TRUE(occurrences);
    EXPECT_EQ(occurrences->accessibleName(),
              BibleStudyPresentation::occurrenceLabel(model().wordStudy()->occurrenceCount));
    occurrences->setFocus(Qt::TabFocusReason);
    QTest::keyClick(occurrences, Qt::Key_Space);
    settle();
    BibleOccurrencePopover* content = popoverContent();
    ASSERT_TRUE(content);
    DesignSystem::AnchoredPopover* popover = section().openPopover();
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(popover);
    EXPECT_EQ(tree->text(QAccessible::Name), QStringLiteral("Ocorrências de ") + noun.surface);
    EXPECT_TRUE(tree->role() == QAccessible::Dialog || tree->role() == QAccessible::PopupMenu ||
                tree->role() == QAccessible::Window)
        << tree->role();
    EXPECT_EQ(content->title(), QStringLiteral("Ocorrências de ") + noun.surface);
    EXPECT_FALSE(content->backButton()->isVisible());
    ASSERT_FALSE(content->rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), content->rows().first()) << "the keyboard in the list";
    EXPECT_FALSE(content->questionField()->isVisible()) << "the question only under verses";
    render(QStringLiteral("bible-occurrences-books"));

    // By keyboard to John, then chapter 3.
    const auto rowTitled = [&](const QString& prefix) -> BibleSidebarButton* {
        for (BibleSidebarButton* row : popoverContent()->rows())
            if (row->accessibleName().startsWith(prefix))
                return row;
        return nullptr;
    };
    BibleSidebarButton* johnRow = rowTitled(Occurrence::bookDisplayName(model().books(), "JHN"));
    ASSERT_TRUE(johnRow);
    EXPECT_TRUE(johnRow->accessibleValue().endsWith(QStringLiteral(" ocorrências")));
    johnRow->setFocus(Qt::TabFocusReason);
    QTest::keyClick(johnRow, Qt::Key_Space);
    settle();
    EXPECT_TRUE(popoverContent()->backButton()->isVisible());
    BibleSidebarButton* three = rowTitled(QStringLiteral("Capítulo 3"));
    ASSERT_TRUE(three);
    EXPECT_TRUE(popover->isAncestorOf(QApplication::focusWidget())) << "the keyboard stays";
    three->click();
    waitFor([&] {
        return !popoverContent()->openButtons().isEmpty() &&
               section().occurrences().originalWords(
                   section().occurrences().verseReferences().first());
    });
    settle();
    content = popoverContent();
    EXPECT_EQ(content->openButtons().size(), section().occurrences().verseReferences().size());
    EXPECT_TRUE(content->questionField()->isVisible());
    EXPECT_EQ(content->questionField()->placeholderText(), Occurrence::questionPlaceholder);
    EXPECT_FALSE(content->sendButton()->isEnabled());
    EXPECT_EQ(content->sendButton()->accessibleName(), Occurrence::sendLabel);
    EXPECT_FALSE(content->saveButton()->isVisible());

    // A question with Return, its answer, and the answer kept.
    content->questionField()->setFocus();
    QTest::keyClicks(content->questionField(), QStringLiteral("O que significa aqui?"));
    EXPECT_TRUE(content->sendButton()->isEnabled());
    QTest::keyClick(content->questionField(), Qt::Key_Return);
    waitFor([&] { return !section().occurrences().isAsking(); });
    settle();
    ASSERT_TRUE(section().occurrences().analysis().has_value());
    EXPECT_TRUE(content->saveButton()->isVisible());
    EXPECT_EQ(content->answerText()->text(), section().occurrences().analysis()->text);
    content->saveButton()->click();
    EXPECT_EQ(world.notebook.notes().size(), 1);
    EXPECT_EQ(world.page->noteMessage(),
              Occurrence::savedText(section().occurrences().verseReferences().size()));
    // The keyboard walks from the cards to the question and its button.
    content->openButtons().first()->setFocus(Qt::TabFocusReason);
    QWidget* walked = QApplication::focusWidget();
    for (int step = 0; step < 40 && walked != content->questionField(); ++step) {
        QTest::keyClick(walked, Qt::Key_Tab);
        walked = QApplication::focusWidget();
        ASSERT_TRUE(popover->isAncestorOf(walked)) << "Tab stays in the popover";
    }
    EXPECT_EQ(walked, content->questionField());
    render(QStringLiteral("bible-occurrences-john-3"));

    EXPECT_EQ(QAccessible::queryAccessibleInterface(content->openButtons().first())
                  ->text(QAccessible::Name),
              QStringLiteral("Abrir ") +
                  world.page->referenceLabel(section().occurrences().verseReferences().first()));

    // Escape closes it; opened again it starts on the books, with no question.
    QTest::keyClick(content->questionField(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(section().openPopover());
    EXPECT_FALSE(section().occurrences().isAsking());
    section().occurrenceButton()->click();
    settle();
    content = popoverContent();
    ASSERT_TRUE(content);
    EXPECT_EQ(section().occurrences().currentPage(), BibleOccurrencePopoverPage::books());
    EXPECT_TRUE(section().occurrences().question().isEmpty());
    popoverContent()->rows().first()->click();
    settle();
    popoverContent()->rows().last()->click();
    waitFor([&] {
        return !popoverContent()->openButtons().isEmpty() &&
               section().occurrences().originalWords(
                   section().occurrences().verseReferences().last());
    });
    content = popoverContent();

    // "Abrir" closes the popover and opens the verse here.
    const BibleReference target = section().occurrences().verseReferences().last();
    content->openButtons().last()->click();
    settle();
    EXPECT_FALSE(section().openPopover() && section().openPopover()->isVisible());
    waitFor([&] {
        return world.page->workspaceVerseSelection().selection(BibleWorkspace::study) ==
               QList{target};
    });
}

} // namespace occurrencepopover

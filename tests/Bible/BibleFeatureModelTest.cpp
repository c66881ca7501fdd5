// The feature model on the corpus the build ships: the first load opens John 1, the reader
// crosses book boundaries, a selected verse brings its evidence and word study, a slow read
// overtaken by a later one is dropped, a failed start shows its text, and the assistant's
// answer joins the conversation with its citations and its feedback capture.
#include "Bible/Feature/BibleFeatureModel.h"
#include "Assistant/VelmoSkillControl.h"
#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"

#include "ManualReadScheduler.h"
#include "ShippedBibleEngine.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QDir>
#include <QPromise>

#include <gtest/gtest.h>

namespace {

using BibleKit::BibleReference;
using BibleKit::BibleResult;
using Engine = BibleRuntime::Engine;
using namespace BibleTesting;

// Returns void because a fatal assertion needs that. On a timeout it leaves only this helper: the
// failure is recorded and the calling test carries on, so checks after it may fail as a
// consequence.
template <class T> void finish(const QFuture<T>& future)
{
    ASSERT_TRUE(TestSupport::waitUntilFinished(future));
}

// Two schedulers are in play. The runtime's own one runs engine builds at once, while "reads"
// carries the model's reads and can be told to hold them, so a test decides when and in what order
// they answer. A test's model is a local variable and is therefore destroyed before the fixture's
// members it refers to.
class BibleFeatureModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(shippedFile("velmo-bible.sqlite")))
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        // Stops the test before its body with the engine's own error text, instead of letting each
        // later check fail without a cause.
        ASSERT_TRUE(shippedEngine().ok()) << shippedEngine().error().description().toStdString();
        // The default for simple tests. Those about overlapping reads turn it off after loading,
        // so that the first load is not held back too.
        reads.answersAtOnce = true;
    }

    // Call it once per test: a second call replaces the runtime and destroys the one the earlier
    // model was given. Leaving out the build uses the shared engine; leaving out the glosses
    // passes an empty loader.
    std::unique_ptr<BibleFeatureModel> makeModel(BibleRuntime::Build build = {},
                                                 BibleFeatureModel::GlossLoader glosses = {})
    {
        // Only this default counts its calls in "builds". A test that passes its own build has to
        // count for itself, as the failed start does.
        if (!build)
            build = [this](bool) {
                ++builds;
                return shippedEngine();
            };
        // Kept apart from "reads" so that an engine build is neither held back with the model's
        // reads nor included in reads.waiting().
        auto executor = std::make_unique<ManualReadScheduler>();
        executor->answersAtOnce = true;
        runtime = std::make_unique<BibleRuntime>(std::move(build), std::move(executor));
        return std::make_unique<BibleFeatureModel>(
            BibleFeatureModel::Services{*runtime,
                                        reads,
                                        emptyCatalogue(),
                                        {{languageModel, control}, *defaults},
                                        clock,
                                        true},
            std::move(glosses), BibleFeatureModel::LifecycleCheck{},
            [this](const QString& question, const QString& answer, Platform::CancellationToken) {
                // Records the pair and reports itself done at once, so an answered question never
                // waits on the feedback capture.
                captured.append({question, answer});
                return QtFuture::makeReadyFuture();
            });
    }

    // Returns with John 1 open. Answers to the reads of neighbouring chapters may still be posted,
    // which is why two tests deliver the posted events before they hold reads back.
    std::unique_ptr<BibleFeatureModel> loadedModel()
    {
        auto model = makeModel();
        finish(model->load());
        return model;
    }

    // Keeps the order of the references, so comparing labels also checks the order of the
    // selection, and a failure prints readable text.
    static QStringList verseLabels(const QList<BibleReference>& references)
    {
        QStringList labels;
        for (const BibleReference& reference : references)
            labels << reference.compactLabel();
        return labels;
    }

    // Must stay above "control", which is built from it: members are initialised in the order they
    // are declared.
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // Stands still unless a test moves it, so a time stamped by the model can be compared for
    // equality.
    Platform::ManualClock clock{TestSupport::utc(2026, 3, 10, 10)};
    Platform::ScriptedLanguageModel languageModel;
    Assistant::VelmoSkillControl control{*defaults, [this] { return languageModel.isAvailable(); }};
    ManualReadScheduler reads;
    std::unique_ptr<BibleRuntime> runtime;
    int builds = 0;
    QList<QPair<QString, QString>> captured;
};

TEST_F(BibleFeatureModelTest, TheFirstLoadOpensJohnOneInTheBibliaLivre)
{
    auto model = makeModel();
    EXPECT_EQ(model->phase(), BibleFeaturePhase::idle());
    EXPECT_EQ(model->selectedBookID(), QStringLiteral("JHN"));
    EXPECT_EQ(model->selectedChapter(), 1);
    // The position is known before anything is read, but the translation stays empty until a load
    // has shown which ones there are.
    EXPECT_TRUE(model->selectedTranslationID().isEmpty());
    EXPECT_FALSE(model->engine());

    finish(model->load());
    EXPECT_EQ(model->phase(), BibleFeaturePhase::ready());
    EXPECT_TRUE(model->phase().statusLine().isEmpty());
    // No Bíblia Portuguesa Mundial ships, so the first listed translation is read.
    EXPECT_EQ(model->selectedTranslationID(), QStringLiteral("porbr2018"));
    EXPECT_EQ(model->selectedTranslation()->name, QStringLiteral("Bíblia Livre"));
    ASSERT_TRUE(model->chapter());
    EXPECT_EQ(model->chapter()->book.id, QStringLiteral("JHN"));
    EXPECT_EQ(model->chapter()->verses.size(), 51);
    EXPECT_TRUE(model->chapter()->verses.first().text.startsWith(QStringLiteral("No princípio")))
        << model->chapter()->verses.first().text.toStdString();
    EXPECT_FALSE(model->originals(BibleReference(QStringLiteral("JHN"), 1, 1)).isEmpty());
    EXPECT_EQ(model->books().size(), 66);
    EXPECT_EQ(model->thirdPartyNotices(), QStringLiteral("Avisos"));
    EXPECT_FALSE(model->isChapterLoading());

    // A second load does nothing: the engine was built once.
    finish(model->load());
    // The counter would be 2 if the second load had gone through the runtime's build again.
    EXPECT_EQ(builds, 1);
}

TEST_F(BibleFeatureModelTest, TheReaderStepsAcrossBookBoundariesButNeverWrapsAround)
{
    auto model = loadedModel();
    // Going back from the first chapter of John opens the last chapter of the book before it, Luke
    // 24.
    finish(model->stepChapter(-1));
    EXPECT_EQ(model->chapter()->book.id, QStringLiteral("LUK"));
    EXPECT_EQ(model->selectedChapter(), 24);
    // Crossing into a book lands on its first chapter whatever the size of the step: 5 forward
    // from Luke 24 gives John 1, not John 5.
    finish(model->stepChapter(5));
    EXPECT_EQ(model->selectedBookID(), QStringLiteral("JHN"));
    EXPECT_EQ(model->selectedChapter(), 1);

    // A chapter out of range is brought to the nearest one that exists instead of being refused: 0
    // becomes 1, and 999 becomes 21, the last chapter of John.
    finish(model->chooseChapter(0));
    EXPECT_EQ(model->selectedChapter(), 1);
    finish(model->chooseChapter(999));
    EXPECT_EQ(model->selectedChapter(), 21);

    // Genesis 1 and Revelation 22 are the outer ends, with no book beyond them, so a step outwards
    // leaves the position as it is.
    finish(model->chooseBook(QStringLiteral("GEN")));
    finish(model->stepChapter(-1));
    EXPECT_EQ(model->selectedBookID(), QStringLiteral("GEN"));
    EXPECT_EQ(model->selectedChapter(), 1);
    finish(model->chooseBook(QStringLiteral("REV")));
    finish(model->chooseChapter(22));
    finish(model->stepChapter(1));
    EXPECT_EQ(model->chapter()->book.id, QStringLiteral("REV"));
    EXPECT_EQ(model->selectedChapter(), 22);

    // The English translation has John too, so the position stays.
    finish(model->chooseBook(QStringLiteral("JHN")));
    finish(model->chooseTranslation(QStringLiteral("engwebp")));
    EXPECT_EQ(model->chapter()->translation.id, QStringLiteral("engwebp"));
    EXPECT_EQ(model->selectedBookID(), QStringLiteral("JHN"));
    EXPECT_TRUE(
        model->chapter()->verses.first().text.startsWith(QStringLiteral("In the beginning")));
}

// A single selectReference moves the chapter, selects the verse and loads its evidence. Its future
// covers the word study as well: both loading flags are already down when it finishes.
TEST_F(BibleFeatureModelTest, ASelectedVerseBringsItsEvidenceAndTheStudyOfItsFirstWord)
{
    auto model = loadedModel();
    const BibleReference johnThreeSixteen(QStringLiteral("JHN"), 3, 16);
    finish(model->selectReference(johnThreeSixteen));
    EXPECT_EQ(model->selectedChapter(), 3);
    EXPECT_EQ(model->selectedReferences(), QList<BibleReference>{johnThreeSixteen});
    EXPECT_EQ(model->readerNavigationReference(), johnThreeSixteen);
    ASSERT_TRUE(model->selectedVerse());
    EXPECT_TRUE(model->selectedVerse()->text.contains(QStringLiteral("Deus amou")))
        << model->selectedVerse()->text.toStdString();
    ASSERT_FALSE(model->originalTokens().isEmpty());
    EXPECT_EQ(model->originalTokens().first().languageCode, QStringLiteral("grc"));
    EXPECT_EQ(model->comparedVerses().size(), 2);
    EXPECT_EQ(model->academicEntries().size(), 9);
    EXPECT_TRUE(model->crossReferences().isEmpty()); // no cross-reference pack in this engine
    // No word was chosen by the test. The model picks the verse's first token itself, and the word
    // study below follows from that choice.
    EXPECT_EQ(model->selectedTokenID(), model->originalTokens().first().id);
    ASSERT_TRUE(model->wordStudy());
    EXPECT_EQ(model->wordStudy()->token.id, *model->selectedTokenID());
    EXPECT_GT(model->wordStudy()->occurrenceCount, 0);
    EXPECT_FALSE(model->isEvidenceLoading());
    EXPECT_FALSE(model->isWordStudyLoading());
    EXPECT_FALSE(model->operationError());
}

TEST_F(BibleFeatureModelTest, TogglingVersesKeepsTheirOrderAndFocusesTheLastOneStanding)
{
    auto model = loadedModel();
    const BibleReference a(QStringLiteral("JHN"), 1, 1), b(QStringLiteral("JHN"), 1, 2),
        c(QStringLiteral("JHN"), 1, 3);
    // Verse 2 comes twice, so its second turn removes it: 1, 2, 3 becomes 1, 3. The focus stays on
    // verse 3, the last one still selected, while the reader's position stays on verse 2, the last
    // one touched.
    for (const BibleReference& reference : {a, b, c, b})
        finish(model->toggleReference(reference));
    EXPECT_EQ(verseLabels(model->selectedReferences()), (QStringList{"JHN 1:1", "JHN 1:3"}));
    EXPECT_EQ(model->selectedReference(), c);
    EXPECT_EQ(model->readerNavigationReference(), b);
    // Removing the focused verse moves the focus to the one that remains. Removing that one too
    // leaves no focus and clears the original words.
    finish(model->toggleReference(c));
    EXPECT_EQ(model->selectedReference(), a);
    finish(model->toggleReference(a));
    EXPECT_FALSE(model->selectedReference());
    EXPECT_TRUE(model->originalTokens().isEmpty());

    // A verse of another chapter becomes the only selection, its chapter loaded.
    finish(model->toggleReference(c));
    finish(model->toggleReference(BibleReference(QStringLiteral("JHN"), 2, 1)));
    EXPECT_EQ(verseLabels(model->selectedReferences()), QStringList{"JHN 2:1"});
}

TEST_F(BibleFeatureModelTest, ASlowChapterReadOvertakenByALaterOneIsDropped)
{
    auto model = loadedModel();
    reads.answersAtOnce = false;
    // Chapters away from the one shown: its neighbours are read ahead.
    const QFuture<void> slow = model->chooseChapter(5);
    const QFuture<void> later = model->chooseChapter(7);
    ASSERT_EQ(reads.waiting(), 2);
    // Answers chapter 7 first. Chapter 5, asked for earlier, keeps index 0 and is still waiting,
    // which sets up the late answer below.
    reads.release(1);
    finish(later);
    EXPECT_EQ(model->chapter()->chapter, 7);
    EXPECT_FALSE(model->isChapterLoading());
    reads.release(0);
    // The overtaken read still finishes its future, so nobody waiting on it hangs. Only its result
    // is dropped, and the loading flag is not raised again.
    finish(slow);
    EXPECT_EQ(model->chapter()->chapter, 7);
    EXPECT_FALSE(model->isChapterLoading());

    // A preserving move keeps the selection and the words of the verse left behind.
    reads.answersAtOnce = true;
    const BibleReference kept(QStringLiteral("JHN"), 3, 16);
    finish(model->selectReference(kept));
    finish(model->navigatePreservingStudySelection(BibleReference(QStringLiteral("ROM"), 5, 8)));
    EXPECT_EQ(model->chapter()->book.id, QStringLiteral("ROM"));
    EXPECT_EQ(model->selectedReference(), kept);
    // John 3:16 is not in the chapter now shown, so its words must be kept apart from those of
    // Romans 5. Without that the study of the kept verse would go empty after the move.
    EXPECT_FALSE(model->originals(kept).isEmpty());
    EXPECT_FALSE(model->originalTokens().isEmpty());
}

// A step onto a neighbour whose read ahead is still under way takes that read's answer instead
// of reading the chapter a second time.
TEST_F(BibleFeatureModelTest, ASteppedOntoChapterStillBeingReadAheadIsReadOnce)
{
    auto model = loadedModel();
    TestSupport::deliverPostedEvents(); // the neighbours' reads answer
    reads.answersAtOnce = false;
    // Chapters 5 and 10 lie far enough apart that the second row finds nothing already read by the
    // first. After the first row's step the reader is at 6 and its neighbours are 5 and 7, so 10,
    // 9 and 11 must all be read anew.
    const struct {
        qint64 from;
        qint64 offset;
    } steps[] = {{5, 1}, {10, -1}};
    for (const auto& [from, offset] : steps) {
        SCOPED_TRACE(offset);
        const QFuture<void> far = model->chooseChapter(from);
        ASSERT_EQ(reads.waiting(), 1);
        reads.release(0);
        finish(far);
        ASSERT_EQ(reads.waiting(), 2); // the next and the previous chapter, both still running
        const QFuture<void> step = model->stepChapter(offset);
        EXPECT_TRUE(model->isChapterLoading());
        EXPECT_EQ(reads.waiting(), 2) << "no second read of the chapter being read ahead";
        // The next chapter is queued before the previous one. From 5 the queue is 6, 4 and the
        // step to 6 needs index 0; from 10 it is 11, 9 and the step to 9 needs index 1.
        reads.release(offset > 0 ? 0 : 1);
        finish(step);
        EXPECT_EQ(model->chapter()->chapter, from + offset);
        EXPECT_FALSE(model->isChapterLoading());
        EXPECT_FALSE(model->operationError());
        // Empties the queue, including what the step itself asked for, so the next row's counts
        // start from zero.
        reads.releaseAll();
    }
}

// Hidden, the page keeps the chapter it shows again and drops the ones read either side of it;
// shown again, it reads them ahead once more, so the next step is at hand.
TEST_F(BibleFeatureModelTest, AHiddenPageDropsTheChaptersReadAheadAndReadsThemAgainWhenShown)
{
    auto model = loadedModel();
    TestSupport::deliverPostedEvents(); // the neighbours' reads answer
    reads.answersAtOnce = false;
    // Finishes although reads are held back, because John 2 was already read ahead while John 1
    // was shown.
    finish(model->stepChapter(1));
    EXPECT_EQ(model->selectedChapter(), 2);
    EXPECT_EQ(reads.waiting(), 1); // John 3 read ahead; John 1 was kept
    reads.releaseAll();
    TestSupport::deliverPostedEvents();

    model->setShown(false);
    reads.releaseAll(); // the stores' maps taken down
    // John 3 had been read ahead and delivered, so a visible page would have it at hand. Hiding
    // dropped it, hence the loading flag and the one read waiting.
    const QFuture<void> step = model->stepChapter(1);
    EXPECT_TRUE(model->isChapterLoading());
    ASSERT_EQ(reads.waiting(), 1);
    reads.release(0);
    finish(step);
    EXPECT_EQ(model->chapter()->chapter, 3);
    EXPECT_EQ(reads.waiting(), 0); // nothing read ahead while hidden

    model->setShown(true);
    EXPECT_EQ(reads.waiting(), 3); // the maps, John 2 and John 4
    reads.releaseAll();
    TestSupport::deliverPostedEvents();
    // No read is released between this step and its end: John 4 has to come from the reads just
    // delivered, or the wait would time out.
    finish(model->stepChapter(1));
    EXPECT_EQ(model->chapter()->chapter, 4);
    EXPECT_FALSE(model->isChapterLoading());
    // Answers whatever the last step queued, so no read is left waiting when the test ends.
    reads.releaseAll();
}

TEST_F(BibleFeatureModelTest, AFailedStartShowsItsTextCachesNothingAndIsRetried)
{
    bool failing = true;
    // The return type is spelled out because the two returns differ, one an error and the other
    // the engine's result. "failing" is read at each call, so changing it between loads turns the
    // retry into a success.
    auto model = makeModel([&](bool) -> BibleResult<Engine> {
        ++builds;
        if (failing)
            return BibleKit::BibleStoreError{QStringLiteral("SHA256"),
                                             QStringLiteral("checksum do corpus divergente")};
        return shippedEngine();
    });
    finish(model->load());
    // The text joins the error's code and message with a colon. A failed start is told by the
    // phase alone; the operation error stays empty.
    EXPECT_EQ(model->phase(),
              BibleFeaturePhase::failed(QStringLiteral("SHA256: checksum do corpus divergente")));
    EXPECT_FALSE(model->operationError());
    failing = false;
    finish(model->load());
    EXPECT_EQ(model->phase(), BibleFeaturePhase::ready());
    // The second load of the same model reached the build again, so the failure was not kept as
    // the runtime's answer.
    EXPECT_EQ(builds, 2);

    // After an invalidation the next start builds again.
    finish(runtime->invalidate());
    // Puts the model back to idle so that the next load starts over, now that the runtime has let
    // go of its engine. The chapter goes, but the list of books stays.
    model->resetEphemeralWorkspaceState();
    EXPECT_EQ(model->phase(), BibleFeaturePhase::idle());
    EXPECT_FALSE(model->chapter());
    EXPECT_EQ(model->books().size(), 66);
    finish(model->load());
    EXPECT_EQ(builds, 3);
}

TEST_F(BibleFeatureModelTest, AnAnsweredQuestionJoinsTheConversationWithItsCitationsOnce)
{
    // Without stored consent the answer would be the rule-based one, as the analysis test further
    // down shows.
    ASSERT_TRUE(BibleAccessAcceptanceStore::accept(*defaults, clock.now()));
    auto model = loadedModel();
    finish(model->selectReference(BibleReference(QStringLiteral("JHN"), 3, 16)));
    model->setQuestion(QStringLiteral("  O que este versículo diz do amor?\n"));
    // The scripted reply holds evidence numbers and no prose, so the answer's text and its [E1]
    // marker are put together on the app's side.
    Platform::JsonValue::Array numbers{Platform::JsonValue(2)};
    languageModel.enqueueReply(Platform::JsonValue(Platform::JsonValue::Object{
        {QStringLiteral("evidenceNumbers"), Platform::JsonValue(numbers)}}));
    finish(model->askVelmo({}));
    ASSERT_EQ(model->velmoConversation().size(), 1);
    // Used only until the second question is asked, since adding a turn may move the list's
    // elements and leave this reference pointing at nothing.
    const BibleVelmoTurn& turn = model->velmoConversation().first();
    EXPECT_EQ(turn.question, QStringLiteral("O que este versículo diz do amor?"));
    EXPECT_EQ(turn.createdAt, clock.now()) << "stamped on the model's clock";
    EXPECT_TRUE(turn.analysis.generatedOnDevice);
    ASSERT_FALSE(turn.analysis.citations.isEmpty());
    EXPECT_EQ(turn.analysis.citations.first().kind, QStringLiteral("translation-verse"));
    EXPECT_TRUE(turn.analysis.text.contains(QStringLiteral("[E1]")));
    EXPECT_TRUE(model->question().isEmpty());
    EXPECT_FALSE(model->isAskingVelmo());
    // The feedback capture runs from the event loop after the answer is stored, so pending events
    // are handled before it is counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(captured.size(), 1);
    EXPECT_EQ(captured.first().first, turn.question);
    EXPECT_EQ(captured.first().second, turn.analysis.text);

    // A number outside the evidence is refused: the answer is the rule-based one.
    model->setQuestion(QStringLiteral("E no original?"));
    // No evidence carries the number 500, so the reply is turned down as a whole. The question
    // still gets its turn, and the cause stands last among the limitations.
    Platform::JsonValue::Array outside{Platform::JsonValue(500)};
    languageModel.enqueueReply(Platform::JsonValue(Platform::JsonValue::Object{
        {QStringLiteral("evidenceNumbers"), Platform::JsonValue(outside)}}));
    finish(model->askVelmo({}));
    ASSERT_EQ(model->velmoConversation().size(), 2);
    EXPECT_FALSE(model->velmoConversation().last().analysis.generatedOnDevice);
    EXPECT_EQ(model->velmoConversation().last().analysis.limitations.last(),
              QStringLiteral("Falha: resposta inválida"));

    model->clearVelmoConversation();
    EXPECT_TRUE(model->velmoConversation().isEmpty());
}

TEST_F(BibleFeatureModelTest, GlossesAreLookedUpOncePerWordAndDroppedWhenInvalidated)
{
    using Glosses = BibleResult<QHash<QString, BibleKit::BibleTokenGlosses>>;
    QList<QStringList> asked;
    // Replaced at each call of the loader, so "answer" below always completes the latest request.
    std::shared_ptr<QPromise<Glosses>> pending;
    // Notes which words were asked for and returns a future that is still open, so the test can
    // look at the model while the glosses are loading.
    auto model = makeModel({}, [&](const BibleFeatureModel::Tokens& words) {
        QStringList ids;
        for (const auto& word : words)
            ids << word.id;
        asked << ids;
        pending = std::make_shared<QPromise<Glosses>>();
        pending->start();
        return pending->future();
    });
    finish(model->load());
    const BibleFeatureModel::Tokens words =
        model->originals(BibleReference(QStringLiteral("JHN"), 1, 1));
    ASSERT_GE(words.size(), 2);
    const auto answer = [&](Glosses glosses) {
        pending->addResult(std::move(glosses));
        pending->finish();
    };

    // Repeats are removed and the order of first appearance is kept: words 0, 0, 1, 0 are asked
    // for as 0, 1.
    QFuture<void> loading =
        model->loadOriginalWordGlosses({words.at(0), words.at(0), words.at(1), words.at(0)});
    EXPECT_EQ(asked.last(), (QStringList{words.at(0).id, words.at(1).id}));
    // The text for an empty list depends on the state of the load: this same call gives a
    // different answer after the failure at the end of the test.
    EXPECT_EQ(model->glossText({}), QStringLiteral("Carregando..."));
    QHash<QString, BibleKit::BibleTokenGlosses> found;
    found[words.at(0).id].portuguese = {{QStringLiteral("g1"), QStringLiteral("em"), {}},
                                        {QStringLiteral("g2"), QStringLiteral("no"), {}}};
    answer(found);
    finish(loading);
    EXPECT_EQ(model->glossText(model->glosses(words.at(0)).portuguese), QStringLiteral("em; no"));
    // Word 1 was asked for but is missing from the answer, which means that the source has nothing
    // for it. That is worded differently from a lookup that failed.
    EXPECT_EQ(model->glossText(model->glosses(words.at(1)).portuguese),
              QStringLiteral("Não disponível na fonte"));

    loading = model->loadOriginalWordGlosses({words.at(1)});
    // Lowers the loading flag at once, without waiting for the lookup. The answer that arrives
    // afterwards still holds word 0's glosses, and none of it may be stored.
    model->invalidateOriginalWordGlosses();
    EXPECT_FALSE(model->isOriginalWordGlossLoading());
    answer(found);
    finish(loading);
    EXPECT_TRUE(model->originalWordGlosses().isEmpty());

    loading = model->loadOriginalWordGlosses({words.at(1)});
    answer(BibleKit::BibleError::cancelled());
    finish(loading);
    EXPECT_EQ(model->glossText({}), QStringLiteral("Indisponível agora"));
}

TEST_F(BibleFeatureModelTest, ASearchFindsVersesAndOpensOneInItsChapter)
{
    auto model = loadedModel();
    // Leaves a single letter once the blanks are cut. It is a common word in Portuguese, so the
    // empty result comes from the text being too short, not from a lack of matches.
    model->setSearchText(QStringLiteral(" a "));
    finish(model->search());
    EXPECT_TRUE(model->searchResults().isEmpty());
    model->setSearchText(QStringLiteral("  amor  "));
    finish(model->search());
    EXPECT_EQ(model->searchResults().size(), 80);
    EXPECT_FALSE(model->isSearching());

    model->setSearchText(QStringLiteral("amou o mundo"));
    finish(model->search());
    const BibleReference johnThreeSixteen(QStringLiteral("JHN"), 3, 16);
    // A copy held in one variable, so that both ends of the search below belong to the same list.
    const auto results = model->searchResults();
    const auto hit = std::find_if(results.begin(), results.end(), [&](const auto& result) {
        return result.verse.reference == johnThreeSixteen;
    });
    ASSERT_NE(hit, results.end());
    const BibleKit::BibleSearchResult found = *hit;
    finish(model->navigate(found));
    // Opening a result clears the search field, moves to the verse's chapter and makes the verse
    // the whole selection.
    EXPECT_TRUE(model->searchText().isEmpty());
    EXPECT_EQ(model->selectedChapter(), 3);
    EXPECT_EQ(model->selectedReferences(), QList<BibleReference>{found.verse.reference});

    // A search whose text changed before it answered stores nothing.
    reads.answersAtOnce = false;
    model->setSearchText(QStringLiteral("luz"));
    const QFuture<void> stale = model->search();
    model->setSearchText(QStringLiteral("trevas"));
    // The read for "luz" answers only now, when the field already says "trevas", so its results no
    // longer fit the text and are dropped.
    reads.releaseAll();
    finish(stale);
    EXPECT_TRUE(model->searchResults().isEmpty());
}

TEST_F(BibleFeatureModelTest, AnAnalysisOfTheSelectionIsDroppedWhenTheSelectionChanges)
{
    auto model = loadedModel();
    finish(model->toggleReference(BibleReference(QStringLiteral("JHN"), 1, 1)));
    finish(model->analyzeSelection());
    ASSERT_TRUE(model->velmoAnalysis());
    // Without the module's consent the answer is the rule-based one.
    EXPECT_EQ(model->velmoAnalysis()->limitations.last(),
              BibleVelmoAssistant::consentMissingReason);
    EXPECT_FALSE(model->velmoAnalysis()->citations.isEmpty());

    // Holds the second analysis in the queue, so the selection can change while it is under way.
    reads.answersAtOnce = false;
    const QFuture<void> running = model->analyzeSelection();
    EXPECT_TRUE(model->isAnalyzingSelection());
    // Applies to new reads only: the analysis already queued stays held, while the reads for the
    // newly toggled verse go through.
    reads.answersAtOnce = true;
    finish(model->toggleReference(BibleReference(QStringLiteral("JHN"), 1, 2)));
    // The flag falls when the selection changes, not when the old read ends.
    EXPECT_FALSE(model->isAnalyzingSelection());
    reads.releaseAll();
    finish(running);
    // Covers both analyses: the first belonged to the old selection and was dropped with it, and
    // the late answer of the second is not stored.
    EXPECT_FALSE(model->velmoAnalysis());
    EXPECT_FALSE(model->isAnalyzingSelection());
}

} // namespace

// The engine's reading and study queries over the small study corpus, its stores opened
// directly: routing by translation, the merged and re-sorted lists, the packs' pass-through
// queries and the glosses of many words.
#include "BibleKit/Engine/BibleEngine.h"

#include "BibleEngineFixture.h"

#include <QLocale>

namespace BibleKit {
namespace {

using namespace BibleEngineFixture;

// Opens a store for sharing with the engine as read through const. A failure is reported to the
// running test and gives nullptr; EXPECT is used because ASSERT returns without a value and does
// not compile in a function like this one.
template <class Store> std::shared_ptr<const Store> opened(const QString& path)
{
    BibleResult<std::unique_ptr<Store>> store = Store::open(path, false);
    EXPECT_TRUE(store) << describe(store.error());
    return store ? std::shared_ptr<const Store>(std::move(store).value()) : nullptr;
}

// GoogleTest makes a new fixture object for each test, so each one writes its own databases in its
// own folder and cannot disturb another.
class BibleEngineQueryTest : public testing::Test {
protected:
    // The default locale belongs to the whole process and decides how names are sorted. TearDown
    // therefore sets the C locale again, so that tests running later in the same program do not
    // inherit Brazilian Portuguese.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The whole engine, or the main corpus alone.
    BibleEngine engine(bool withPacks = true, bool withIndex = true) const
    {
        // withPacks also covers the optional translation: without it the map stays empty and
        // "engwebp" is answered from the main corpus. Absent packs are passed as nullptr. The
        // index has its own switch, so a test can have the academic pack without its glosses.
        BibleEngine::TranslationStores optional;
        if (withPacks)
            optional.emplace(QStringLiteral("engwebp"), opened<BibleStore>(files.optionalPath));
        return BibleEngine(opened<BibleStore>(files.mainPath), optional,
                           withPacks ? opened<BibleCrossReferenceStore>(files.crossReferencePath)
                                     : nullptr,
                           withPacks ? opened<BibleAcademicStore>(files.academicPath) : nullptr,
                           withIndex ? files.glossIndex : std::nullopt, registry(),
                           BibleStudyContextBuilder(40, 12000));
    }

    // No filler links: the stores are opened directly here and the pack is not validated, so six
    // links are enough and each test starts quickly.
    Files files{false};
};

TEST_F(BibleEngineQueryTest, TranslationsMergeAndSortByNameInTheUsersLocale)
{
    // Takes the names in the order the engine gives them, since the order is part of what is
    // checked.
    const auto names = [](const BibleEngine& engine) {
        QStringList names;
        for (const BibleTranslation& t : engine.translations().value())
            names << t.name;
        return names;
    };
    // The main corpus alone lists its own copy of "engwebp"; with the optional translation
    // installed, the optional one replaces it.
    EXPECT_EQ(names(engine(false)),
              (QStringList{QStringLiteral("almeida web"), QStringLiteral("Ária Almeida"),
                           QStringLiteral("Bíblia Livre")}));
    // Still three names, but the entry for "engwebp" moves from first to last, because its name
    // changes from "almeida web" to "World English Bible". The merge goes by id and the sorting
    // comes after it.
    EXPECT_EQ(names(engine()),
              (QStringList{QStringLiteral("Ária Almeida"), QStringLiteral("Bíblia Livre"),
                           QStringLiteral("World English Bible")}));
}

// Checks that the translation id alone picks the store, for each kind of reading query. The
// expected counts are those of the optional database, with its one book and one verse.
TEST_F(BibleEngineQueryTest, AnOptionalTranslationAnswersForItsIdAlone)
{
    const BibleEngine both = engine();
    EXPECT_EQ(both.verse(john316, QStringLiteral("engwebp")).value()->text,
              QStringLiteral("For God so loved the world."));
    EXPECT_EQ(both.verse(john316, QStringLiteral("porbrbsl")).value()->translationID,
              QStringLiteral("porbrbsl"));
    // An empty answer from the optional store is not asked again of the main corpus.
    EXPECT_FALSE(
        both.verse(BibleReference(QStringLiteral("ROM"), 5, 8), QStringLiteral("engwebp")).value());
    // The main corpus has four books, so a fall back to it or a merge with it would show here.
    EXPECT_EQ(both.books(QStringLiteral("engwebp")).value().size(), 1);
    // "loved" occurs in both copies of the English verse; a single hit means that one store was
    // searched.
    EXPECT_EQ(both.search(QStringLiteral("loved"), QStringLiteral("engwebp"), 10).value().size(),
              1);
    EXPECT_EQ(
        both.chapter(QStringLiteral("JHN"), 3, QStringLiteral("engwebp")).value()->verses.size(),
        1);
    // An id no store knows goes to the main corpus, which has nothing for it.
    EXPECT_FALSE(both.verse(john316, QStringLiteral("nenhuma")).value());
    EXPECT_TRUE(both.books(QStringLiteral("nenhuma")).value().isEmpty());
    // "Deus" occurs in several verses of the main corpus, so the empty result comes from the
    // unknown id and not from the word.
    EXPECT_TRUE(
        both.search(QStringLiteral("Deus"), QStringLiteral("nenhuma"), 10).value().isEmpty());
}

TEST_F(BibleEngineQueryTest, ComparisonListsEveryTranslationOnceById)
{
    QStringList found;
    // Twelve characters are enough to tell the languages apart, but not the two English copies,
    // which both begin with "For God so l". The check for the bracketed words further down settles
    // which one was used.
    for (const BibleVerse& verse : engine().compare(john316).value())
        found << verse.translationID + u':' + verse.text.left(12);
    EXPECT_EQ(found, (QStringList{QStringLiteral("almeida:Porque Deus "),
                                  QStringLiteral("engwebp:For God so l"),
                                  QStringLiteral("porbrbsl:Porque Deus ")}));
    // The optional translation's verse, not the main corpus's copy, which the main corpus
    // alone still compares.
    EXPECT_FALSE(
        engine().compare(john316).value().at(1).text.contains(QStringLiteral("main corpus")));
    // Index 1 is "engwebp" here too, because the list is sorted by id: almeida, engwebp, porbrbsl.
    EXPECT_TRUE(
        engine(false).compare(john316).value().at(1).text.contains(QStringLiteral("main corpus")));
}

// Eleven rows: five from the main corpus, one from the optional translation, four from the
// academic pack and one from the cross-references. "engwebp" appears twice because its two
// databases name different sources. Those two share a display name, and the main corpus's row
// comes first, although "ebible" would sort before "test.source".
TEST_F(BibleEngineQueryTest, SourcesOfEveryDatabaseByDisplayName)
{
    QStringList sources;
    for (const BibleSourceInfo& source : engine().sources().value())
        sources << source.displayName + u'/' + source.sourceID;
    EXPECT_EQ(sources, (QStringList{
                           QStringLiteral("Conjunto almeida/test.source"),
                           QStringLiteral("Conjunto aquifer/test.source"),
                           QStringLiteral("Conjunto engwebp/test.source"),
                           QStringLiteral("Conjunto engwebp/ebible"),
                           QStringLiteral("Conjunto openbible/test.source"),
                           QStringLiteral("Conjunto porbrbsl/test.source"),
                           QStringLiteral("Conjunto sblgnt/test.source"),
                           QStringLiteral("Conjunto stepbible.tbesg/test.source"),
                           QStringLiteral("Conjunto stepbible.tbesh-open-fields/test.source"),
                           QStringLiteral("Conjunto ubs.greek-dictionary/test.source"),
                           QStringLiteral("Conjunto ubs.hebrew-dictionary-pt/test.source"),
                       }));
    EXPECT_EQ(engine(false).sources().value().size(), 5);
}

TEST_F(BibleEngineQueryTest, StudyQueriesPassThroughAndAbsentPacksAnswerEmpty)
{
    const BibleEngine full = engine();
    const QList<OriginalToken> tokens = full.originalTokens(john316).value();
    ASSERT_EQ(tokens.size(), 3);
    // The corpus rows contain no transliteration, so this text is worked out from the Greek word:
    // both ἠ and η become ē.
    EXPECT_EQ(tokens.first().transliteration, QStringLiteral("ēgapēsen"));
    // Counts verses, not words: John 3:16, 3:17 and 3:18 have Greek text, while their words number
    // five.
    EXPECT_EQ(full.originalTokens(QStringLiteral("JHN"), 3).value().size(), 3);
    EXPECT_EQ(full.witnesses(BibleReference(QStringLiteral("JHN"), 3, 18)).value().size(), 1);
    // The word of 3:17 leads to the lemma θεός, which has two occurrence rows. The fixture inserts
    // the one of 3:17 first, so finding 3:16 at the front shows that the list was put in canon
    // order.
    const BibleWordStudy study = *full.wordStudy(QStringLiteral("t.17.1"), 10).value();
    EXPECT_EQ(study.occurrenceCount, 2);
    ASSERT_EQ(study.occurrences.size(), 2);
    EXPECT_EQ(study.occurrences.first().reference, john316);
    EXPECT_EQ(study.occurrences.first().surface, QStringLiteral("θεὸς"));
    EXPECT_EQ(study.occurrences.first().provenance.datasetID, QStringLiteral("sblgnt"));
    // The limit shortens the list but not the count. Sorting comes before the cut; otherwise the
    // single row left could be "o.17.1", which was inserted first.
    const BibleWordStudy first = *full.wordStudy(QStringLiteral("t.17.1"), 1).value();
    EXPECT_EQ(first.occurrenceCount, 2);
    ASSERT_EQ(first.occurrences.size(), 1);
    EXPECT_EQ(first.occurrences.first().id, QStringLiteral("o.16.3"));

    QStringList targets;
    for (const BibleCrossReference& x : full.crossReferences(john316, 10).value())
        targets << x.targetLabel() + u' ' + QString::number(x.votes);
    // Most votes first. A range within one chapter repeats only the verse, as in "ROM 8:3–20"; one
    // that crosses chapters gives both ends in full. The link from John 3:17 is absent because it
    // starts at another verse.
    EXPECT_EQ(targets,
              (QStringList{QStringLiteral("ROM 5:8 950"), QStringLiteral("ROM 8:3–20 675"),
                           QStringLiteral("ROM 5:3–5 487"), QStringLiteral("JHN 3:36–JHN 4:2 481"),
                           QStringLiteral("1JN 4:9 12")}));
    // A limit of 0 is raised to 1 and does not mean an empty list or no limit.
    EXPECT_EQ(full.crossReferences(john316, 0).value().size(), 1);
    // The Greek entry is tied to 3:16 itself, and the study note counts because its range 3:16–17
    // contains the verse.
    EXPECT_EQ(full.academicEntries(john316, 10).value().size(), 2);
    EXPECT_EQ(full.academicLexicalEntries(tokens.first(), 4).value().first().id, greekGlossEntryID);
    // The same word without its lemma: the lexical lookup has nothing to go by and answers with an
    // empty list, not an error.
    OriginalToken unlemmatised = tokens.first();
    unlemmatised.lemma.reset();
    EXPECT_TRUE(full.academicLexicalEntries(unlemmatised, 4).value().isEmpty());

    // The words read through the full engine are used again here, so the empty answers come from
    // the missing packs and not from missing words.
    const BibleEngine bare = engine(false, false);
    EXPECT_FALSE(bare.crossReferenceStore());
    EXPECT_FALSE(bare.academicStore());
    EXPECT_TRUE(bare.crossReferences(john316, 10).value().isEmpty());
    EXPECT_TRUE(bare.academicEntries(john316, 10).value().isEmpty());
    EXPECT_TRUE(bare.academicLexicalEntries(tokens.first(), 4).value().isEmpty());
}

// The two language codes are given separately so that a word can disagree with its own lemma. The
// lemma carries H0001, the number of the Hebrew entry and of "tbesh.1", while the surface has
// other vowel points than their headword, so a match has to come through the lemma.
OriginalToken aramaicWord(const QString& id, const QString& tokenLanguage,
                          const QString& lemmaLanguage)
{
    OriginalToken token;
    token.id = id;
    token.surface = QStringLiteral("אַב");
    token.languageCode = tokenLanguage;
    token.lemma =
        Lemma{QStringLiteral("lem.av"), lemmaLanguage,     QStringLiteral("אָב"), std::nullopt,
              QStringLiteral("H0001"),  sampleProvenance()};
    return token;
}

QStringList textsOf(const QList<BibleLexicalGloss>& glosses)
{
    QStringList texts;
    for (const BibleLexicalGloss& gloss : glosses)
        texts << gloss.text;
    return texts;
}

TEST_F(BibleEngineQueryTest, GlossesPerWordWithTheLemmasLanguageRules)
{
    const BibleEngine full = engine();
    const QList<OriginalToken> greek = full.originalTokens(john316).value();
    // One Greek word with a gloss, two Aramaic words with the same lemma, a Hebrew word with a
    // Greek lemma, one with its language codes in capitals, and ὁ, whose lemma has no number.
    const QList<OriginalToken> tokens{
        greek.first(),
        aramaicWord(QStringLiteral("arc.1"), QStringLiteral("arc"), QStringLiteral("arc")),
        aramaicWord(QStringLiteral("arc.2"), QStringLiteral("arc"), QStringLiteral("arc")),
        aramaicWord(QStringLiteral("mixed"), QStringLiteral("hbo"), QStringLiteral("grc")),
        aramaicWord(QStringLiteral("upper"), QStringLiteral("GRC"), QStringLiteral("GRC")),
        greek.at(1),
    };
    // The result is keyed by word id and has a row for each of the six words, including those
    // without a gloss, so callers can tell "nothing found" from "not asked".
    const QHash<QString, BibleTokenGlosses> glosses = full.lexicalGlosses(tokens).value();
    EXPECT_EQ(glosses.size(), 6);
    // The gloss comes from the index; the 900-character definition in the main corpus's lexicon is
    // not offered beside it.
    EXPECT_EQ(textsOf(glosses.value(greek.first().id).english),
              QStringList{QStringLiteral("love")});
    EXPECT_TRUE(glosses.value(greek.first().id).portuguese.isEmpty());
    EXPECT_EQ(textsOf(glosses.value(QStringLiteral("arc.1")).portuguese),
              QStringList{QStringLiteral("pai")});
    // "father" is taken out of the stored text "Glosa breve: father.", without the label or the
    // full stop. "pai" above comes from the index, so one lemma gathers glosses from two datasets.
    EXPECT_EQ(textsOf(glosses.value(QStringLiteral("arc.1")).english),
              QStringList{QStringLiteral("father")});
    EXPECT_EQ(glosses.value(QStringLiteral("arc.2")), glosses.value(QStringLiteral("arc.1")));
    // "mixed" stays empty although its own language is Hebrew and its number is H0001, because the
    // language of the lemma decides where to look.
    for (const QString& none : {QStringLiteral("mixed"), QStringLiteral("upper"), greek.at(1).id})
        EXPECT_EQ(glosses.value(none), BibleTokenGlosses()) << none.toStdString();

    // Without the academic pack the words still get what the main corpus offers.
    EXPECT_EQ(engine(false, false).lexicalGlosses(tokens).value().size(), 6);
}

TEST_F(BibleEngineQueryTest, GlossesNeedTheIndexOfAnOpenAcademicPack)
{
    const BibleEngine unindexed = engine(true, false);
    // An empty list of words is answered before the index is needed, so the missing index is no
    // error yet. With words to look up, the same engine refuses instead of returning rows without
    // glosses.
    EXPECT_TRUE(unindexed.lexicalGlosses({}).value().isEmpty());
    const BibleResult<QHash<QString, BibleTokenGlosses>> refused =
        unindexed.lexicalGlosses(unindexed.originalTokens(john316).value());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().description(),
              QStringLiteral("A fonte não corresponde ao registro: lexical-glosses unavailable."));
}

TEST_F(BibleEngineQueryTest, CancelledGlossesGiveNothing)
{
    const BibleEngine full = engine();
    const QList<OriginalToken> tokens = full.originalTokens(john316).value();
    // Cancelled at once, after the first lemma's one dataset, and just before returning.
    for (const int askedBeforeCancelling : {0, 2, 9}) {
        int asked = 0;
        // The callback says no the given number of times and then yes: with 2, the first two
        // questions pass and the third cancels. The numbers depend on how often lexicalGlosses
        // asks for these three words. If it came to ask fewer than ten times, the case 9 would
        // finish normally and fail below, so a change in the lookup may call for new numbers here.
        const BibleResult<QHash<QString, BibleTokenGlosses>> cancelled =
            full.lexicalGlosses(tokens, [&] { return asked++ >= askedBeforeCancelling; });
        ASSERT_FALSE(cancelled) << askedBeforeCancelling;
        EXPECT_EQ(cancelled.error().kind(), BibleError::Kind::cancelled);
        EXPECT_EQ(cancelled.error().description(), QStringLiteral("A operação foi cancelada."));
    }
    // The same words with a callback that does not cancel give a result, so the failures above are
    // due to the cancelling alone.
    EXPECT_TRUE(full.lexicalGlosses(tokens, [] { return false; }));
}

} // namespace
} // namespace BibleKit

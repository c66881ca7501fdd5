// The engine started as the program starts it, on the corpus the build ships (the data folder's
// accessors restore the cross-reference pack from its pinned archive; the start validates every
// database against its manifest and the reviewed registry, reading whole only what no earlier
// check of the run proved, as on the program's later starts), then the queries the Bible screens
// and the assistant ask of it.
#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "BibleKit/Engine/BibleEngine.h"

#include "BibleShippedEngineFixture.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace BibleKit {
namespace {

const BibleReference shippedJohn316(QStringLiteral("JHN"), 3, 16);
const QString shippedPortuguese = QStringLiteral("porbr2018");

TEST_F(BibleShippedEngineTest, JohnThreeInPortugueseBesideTheGreek)
{
    const std::optional<BibleChapter> chapter =
        shipped().chapter(QStringLiteral("JHN"), 3, shippedPortuguese).value();
    ASSERT_TRUE(chapter);
    const QHash<BibleReference, QList<OriginalToken>> greek =
        shipped().originalTokens(QStringLiteral("JHN"), 3).value();
    EXPECT_EQ(chapter->verses.size(), 36);
    EXPECT_EQ(greek.size(), 36);
    for (const BibleVerse& verse : chapter->verses)
        EXPECT_FALSE(greek.value(verse.reference).isEmpty()) << verse.id.toStdString();
    EXPECT_EQ(chapter->verses.at(15).text,
              QStringLiteral("Porque Deus amou o mundo de tal maneira, que deu o seu Filho "
                             "unigênito, para que todo aquele que nele crê não pereça, mas tenha a "
                             "vida eterna."));
    const QList<OriginalToken> words = greek.value(shippedJohn316);
    ASSERT_EQ(words.size(), 25);
    EXPECT_EQ(words.first().surface, QStringLiteral("οὕτως"));
    EXPECT_EQ(words.first().transliteration, QStringLiteral("outōs"));
}

// The chapter's words are read in one query; each verse must come out as its own read gives it,
// lemmas, morphology and provenance included.
TEST_F(BibleShippedEngineTest, AChaptersWordsAreEachVersesOwn)
{
    for (const auto& [book, chapter] :
         {std::pair{QStringLiteral("JHN"), 3}, std::pair{QStringLiteral("PSA"), 119}}) {
        SCOPED_TRACE(book.toStdString());
        const QHash<BibleReference, QList<OriginalToken>> words =
            shipped().originalTokens(book, chapter).value();
        ASSERT_FALSE(words.isEmpty());
        for (auto verse = words.cbegin(); verse != words.cend(); ++verse)
            EXPECT_EQ(verse.value(), shipped().originalTokens(verse.key()).value())
                << verse.key().compactLabel().toStdString();
    }
}

// A chapter's words stay in memory while it is shown or read ahead: the texts they repeat (a
// lemma, the language) are one copy each, and no verse's list holds spare room.
TEST_F(BibleShippedEngineTest, AChaptersWordsShareTheTextsTheyRepeat)
{
    const QHash<BibleReference, QList<OriginalToken>> words =
        shipped().originalTokens(QStringLiteral("JHN"), 1).value();
    QHash<QString, const OriginalToken*> firstOfLemma;
    const OriginalToken* first = nullptr;
    int repeats = 0;
    for (const QList<OriginalToken>& verse : words) {
        EXPECT_EQ(verse.capacity(), verse.size());
        for (const OriginalToken& word : verse) {
            if (!first)
                first = &word;
            EXPECT_EQ(word.languageCode.constData(), first->languageCode.constData());
            if (!word.lemma)
                continue;
            const OriginalToken*& earlier = firstOfLemma[word.lemma->id];
            if (!earlier) {
                earlier = &word;
                continue;
            }
            ++repeats;
            EXPECT_EQ(word.lemma->normalizedForm.constData(),
                      earlier->lemma->normalizedForm.constData());
            EXPECT_EQ(word.lemma->id.constData(), earlier->lemma->id.constData());
        }
    }
    EXPECT_GT(repeats, 300); // καί, ὁ, λόγος…
}

TEST_F(BibleShippedEngineTest, AWordStudyOfAGreekLemmaCountsItsOccurrences)
{
    const OriginalToken loved = shipped().originalTokens(shippedJohn316).value().at(2);
    ASSERT_TRUE(loved.lemma);
    EXPECT_EQ(loved.lemma->normalizedForm, QStringLiteral("ἀγαπάω"));
    const std::optional<BibleWordStudy> study = shipped().wordStudy(loved.id, 20000).value();
    ASSERT_TRUE(study);
    EXPECT_EQ(study->occurrenceCount, 143);
    EXPECT_EQ(study->occurrences.size(), 143);
    EXPECT_EQ(study->occurrences.first().reference.compactLabel(), QStringLiteral("MAT 5:43"));
    EXPECT_EQ(study->occurrences.last().reference.compactLabel(), QStringLiteral("REV 20:9"));
}

TEST_F(BibleShippedEngineTest, JohnThreeSixteensCrossReferencesInVoteOrder)
{
    QStringList related;
    for (const BibleCrossReference& x : shipped().crossReferences(shippedJohn316, 4).value())
        related << x.targetLabel() + u' ' + QString::number(x.votes);
    EXPECT_EQ(related,
              (QStringList{QStringLiteral("ROM 5:8 950"), QStringLiteral("1JN 4:9–10 675"),
                           QStringLiteral("ROM 8:32 487"), QStringLiteral("JHN 3:15 481")}));
}

TEST_F(BibleShippedEngineTest, TheAcademicEntriesOfAVerse)
{
    // The study notes first, then the translation notes.
    QStringList kinds;
    for (const BibleAcademicEntry& entry : shipped().academicEntries(shippedJohn316, 50).value())
        kinds << entry.kind;
    const QString study = QStringLiteral("aquifer-study-note");
    const QString translation = QStringLiteral("unfoldingword-translation-note");
    EXPECT_EQ(kinds, (QStringList{study, study, translation, translation, translation, translation,
                                  translation, translation, translation}));
}

TEST_F(BibleShippedEngineTest, SearchIgnoresAccentsAndCase)
{
    QList<QStringList> found;
    for (const QString& query :
         {QStringLiteral("unigênito"), QStringLiteral("unigenito"), QStringLiteral("UNIGÊNITO")}) {
        QStringList verses;
        for (const BibleSearchResult& result :
             shipped().search(query, shippedPortuguese, 50).value())
            verses << result.verse.reference.compactLabel();
        found << verses;
    }
    EXPECT_EQ(found.at(0), (QStringList{QStringLiteral("JHN 1:18"), QStringLiteral("JHN 3:18"),
                                        QStringLiteral("1JN 4:9"), QStringLiteral("JHN 3:16"),
                                        QStringLiteral("JHN 1:14")}));
    EXPECT_EQ(found.at(1), found.at(0));
    EXPECT_EQ(found.at(2), found.at(0));
}

// Every Greek word has an English sense: Strong's for each, after UBS's where the UBS excerpt
// has the word; each gloss names its dictionary. The Hebrew ones come from TBESH.
TEST_F(BibleShippedEngineTest, EveryOriginalWordOfAVerseHasAnEnglishSenseFromANamedSource)
{
    for (const auto& [reference, expected] :
         {std::pair{BibleReference(QStringLiteral("JHN"), 3, 16), QStringLiteral("grc")},
          std::pair{BibleReference(QStringLiteral("MAT"), 10, 28), QStringLiteral("grc")},
          std::pair{BibleReference(QStringLiteral("GEN"), 1, 1), QStringLiteral("hbo")}}) {
        SCOPED_TRACE(reference.stableID().toStdString());
        const QList<OriginalToken> tokens = shipped().originalTokens(reference).value();
        ASSERT_FALSE(tokens.isEmpty());
        const QHash<QString, BibleTokenGlosses> glosses = shipped().lexicalGlosses(tokens).value();
        for (const OriginalToken& token : tokens) {
            SCOPED_TRACE(token.surface.toStdString());
            EXPECT_EQ(token.languageCode, expected);
            const QList<BibleLexicalGloss> english = glosses.value(token.id).english;
            ASSERT_FALSE(english.isEmpty());
            EXPECT_EQ(english.last().provenance.datasetID,
                      expected == u"grc" ? QStringLiteral("strongs.greek-dictionary")
                                         : QStringLiteral("stepbible.tbesh-open-fields"));
        }
    }
    // בְּרֵאשִׁית's lemma, which the source writes "b/7225", reads as the lexicon writes the
    // preposition and the noun; no Hebrew lemma is left a code.
    const QList<OriginalToken> genesis =
        shipped().originalTokens(BibleReference(QStringLiteral("GEN"), 1, 1)).value();
    ASSERT_TRUE(genesis.first().lemma);
    EXPECT_EQ(genesis.first().lemma->normalizedForm.normalized(QString::NormalizationForm_C),
              QStringLiteral("ב + רֵאשִׁית").normalized(QString::NormalizationForm_C));
    EXPECT_EQ(genesis.first().lemma->sourceCode, QStringLiteral("b/7225"));
    EXPECT_EQ(genesis.first().lemma->strongNumber, QStringLiteral("H7225"));
    for (const OriginalToken& word : genesis)
        EXPECT_FALSE(
            word.lemma->normalizedForm.contains(QRegularExpression(QStringLiteral("[0-9a-z/]"))))
            << word.lemma->normalizedForm.toStdString();
    // ἀποκτεῖναι keeps its own lemma, ἀποκτείνω, and reads Strong's sense of it.
    const QList<OriginalToken> matthew =
        shipped().originalTokens(BibleReference(QStringLiteral("MAT"), 10, 28)).value();
    const auto kill = std::find_if(matthew.cbegin(), matthew.cend(), [](const OriginalToken& t) {
        return t.surface == QStringLiteral("ἀποκτεῖναι");
    });
    ASSERT_NE(kill, matthew.cend());
    EXPECT_EQ(kill->lemma->normalizedForm, QStringLiteral("ἀποκτείνω"));
    EXPECT_EQ(shipped().lexicalGlosses({*kill}).value().value(kill->id).english.last().text,
              QStringLiteral("to kill outright; figuratively, to destroy"));
}

TEST_F(BibleShippedEngineTest, TheStudyContextSaysWhatItLeftOut)
{
    const QString question = QStringLiteral("O que é nascer de novo?");
    const BibleStudyContext bounded =
        shipped()
            .studyContext(question, BibleReference(QStringLiteral("JHN"), 3, 3), shippedPortuguese)
            .value();
    // Every Greek word brings its dictionary entry now: more than the context holds.
    EXPECT_EQ(bounded.omittedEvidenceCount, 19);
    ASSERT_FALSE(bounded.limitations.isEmpty());
    EXPECT_EQ(bounded.limitations.first(),
              QStringLiteral("19 evidência(s) ficaram fora do limite de contexto."));
    EXPECT_TRUE(bounded.isSufficient);
    EXPECT_EQ(bounded.evidence.first().kind, QStringLiteral("translation-verse"));

    const BibleStudyContext empty =
        shipped().studyContext(question, QList<BibleReference>{}, shippedPortuguese).value();
    EXPECT_EQ(empty.limitations,
              QStringList{QStringLiteral("Nenhuma evidência estruturada foi recuperada.")});
    EXPECT_FALSE(empty.isSufficient);
}

// What the assistant is given about Genesis 1:1 names each Hebrew word's lemma in Hebrew, never
// by the source's code.
TEST_F(BibleShippedEngineTest, TheStudyContextNamesHebrewLemmasInHebrew)
{
    const BibleStudyContext context =
        shipped()
            .studyContext(QStringLiteral("O que significa princípio?"),
                          BibleReference(QStringLiteral("GEN"), 1, 1), shippedPortuguese)
            .value();
    static const QRegularExpression code(
        QStringLiteral("\\b[bcdiklms]/[0-9]|\\b[0-9]{1,4} [a-e]\\b"));
    qsizetype hebrewWords = 0;
    for (const BibleStudyEvidence& piece : context.evidence) {
        EXPECT_FALSE(code.match(piece.content).hasMatch()) << piece.content.toStdString();
        if (piece.kind == QStringLiteral("original-token") &&
            piece.content.normalized(QString::NormalizationForm_C)
                .contains(
                    QStringLiteral("lema “ב + רֵאשִׁית”").normalized(QString::NormalizationForm_C)))
            ++hebrewWords;
    }
    EXPECT_EQ(hebrewWords, 1);
}

// Needs no data: the candidates the academic look-ups try for a typed Strong number.
TEST(BibleShippedEngineStrongTest, StrongNumberCandidates)
{
    EXPECT_EQ(BibleAcademicStore::strongCandidates(QStringLiteral(" g0026 ")),
              (QStringList{QStringLiteral("G0026"), QStringLiteral("G00260")}));
}

} // namespace
} // namespace BibleKit

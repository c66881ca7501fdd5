/*
 * Checks how pieces of evidence become a bounded, ordered study context with Portuguese notes on
 * its limitations. Tests build pieces with a helper, pass them to a builder that holds a count
 * limit and a character limit, and compare the chosen IDs, the omitted count and the notes.
 * Duplicates are removed, the rest is ordered by passage and kind, and pieces are taken while they
 * fit. The last test covers reading evidence and contexts back from JSON.
 */
#include "BibleKit/Study/BibleStudyContextBuilder.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

// At most 40 pieces and 12000 characters. The short default content keeps most tests far below the
// character limit, so they depend on the other rules.
const BibleStudyContextBuilder engineLimits(40, 12000);
const BibleReference john316(QStringLiteral("JHN"), 3, 16);
const BibleReference genesis11(QStringLiteral("GEN"), 1, 1);
const BibleReference romans58(QStringLiteral("ROM"), 5, 8);

// The defaults give every piece the same source and version, so the note about differing versions
// appears only in a test that passes another version. The sample provenance is copied before it is
// changed.
BibleStudyEvidence piece(const QString& id, const QString& kind,
                         const std::optional<BibleReference>& anchor,
                         const QString& content = QStringLiteral("texto"),
                         const QString& version = QStringLiteral("2.2"),
                         const QString& sourceID = QStringLiteral("openscriptures.oshb"))
{
    SourceProvenance provenance = sampleProvenance();
    provenance.sourceVersion = version;
    provenance.sourceID = sourceID;
    return BibleStudyEvidence(id, kind, content, anchor, std::nullopt, provenance);
}

// Keeps the order of the context, so comparing the lists checks both selection and order.
QStringList idsOf(const BibleStudyContext& context)
{
    QStringList ids;
    for (const BibleStudyEvidence& e : context.evidence)
        ids << e.evidenceID;
    return ids;
}

TEST(BibleStudyContextBuilderTest, NoEvidenceSaysSo)
{
    const BibleStudyContext context = engineLimits.build(QStringLiteral("Pergunta"), {});
    EXPECT_TRUE(context.evidence.isEmpty());
    EXPECT_TRUE(context.sourceIDs.isEmpty());
    // Without evidence the context is marked insufficient, and the note says why. Nothing was left
    // out, so no second note about omissions is added.
    EXPECT_FALSE(context.isSufficient);
    EXPECT_EQ(context.omittedEvidenceCount, 0);
    EXPECT_EQ(context.limitations,
              QStringList{QStringLiteral("Nenhuma evidência estruturada foi recuperada.")});
}

TEST(BibleStudyContextBuilderTest, DuplicatesGoAndTheLimitsBound)
{
    QList<BibleStudyEvidence> evidence;
    // Makes e0 to e40, one more than the limit. At 5 characters each they total 205, so it is the
    // count that binds.
    for (int i = 0; i < 41; ++i)
        evidence << piece(QStringLiteral("e%1").arg(i), QStringLiteral("note"), john316);
    // Repeats an ID with other content. The first copy wins, which is why the first content is
    // still the default text.
    evidence << piece(QStringLiteral("e0"), QStringLiteral("note"), john316,
                      QStringLiteral("a second copy"));
    const BibleStudyContext context = engineLimits.build(QStringLiteral("  Por quê?\n"), evidence);
    EXPECT_EQ(context.evidence.size(), 40);
    EXPECT_EQ(context.evidence.first().content, QStringLiteral("texto"));
    // Just the 41st distinct piece counts as omitted; the repeated e0 does not add to the number.
    EXPECT_EQ(context.omittedEvidenceCount, 1);
    EXPECT_EQ(context.limitations,
              QStringList{QStringLiteral("1 evidência(s) ficaram fora do limite de contexto.")});
    // Spaces and line breaks around the question are trimmed.
    EXPECT_EQ(context.question, QStringLiteral("Por quê?"));
    EXPECT_TRUE(context.isSufficient);
    EXPECT_EQ(context.sourceIDs, QStringList{QStringLiteral("openscriptures.oshb")});
}

TEST(BibleStudyContextBuilderTest, TheCharacterBudgetIsFirstFit)
{
    const BibleStudyContextBuilder small(10, 256);
    // 250 characters of Hebrew letters with points: the budget counts what a reader sees.
    const QString pointed = QString(QStringLiteral("בְּ")).repeated(250);
    // The limit is 256 characters. A piece of 257 is passed over, but a later one of 5 is still
    // taken, so a piece that does not fit does not end the selection. Alone, the long piece leaves
    // the context empty, and both notes appear in this order. With 250 pointed letters, 6 more
    // make exactly 256 and fit, while 7 make 257 and do not. Counting QChars instead would already
    // refuse the pointed text.
    const struct {
        QList<BibleStudyEvidence> evidence;
        QStringList taken;
        QStringList limitations;
    } cases[] = {
        {{piece(QStringLiteral("long"), QStringLiteral("note"), john316, QString(257, u'x')),
          piece(QStringLiteral("short"), QStringLiteral("note"), john316)},
         {QStringLiteral("short")},
         {QStringLiteral("1 evidência(s) ficaram fora do limite de contexto.")}},
        {{piece(QStringLiteral("long"), QStringLiteral("note"), john316, QString(257, u'x'))},
         {},
         {QStringLiteral("Nenhuma evidência estruturada foi recuperada."),
          QStringLiteral("1 evidência(s) ficaram fora do limite de contexto.")}},
        {{piece(QStringLiteral("a"), QStringLiteral("note"), john316, pointed),
          piece(QStringLiteral("b"), QStringLiteral("note"), john316, QString(6, u'x'))},
         {QStringLiteral("a"), QStringLiteral("b")},
         {}},
        {{piece(QStringLiteral("a"), QStringLiteral("note"), john316, pointed),
          piece(QStringLiteral("b"), QStringLiteral("note"), john316, QString(7, u'x'))},
         {QStringLiteral("a")},
         {QStringLiteral("1 evidência(s) ficaram fora do limite de contexto.")}},
    };
    for (const auto& c : cases) {
        const BibleStudyContext context = small.build({}, c.evidence);
        EXPECT_EQ(idsOf(context), c.taken);
        EXPECT_EQ(context.limitations, c.limitations);
    }
}

TEST(BibleStudyContextBuilderTest, SourceVersionsThatDifferAreNamed)
{
    const QString divergence =
        QStringLiteral("O contexto combina versões identificadas separadamente; não trate "
                       "divergências como alinhamento automático.");
    // Two sources with versions 2.2 and 0.27: the note appears, and both source IDs are listed.
    const BibleStudyContext two = engineLimits.build(
        {}, {piece(QStringLiteral("a"), QStringLiteral("note"), john316),
             piece(QStringLiteral("b"), QStringLiteral("note"), john316, QStringLiteral("t"),
                   QStringLiteral("0.27"), QStringLiteral("unfoldingword"))});
    EXPECT_EQ(two.limitations, QStringList{divergence});
    EXPECT_EQ(two.sourceIDs, (QStringList{QStringLiteral("openscriptures.oshb"),
                                          QStringLiteral("unfoldingword")}));
    // Here the sources differ but the version text is 2.2 for both, and there is no note. The rule
    // compares versions, not sources.
    const BibleStudyContext one = engineLimits.build(
        {}, {piece(QStringLiteral("a"), QStringLiteral("note"), john316),
             piece(QStringLiteral("b"), QStringLiteral("note"), john316, QStringLiteral("t"),
                   QStringLiteral("2.2"), QStringLiteral("aquifer"))});
    EXPECT_TRUE(one.limitations.isEmpty());
}

TEST(BibleStudyContextBuilderTest, EachPassageGetsItsTextThenAFewOfEachKindInTurn)
{
    // Input order puts John first; the anchors go by canon: Genesis, John, Romans.
    QList<BibleStudyEvidence> evidence;
    for (const BibleReference& anchor : {john316, romans58, genesis11}) {
        const QString book = anchor.bookID.toLower();
        // For each passage a note and a cross-reference alternate and the verse text comes last,
        // so the grouping in the result has to be the builder's work. The second cross-reference
        // has a different kind, to show that both kinds share one group.
        for (int i = 1; i <= 3; ++i)
            evidence << piece(book + QStringLiteral(".note%1").arg(i), QStringLiteral("study-note"),
                              anchor)
                     << piece(book + QStringLiteral(".xref%1").arg(i),
                              i == 2 ? QStringLiteral("cross-reference-verse")
                                     : QStringLiteral("cross-reference"),
                              anchor);
        evidence << piece(book + QStringLiteral(".verse"), QStringLiteral("translation-verse"),
                          anchor);
    }
    // For Genesis the lexicon entry stands between the first and second word. It belongs to the
    // same group as the words, so it takes the second place of that passage's first turn.
    evidence << piece(QStringLiteral("rom.word1"), QStringLiteral("original-token"), romans58)
             << piece(QStringLiteral("gen.word1"), QStringLiteral("original-token"), genesis11)
             << piece(QStringLiteral("gen.lex1"), QStringLiteral("lexicon-entry"), genesis11)
             << piece(QStringLiteral("gen.word2"), QStringLiteral("original-token"), genesis11)
             << piece(QStringLiteral("gen.word3"), QStringLiteral("original-token"), genesis11)
             << piece(QStringLiteral("loose.note"), QStringLiteral("study-note"), std::nullopt)
             << piece(QStringLiteral("loose.word"), QStringLiteral("original-token"), std::nullopt)
             << piece(QStringLiteral("loose.verse"), QStringLiteral("translation-verse"),
                      std::nullopt)
             << piece(QStringLiteral("loose.xref"), QStringLiteral("cross-reference"),
                      std::nullopt);
    // The 30 pieces hold 150 characters in total, so nothing is dropped and the order alone is
    // tested.
    const BibleStudyContextBuilder roomy(100, 12000);
    // Verse texts come first. Each passage then gets up to two notes, two cross-references and two
    // words, one group after another. What is left follows as words, notes and cross-references:
    // gen.word2 and gen.word3 come before gen.note3, and gen.xref3 waits until the notes are done.
    EXPECT_EQ(idsOf(roomy.build({}, evidence)).join(u' '),
              QStringLiteral("gen.verse jhn.verse rom.verse loose.verse "
                             "gen.note1 gen.note2 jhn.note1 jhn.note2 rom.note1 rom.note2 "
                             "gen.xref1 gen.xref2 jhn.xref1 jhn.xref2 rom.xref1 rom.xref2 "
                             "gen.word1 gen.lex1 rom.word1 gen.word2 gen.word3 loose.word "
                             "gen.note3 jhn.note3 rom.note3 loose.note "
                             "gen.xref3 jhn.xref3 rom.xref3 loose.xref"));
}

TEST(BibleStudyContextBuilderTest, AnchorsInCanonOrderThenByTheirBookIdText)
{
    // GN shares the canon place of GEN, so the book ID text decides between them, and GEN sorts
    // first. The subverse b follows the plain verse but still precedes GN. A book outside the
    // canon goes last, even after Revelation and although ABC would sort first as text.
    const BibleReference alias(QStringLiteral("GN"), 1, 1);
    const BibleReference unknown(QStringLiteral("ABC"), 1, 1);
    const BibleReference withSubverse(QStringLiteral("GEN"), 1, 1, QStringLiteral("b"));
    const BibleStudyContext context = engineLimits.build(
        {}, {piece(QStringLiteral("unknown"), QStringLiteral("translation-verse"), unknown),
             piece(QStringLiteral("sub"), QStringLiteral("translation-verse"), withSubverse),
             piece(QStringLiteral("gn"), QStringLiteral("translation-verse"), alias),
             piece(QStringLiteral("rev"), QStringLiteral("translation-verse"),
                   BibleReference(QStringLiteral("REV"), 1, 1)),
             piece(QStringLiteral("gen"), QStringLiteral("translation-verse"), genesis11)});
    EXPECT_EQ(idsOf(context),
              (QStringList{QStringLiteral("gen"), QStringLiteral("sub"), QStringLiteral("gn"),
                           QStringLiteral("rev"), QStringLiteral("unknown")}));
}

TEST(BibleStudyContextBuilderTest, LimitsHaveAFloor)
{
    // Values below the minimum are raised, not refused: a count of 0 becomes 1, and 100 characters
    // become 256.
    const BibleStudyContextBuilder floor(0, 100);
    EXPECT_EQ(floor.maximumEvidenceCount(), 1);
    EXPECT_EQ(floor.maximumCharacterCount(), 256);
}

TEST(BibleStudyContextBuilderTest, EvidenceAndContextReadBackFromJson)
{
    const BibleStudyEvidence anchored = piece(QStringLiteral("a"), QStringLiteral("note"), john316);
    // The helper passes a single reference, and the constructor makes it the anchor as well.
    EXPECT_EQ(anchored.anchorReference, john316);
    const BibleStudyEvidence loose(QStringLiteral("b"), QStringLiteral("note"), QStringLiteral("t"),
                                   std::nullopt, std::nullopt, sampleProvenance());
    const QJsonObject looseJson = toJson(loose);
    // References that are absent write no key at all, rather than a null.
    EXPECT_EQ(looseJson.keys().size(), 4);
    EXPECT_FALSE(looseJson.contains(QStringLiteral("anchorReference")));

    // Decoding does not repeat what the constructor does: with the anchor key removed, the
    // reference survives and the anchor stays empty.
    QJsonObject unanchored = toJson(anchored);
    unanchored.remove(QStringLiteral("anchorReference"));
    const BibleResult<BibleStudyEvidence> decoded = fromJson<BibleStudyEvidence>(unanchored);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value().reference, john316);
    EXPECT_FALSE(decoded.value().anchorReference);

    // One anchored and one loose piece, so the round trip covers evidence with and without the
    // optional keys.
    const BibleStudyContext context = engineLimits.build(QStringLiteral("q"), {anchored, loose});
    const BibleResult<BibleStudyContext> back = fromJson<BibleStudyContext>(toJson(context));
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), context);
    // The list of limitations is required even though it may be empty, and the error names the
    // missing key as its subject.
    QJsonObject missing = toJson(context);
    missing.remove(QStringLiteral("limitations"));
    const BibleResult<BibleStudyContext> refused = fromJson<BibleStudyContext>(missing);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().subject(), QStringLiteral("limitations"));
}

} // namespace
} // namespace BibleKit

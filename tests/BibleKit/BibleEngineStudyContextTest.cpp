// The evidence the engine gathers for a question about selected verses, in each verse's turn,
// worded as the assistant receives it, and handed to the context builder.
#include "BibleKit/Engine/BibleEngine.h"

#include "BibleEngineFixture.h"

namespace BibleKit {
namespace {

using namespace BibleEngineFixture;


// Store::open hands back an owning pointer inside a result; release() gives that ownership to the
// shared_ptr, which also makes the store const for its users. Store cannot be deduced from the
// path, so callers must name it.
template <class Store> std::shared_ptr<const Store> openedForStudy(const QString& path)
{
    return std::shared_ptr<const Store>(Store::open(path, false).value().release());
}

class BibleEngineStudyContextTest : public testing::Test {
protected:
    // Opens the three stores afresh on every call, so two engines in one test share no store
    // objects. The builder's 40 and 12000 are repeated in NoSelectionGivesTheBuilderNothing, which
    // compares contexts for equality; change them together.
    BibleEngine engine() const
    {
        return BibleEngine(openedForStudy<BibleStore>(files.mainPath), {},
                           openedForStudy<BibleCrossReferenceStore>(files.crossReferencePath),
                           openedForStudy<BibleAcademicStore>(files.academicPath), files.glossIndex,
                           registry(), BibleStudyContextBuilder(40, 12000));
    }

    // The standard question for these tests. The spaces around it and the second john316 are
    // deliberate: the first test expects the question trimmed and verse 16's evidence listed once,
    // in the place of its first mention.
    BibleStudyContext selection() const
    {
        BibleResult<BibleStudyContext> context =
            engine().studyContext(QStringLiteral(" O que significa amar? "),
                                  {john316, john317, john316, john318}, QStringLiteral("porbrbsl"));
        // error() is read only when the check fails, because the streamed text is not evaluated on
        // success. ASSERT_TRUE cannot be used in a function that returns a value, so a failure is
        // recorded and an empty context goes back.
        EXPECT_TRUE(context) << describe(context.error());
        return context ? context.value() : BibleStudyContext();
    }

    // Returns a reference into the caller's context, so that context must be a named object that
    // outlives the use of the result.
    static const BibleStudyEvidence& piece(const BibleStudyContext& context, const QString& id)
    {
        // Static, so that a reference to it stays valid after the function returns. A missing ID
        // then records a failure and the caller goes on comparing against default values instead
        // of crashing.
        static const BibleStudyEvidence none;
        for (const BibleStudyEvidence& e : context.evidence) {
            if (e.evidenceID == id)
                return e;
        }
        ADD_FAILURE() << "no evidence " << id.toStdString();
        return none;
    }

    Files files{false};
};

// The expected order shows the turns. Translation verses come first, then the gloss entry and
// notes, then a first relation for 3:16 and for 3:17. Tokens follow by position, t.16.1, t.17.1,
// t.18.1, and then t.16.2 and t.16.3 once the other verses have run out. A lexicon entry follows
// its token directly, and related verses follow their relation. The remaining relations come last,
// by falling votes: 675, 487, 481.
TEST_F(BibleEngineStudyContextTest, EachSelectedVerseTakesItsTurnOnce)
{
    const BibleStudyContext context = selection();
    QStringList related;
    // x.long points to ROM 8:3–20, which is 18 verses, but the preview stops after the first
    // eight, 3 to 10.
    for (int verse = 3; verse <= 10; ++verse)
        related << QStringLiteral("related.x.long.porbrbsl.ROM.8.%1").arg(verse);
    const QStringList expected =
        QStringList{QStringLiteral("porbrbsl.JHN.3.16"),
                    QStringLiteral("porbrbsl.JHN.3.17"),
                    greekGlossEntryID,
                    QStringLiteral("aq.1"),
                    QStringLiteral("wit.18"),
                    QStringLiteral("x.single"),
                    QStringLiteral("related.x.single.porbrbsl.ROM.5.8"),
                    QStringLiteral("x.missing"),
                    QStringLiteral("t.16.1"),
                    QStringLiteral("lex.agapao"),
                    QStringLiteral("t.17.1"),
                    QStringLiteral("t.18.1"),
                    QStringLiteral("t.16.2"),
                    QStringLiteral("lex.theos"),
                    QStringLiteral("t.16.3"),
                    QStringLiteral("x.long")} +
        related +
        QStringList{QStringLiteral("x.gap"), QStringLiteral("related.x.gap.porbrbsl.ROM.5.3"),
                    QStringLiteral("related.x.gap.porbrbsl.ROM.5.5"), QStringLiteral("x.chapter"),
                    QStringLiteral("related.x.chapter.porbrbsl.JHN.3.36")};
    QStringList ids;
    for (const BibleStudyEvidence& e : context.evidence)
        ids << e.evidenceID;
    // Compares the whole list, so an extra, lost or moved piece fails. x.missing has no related
    // entry after it, and x.gap skips ROM 5:4, because those verses are not in the local text.
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(context.question, QStringLiteral("O que significa amar?"));
    // All 29 expected pieces fit what the builder allows, so the order above is not the result of
    // trimming.
    EXPECT_EQ(context.omittedEvidenceCount, 0);
    EXPECT_TRUE(context.limitations.isEmpty());
    EXPECT_EQ(context.sourceIDs, QStringList{QStringLiteral("test.source")});
}

TEST_F(BibleEngineStudyContextTest, EachPieceSaysWhatItIsAndIsNot)
{
    const BibleStudyContext context = selection();
    // Two cases mark the length limit of a lexicon definition. For lex.agapao, "to love, to
    // cherish " is 20 characters and 680 more make 700, after which the text is cut with an
    // ellipsis. For lex.theos, exactly 700 characters stay whole. The token t.18.1 shows that
    // absent lemma, number and morphology are left out of the sentence rather than printed empty.
    const struct {
        QString id;
        QString kind;
        QString content;
        // The passage the piece is about. For a relation and its preview verse this is the related
        // passage, ROM 5:8, not the selected one.
        BibleReference reference;
        // The selected verse that brought the piece in. It differs from the reference only in the
        // two x.single cases.
        BibleReference anchor;
    } cases[] = {
        {QStringLiteral("t.16.1"), QStringLiteral("original-token"),
         QStringLiteral("forma “ἠγάπησεν”; transliteração aproximada “ēgapēsen”; lema “ἀγαπάω”; "
                        "Strong G0025; morfologia: Verbo · Indicativo · Aoristo · Ativa · Terceira "
                        "pessoa · Singular"),
         john316, john316},
        {QStringLiteral("t.18.1"), QStringLiteral("original-token"),
         QStringLiteral("forma “πιστεύων”; transliteração aproximada “pisteyōn”"), john318,
         john318},
        {QStringLiteral("lex.agapao"), QStringLiteral("lexicon-entry"),
         QStringLiteral("lema “ἀγαπάω”; verbete “ἀγαπάω”; definição lexical em inglês da fonte: to "
                        "love, to cherish ") +
             QString(680, u'a') + QStringLiteral("…"),
         john316, john316},
        {QStringLiteral("lex.theos"), QStringLiteral("lexicon-entry"),
         QStringLiteral("lema “θεός”; verbete “θεός”; definição lexical em inglês da fonte: ") +
             QString(700, u'd'),
         john316, john316},
        {greekGlossEntryID, QStringLiteral("ubs-lexicon"),
         QStringLiteral("Verbete recuperado por correspondência de lema ou número Strong para JHN "
                        "3:16; não é comentário direto sobre esta passagem. ἀγαπάω: amar"),
         john316, john316},
        {QStringLiteral("aq.1"), QStringLiteral("aquifer-study-note"),
         QStringLiteral("O amor de Deus: Nota sobre o amor."), john316, john316},
        {QStringLiteral("wit.18"), QStringLiteral("textual-note"),
         QStringLiteral("Nota | πιστεύων εἰς"), john318, john318},
        {QStringLiteral("x.single"), QStringLiteral("cross-reference"),
         QStringLiteral("JHN 3:16 possui relação temática, verbal, narrativa ou de pessoa com ROM "
                        "5:8; relevância comunitária registrada pela fonte: 950 voto(s). A relação "
                        "sugere comparação, não prova equivalência nem interpretação. A prévia "
                        "recuperou o versículo relacionado completo."),
         BibleReference(QStringLiteral("ROM"), 5, 8), john316},
        {QStringLiteral("related.x.single.porbrbsl.ROM.5.8"),
         QStringLiteral("cross-reference-verse"),
         QStringLiteral("Texto da passagem relacionada ROM 5:8: Mas Deus prova o seu amor para "
                        "conosco."),
         BibleReference(QStringLiteral("ROM"), 5, 8), john316},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const BibleStudyEvidence& found = piece(context, c.id);
        EXPECT_EQ(found.kind, c.kind);
        EXPECT_EQ(found.content, c.content);
        EXPECT_EQ(found.reference, c.reference);
        EXPECT_EQ(found.anchorReference, c.anchor);
    }
}

TEST_F(BibleEngineStudyContextTest, APreviewSaysHowMuchOfTheRelatedPassageItHolds)
{
    const BibleStudyContext context = selection();
    // The middle shared by the four sentences, starting right after the vote number, so each
    // ending below reads as passage, votes, this text, then its own account of the preview.
    const QString lead =
        QStringLiteral(" voto(s). A relação sugere comparação, não prova equivalência nem "
                       "interpretação. ");
    // Four preview outcomes: a range longer than eight verses, 8 of 18; a short range with a hole,
    // 2 of 3 found; a range that crosses a chapter, where just the first verse is fetched; and a
    // single verse that is not there. Negative votes are printed as they are, here -2.
    const struct {
        QString id;
        QString ending;
    } cases[] = {
        {QStringLiteral("x.long"),
         QStringLiteral("ROM 8:3–20; relevância comunitária registrada pela fonte: 675") + lead +
             QStringLiteral("A prévia textual é limitada às primeiras 8 de 18 referências do "
                            "intervalo. Os 8 textos locais foram recuperados.")},
        {QStringLiteral("x.gap"),
         QStringLiteral("ROM 5:3–5; relevância comunitária registrada pela fonte: 487") + lead +
             QStringLiteral("A prévia textual consultou os 3 versículos do intervalo. 2 texto(s) "
                            "local(is) foram recuperados e 1 ficaram indisponíveis.")},
        {QStringLiteral("x.chapter"),
         QStringLiteral("JHN 3:36–JHN 4:2; relevância comunitária registrada pela fonte: 481") +
             lead +
             QStringLiteral(
                 "O intervalo cruza capítulos ou livros; a prévia é limitada ao primeiro "
                 "versículo e mantém o intervalo completo identificado para navegação. "
                 "O primeiro versículo foi recuperado no texto local.")},
        {QStringLiteral("x.missing"),
         QStringLiteral("REV 1:1; relevância comunitária registrada pela fonte: -2") + lead +
             QStringLiteral("O versículo relacionado não estava disponível no texto local.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_TRUE(piece(context, c.id).content.endsWith(c.ending))
            << piece(context, c.id).content.toStdString();
    }
    // The endings above leave out the selected verse, so this checks it for one relation:
    // x.missing belongs to 3:17, not to the first verse of the selection.
    EXPECT_TRUE(piece(context, QStringLiteral("x.missing"))
                    .content.startsWith(QStringLiteral("JHN 3:17 possui")));
}

TEST_F(BibleEngineStudyContextTest, NoSelectionGivesTheBuilderNothing)
{
    // The list type is written out because studyContext also takes a single reference, and bare
    // braces would not say which is meant. An empty selection is a success, not an error.
    const BibleResult<BibleStudyContext> context = engine().studyContext(
        QStringLiteral("Pergunta"), QList<BibleReference>{}, QStringLiteral("porbrbsl"));
    ASSERT_TRUE(context);
    EXPECT_EQ(context.value(),
              BibleStudyContextBuilder(40, 12000).build(QStringLiteral("Pergunta"), {}));
    // One verse alone is the same question over a list of one.
    EXPECT_EQ(engine().studyContext({}, john317, QStringLiteral("porbrbsl")).value(),
              engine()
                  .studyContext({}, QList<BibleReference>{john317}, QStringLiteral("porbrbsl"))
                  .value());
}

TEST_F(BibleEngineStudyContextTest, WithoutThePacksOnlyTheMainCorpusSpeaks)
{
    // Null stores and an absent gloss index are valid arguments: the engine must answer from the
    // main store rather than fail.
    const BibleEngine mainOnly(openedForStudy<BibleStore>(files.mainPath), {}, nullptr, nullptr,
                               std::nullopt, registry(), BibleStudyContextBuilder(40, 12000));
    const BibleStudyContext context =
        mainOnly.studyContext({}, john316, QStringLiteral("porbrbsl")).value();
    QStringList kinds;
    for (const BibleStudyEvidence& e : context.evidence)
        kinds << e.kind;
    // Keeps the first occurrence of each kind, so the comparison also fixes the order in which
    // kinds first appear. Lexicon entries remain because the main store supplies them itself.
    kinds.removeDuplicates();
    EXPECT_EQ(kinds,
              (QStringList{QStringLiteral("translation-verse"), QStringLiteral("original-token"),
                           QStringLiteral("lexicon-entry")}));
}

} // namespace
} // namespace BibleKit

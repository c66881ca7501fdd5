// The study workspace's texts: the way back, the interlinear words' introduction, footnote,
// direction, short glosses and spoken labels, and the studied word's rows for Greek and Hebrew
// words with and without what the sources give.
#include "Bible/Presentation/BibleStudyPresentation.h"

#include <gtest/gtest.h>

namespace studypresentation {

namespace Study = BibleStudyPresentation;
using BibleKit::BibleLexicalGloss;
using BibleKit::OriginalToken;

// The surface also serves as the id, so two tokens with the same surface would share an id and one
// entry in a hash keyed by it. The lemma is left unset, which the tests of missing information
// rely on.
OriginalToken token(const QString& surface, const QString& language)
{
    OriginalToken made;
    made.id = surface;
    made.surface = surface;
    made.languageCode = language;
    return made;
}

// These glosses name no dataset, which is enough for tests that look only at the wording; from()
// makes the ones whose source matters.
QList<BibleLexicalGloss> glosses(const QStringList& texts)
{
    QList<BibleLexicalGloss> made;
    for (const QString& text : texts)
        made << BibleLexicalGloss{text, text, {}};
    return made;
}

TEST(BibleStudyPresentationTest, TheWayBackNamesTheVerse)
{
    EXPECT_EQ(Study::returnLabel(QStringLiteral("João 3:16")),
              QStringLiteral("Voltar para João 3:16"));
}

TEST(BibleStudyPresentationTest, TheInterlinearWordsFollowTheirLanguage)
{
    const QList<OriginalToken> greek{token(QStringLiteral("θεὸς"), QStringLiteral("grc"))};
    const QList<OriginalToken> hebrew{token(QStringLiteral("בְּ/רֵאשִׁית"), QStringLiteral("hbo"))};
    // One word with another language code is enough to end the right-to-left run: the Hebrew word
    // alone gives true, the same word beside an "arc" one gives false. An empty list gives false
    // as well, so a verse without words keeps the normal direction.
    const QList<OriginalToken> mixed{hebrew.first(),
                                     token(QStringLiteral("x"), QStringLiteral("arc"))};
    EXPECT_TRUE(Study::runsRightToLeft(hebrew));
    EXPECT_FALSE(Study::runsRightToLeft(greek));
    EXPECT_FALSE(Study::runsRightToLeft(mixed));
    EXPECT_FALSE(Study::runsRightToLeft({}));

    // The language name is taken from the words. With no words it is empty, which leaves the two
    // spaces in "Cada palavra do  com" that the second check expects.
    EXPECT_EQ(Study::interlinearIntroduction(greek),
              QStringLiteral("Cada palavra do grego koiné com o sentido em português e em inglês. "
                             "Clique numa palavra para ver o estudo completo logo abaixo."));
    EXPECT_TRUE(
        Study::interlinearIntroduction({}).startsWith(QStringLiteral("Cada palavra do  com")))
        << "no word yet: no language name";
}

// The footnote is worded from the dataset ids of the glosses, so here the id has to be filled in.
BibleLexicalGloss from(const char* dataset, const QString& text)
{
    BibleLexicalGloss gloss{text, text, {}};
    gloss.provenance.datasetID = QString::fromLatin1(dataset);
    return gloss;
}

// The footnote names the sources the cards' lines were read from, never one they were not.
TEST(BibleStudyPresentationTest, TheInterlinearFootnoteNamesTheSourcesShown)
{
    // Two words for each language are the fewest that can show a verse in which one word has a
    // gloss from some source and the other has not.
    const QList<OriginalToken> greek{token(QStringLiteral("ἐν"), QStringLiteral("grc")),
                                     token(QStringLiteral("ἀρχῇ"), QStringLiteral("grc"))};
    const QList<OriginalToken> hebrew{token(QStringLiteral("בְּ/רֵאשִׁית"), QStringLiteral("hbo")),
                                      token(QStringLiteral("בָּרָא"), QStringLiteral("hbo"))};
    // The first list of a token's glosses holds the Portuguese ones, the second the English ones.
    // Of the three, only ubs has a Portuguese gloss.
    const BibleKit::BibleTokenGlosses strong{{}, {from("strongs.greek", QStringLiteral("in"))}};
    const BibleKit::BibleTokenGlosses tbesh{{},
                                            {from("stepbible.tbesh", QStringLiteral("to create"))}};
    const BibleKit::BibleTokenGlosses ubs{{from("ubs.hebrew", QStringLiteral("princípio"))},
                                          {from("stepbible.tbesh", QStringLiteral("beginning"))}};
    // All three Greek cases begin with this sentence, whatever glosses and context they carry.
    const QString greekPortuguese =
        QStringLiteral("PT: ainda não existe dicionário grego-português com licença livre no app; "
                       "por isso as palavras gregas mostram só o inglês.");
    // Begins with a space because it is appended to a finished sentence.
    const QString closing =
        QStringLiteral(" Nenhuma das duas substitui a leitura do versículo inteiro.");
    // The glosses match the tokens by position, so both lists have the same length in each case.
    // The context goes by token id instead and may cover only some of the words.
    struct Case {
        QList<OriginalToken> tokens;
        QList<BibleKit::BibleTokenGlosses> glosses;
        QHash<QString, QString> context;
        QString footnote;
    };
    // The Greek cases differ only in their context. With none, Strong is named; with both words
    // covered, only MACULA is, although the Strong glosses are still passed in; with one of two
    // covered, both are named. For Hebrew, one word with a Portuguese gloss is enough to name its
    // dictionary, as in {ubs, tbesh}. Without any, the note says that no Portuguese source exists,
    // and with no glosses at all it says the same of English.
    const Case cases[] = {
        {greek,
         {strong, strong},
         {},
         greekPortuguese +
             QStringLiteral(" EN: sentido principal no dicionário (Strong), não a tradução da "
                            "palavra neste versículo.") +
             closing},
        {greek,
         {strong, strong},
         {{greek[0].id, QStringLiteral("in")}, {greek[1].id, QStringLiteral("beginning")}},
         greekPortuguese +
             QStringLiteral(" EN: tradução literal da palavra neste versículo (MACULA).") +
             closing},
        {greek,
         {strong, strong},
         {{greek[0].id, QStringLiteral("in")}},
         greekPortuguese +
             QStringLiteral(
                 " EN: tradução literal da palavra neste versículo (MACULA); nas demais, "
                 "sentido principal no dicionário (Strong).") +
             closing},
        {hebrew,
         {ubs, tbesh},
         {},
         QStringLiteral("PT: sentido principal no dicionário (Sociedades Bíblicas Unidas). EN: "
                        "sentido principal no dicionário (STEPBible), não a tradução da palavra "
                        "neste versículo.") +
             closing},
        {hebrew,
         {tbesh, tbesh},
         {},
         QStringLiteral("PT: nenhum dicionário com licença livre no app dá o sentido em português "
                        "destas palavras. EN: sentido principal no dicionário (STEPBible), não a "
                        "tradução da palavra neste versículo.") +
             closing},
        {hebrew,
         {{}, {}},
         {},
         QStringLiteral("PT: nenhum dicionário com licença livre no app dá o sentido em português "
                        "destas palavras. EN: nenhuma fonte do app dá o sentido em inglês destas "
                        "palavras.") +
             closing},
    };
    // Two steps are tested as one: interlinearGlossSources works out which sources the words draw
    // on, and interlinearFootnote turns that into the sentence.
    for (const Case& each : cases)
        EXPECT_EQ(Study::interlinearFootnote(
                      each.tokens,
                      Study::interlinearGlossSources(each.tokens, each.glosses, each.context)),
                  each.footnote);
}

TEST(BibleStudyPresentationTest, ShortGlossesAndTheirMarks)
{

    // Of three glosses the first two are kept. The flag counts only when there are no glosses:
    // true gives "…" and false gives "—". With "a" present, true changes nothing.
    EXPECT_EQ(Study::compactGloss(glosses({"a", "b", "c"}), false), QStringLiteral("a; b"));
    EXPECT_EQ(Study::compactGloss(glosses({"a"}), true), QStringLiteral("a"));
    EXPECT_EQ(Study::compactGloss({}, true), QStringLiteral("…"));
    EXPECT_EQ(Study::compactGloss({}, false), QStringLiteral("—"));
    EXPECT_TRUE(Study::isMissingInfo(QStringLiteral("—")));
    EXPECT_TRUE(Study::isMissingInfo(QStringLiteral("…")));
    // The whole text must be a placeholder; a gloss that merely begins with a dash is real
    // information.
    EXPECT_FALSE(Study::isMissingInfo(QStringLiteral("— deus")));
}

TEST(BibleStudyPresentationTest, AWordIsSpokenWithWhatItsSourcesGive)
{
    // The same word is filled in step by step: first no lemma, then a lemma without a number, then
    // a null number, then a real one. The checks therefore depend on their order.
    OriginalToken word = token(QStringLiteral("בְּ/רֵאשִׁית"), QStringLiteral("hbo"));
    // Spoken as shown, without the morpheme mark.
    const QString spoken = QStringLiteral("בְּרֵאשִׁית");
    EXPECT_EQ(Study::tokenAccessibilityLabel(word), spoken);
    EXPECT_EQ(Study::grammarSummary(word), QStringLiteral("Não informada"));
    EXPECT_EQ(Study::dictionaryFormLine(word),
              QStringLiteral("Forma de dicionário: não informada"));
    EXPECT_EQ(Study::strongNumber(word), QStringLiteral("—"));

    // A lemma may be present without a Strong number. The spoken label then gains the lemma, while
    // the number still shows as a dash.
    word.lemma = BibleKit::Lemma{};
    word.lemma->normalizedForm = QStringLiteral("רֵאשִׁית");
    EXPECT_EQ(Study::tokenAccessibilityLabel(word), spoken + QStringLiteral(", lema רֵאשִׁית"));
    EXPECT_EQ(Study::strongNumber(word), QStringLiteral("—"));
    word.lemma->strongNumber = QString();
    EXPECT_EQ(Study::tokenAccessibilityLabel(word), spoken + QStringLiteral(", lema רֵאשִׁית"))
        << "no number, nothing said of it";
    word.lemma->strongNumber = QStringLiteral("H7225");
    EXPECT_EQ(Study::strongNumber(word), QStringLiteral("H7225"));
    // The line takes the lemma's normalized form, not the word's surface, which here carries a
    // prefix as well.
    EXPECT_EQ(Study::dictionaryFormLine(word), QStringLiteral("Forma de dicionário: רֵאשִׁית"));
}

TEST(BibleStudyPresentationTest, TheStudiedWordsRows)
{
    const OriginalToken greek = token(QStringLiteral("θεὸς"), QStringLiteral("grc"));
    const OriginalToken hebrew = token(QStringLiteral("אֱלֹהִים"), QStringLiteral("hbo"));
    // With no glosses, a Greek word gets a sentence that gives the reason, while a Hebrew word
    // gets only the dash.
    EXPECT_EQ(Study::portugueseStudyLine(greek, {}),
              QStringLiteral("Sem dicionário grego-português livre no app"));
    EXPECT_EQ(Study::portugueseStudyLine(hebrew, {}), QStringLiteral("—"));
    // All three glosses are listed here, whereas compactGloss stops after two.
    EXPECT_EQ(Study::portugueseStudyLine(hebrew, glosses({"Deus", "deuses", "juízes"})),
              QStringLiteral("Deus; deuses; juízes"));

    const QString god = QStringLiteral("God");
    // The verse's own gloss leads with its mark, and the dictionary's follow after the dot.
    // Repeats are not removed: "God" appears on both sides, and "god" stays beside it.
    EXPECT_EQ(Study::englishSummary(god, glosses({"God", "god"})),
              QStringLiteral("God (neste versículo) · God; god"));
    // A dash passed as the verse's gloss is a placeholder, so it must not be given the "(neste
    // versículo)" mark. With std::nullopt, only the dictionary's glosses remain, without mark or
    // dot.
    EXPECT_EQ(Study::englishSummary(QStringLiteral("—"), {}), QStringLiteral("—"));
    EXPECT_EQ(Study::englishSummary(god, {}), QStringLiteral("God (neste versículo)"));
    EXPECT_EQ(Study::englishSummary(std::nullopt, glosses({"a", "b"})), QStringLiteral("a; b"));

    // Only 1 takes the singular, so 0 reads "vezes". Large numbers are written without a thousands
    // separator, as 1317 shows.
    EXPECT_EQ(Study::occurrenceLabel(1), QStringLiteral("Aparece 1 vez"));
    EXPECT_EQ(Study::occurrenceLabel(0), QStringLiteral("Aparece 0 vezes"));
    EXPECT_EQ(Study::occurrenceLabel(1317), QStringLiteral("Aparece 1317 vezes"));
}

TEST(BibleStudyPresentationTest, ADictionaryEntryOpensOnItsFirstParagraph)
{
    using Sections = Study::LexicalSections;
    // Without a blank line the whole text is the opening paragraph and the rest is empty.
    EXPECT_EQ(Study::lexicalSections(QStringLiteral("amar")),
              (Sections{QStringLiteral("amar"), {}}));
    // The cut is made at the first blank line only, so the later one stays inside the rest: "a",
    // then "b\n\nc".
    EXPECT_EQ(Study::lexicalSections(QStringLiteral("a\n\nb\n\nc")),
              (Sections{QStringLiteral("a"), QStringLiteral("b\n\nc")}));
    EXPECT_EQ(Study::lexicalSections(QStringLiteral("\n\nb")),
              (Sections{QString(), QStringLiteral("b")}))
        << "not trimmed";
    // A single line break does not end the paragraph.
    EXPECT_EQ(Study::lexicalSections(QStringLiteral("a\nb")),
              (Sections{QStringLiteral("a\nb"), {}}));
    // Letter case and region are ignored, and the three-letter code counts as Portuguese too.
    for (const char* code : {"pt", "PT-br", "por", "POR"})
        EXPECT_EQ(Study::dictionaryLanguageLabel(QString::fromLatin1(code)),
                  QStringLiteral("em português"));
    // "porx" shows that the code is not matched by its first letters alone. Whatever is not
    // Portuguese is labelled English, including "es", "grc" and an empty code.
    for (const char* code : {"en", "es", "grc", "porx", ""})
        EXPECT_EQ(Study::dictionaryLanguageLabel(QString::fromLatin1(code)),
                  QStringLiteral("em inglês"));
}

} // namespace studypresentation

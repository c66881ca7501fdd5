/*
 * Checks how a morphology code becomes a list of labelled components and a one-line summary in
 * Portuguese. Tables of sample codes go through expectDecoded, which compares both results for
 * each code. A last test runs the codes of whole Hebrew and Greek texts and shows that no letter
 * is lost, by spelling each code again from its components. The two forms are read differently:
 * Hebrew letters by their position after a language letter, Greek ones in fields between commas.
 * Whatever is not understood is kept under the label for preserved codes instead of being dropped.
 */
#include "BibleKit/Study/BibleMorphologyDecoder.h"

#include "BibleDatasetSamples.h"
#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

using namespace BibleMorphologyDecoder;

// Only system and code vary; the id and the provenance are fixed, and no expectation in these
// tests depends on them.
Morphology morphology(const QString& system, const QString& code)
{
    return {QStringLiteral("m"), system, code, std::nullopt, sampleProvenance()};
}

// Each component as "label=code=explanation", "-" for no explanation.
QStringList described(const Morphology& m)
{
    QStringList parts;
    // The dash keeps a missing explanation visible. Without it, a letter that was only preserved
    // could not be told from one explained by an empty text.
    for (const BibleMorphologyComponent& c : components(m))
        parts << c.label + u'=' + c.code + u'=' + c.explanation.value_or(QStringLiteral("-"));
    return parts;
}

// One row of a table: the input pair and both expected outputs. An empty system is a valid input
// and is used to test codes that come without one.
struct DecodedCode {
    QString system;
    QString code;
    QStringList components;
    QString summary;
};

// Checks the components and the summary of the same value, since they differ on purpose: some
// components are listed but left out of the summary. The expectations do not stop the loop, so one
// run reports every failing code, named by the trace.
void expectDecoded(const QList<DecodedCode>& cases)
{
    for (const DecodedCode& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const Morphology m = morphology(c.system, c.code);
        EXPECT_EQ(described(m), c.components);
        EXPECT_EQ(readableSummary(m), c.summary);
    }
}

// The first letter, H or A, is the language and picks the table: q is Qal after H and Peal after
// A. The next letter is the word class, and it decides what the following positions mean. A slash
// starts another morpheme; only then do the labels gain "Morfema 1 · ", "Morfema 2 · " and so on,
// and the summary joins the morphemes with " + " and the parts within one with " · ".
TEST(BibleMorphologyDecoderTest, HebrewMorphemesPositionByPosition)
{
    // Used by most rows but not by the last two. One has no system and the other says UGNT, and
    // both are still read as Hebrew or Aramaic codes: the form of the code decides, not the
    // system's name.
    const QString oshm = QStringLiteral("OSHM");
    // A letter means nothing without its place. In HNcmsc/Sp3ms the first c is the noun's type and
    // the second its state, while c in HVqc is a conjugation. The conjugation also steers what
    // follows: after w in Vqw3ms come person, gender and number, after r in HVqrmsa come gender,
    // number and state. An x where a value belongs is listed as not indicated and left out of the
    // summary, so ANxxxa reads only class and state; the x left over in HVqcx is preserved and
    // shown.
    expectDecoded({
        {oshm,
         QStringLiteral("HNcmsa"),
         {QStringLiteral("Classe da palavra=N=Substantivo"), QStringLiteral("Tipo=c=Comum"),
          QStringLiteral("Gênero=m=Masculino"), QStringLiteral("Número=s=Singular"),
          QStringLiteral("Estado=a=Absoluto")},
         QStringLiteral("Substantivo · Comum · Masculino · Singular · Absoluto")},
        {oshm,
         QStringLiteral("HC/Vqw3ms"),
         {QStringLiteral("Morfema 1 · Classe da palavra=C=Conjunção"),
          QStringLiteral("Morfema 2 · Classe da palavra=V=Verbo"),
          QStringLiteral("Morfema 2 · Tronco verbal=q=Qal"),
          QStringLiteral("Morfema 2 · Conjugação=w=Imperfeito consecutivo (wayyiqtol)"),
          QStringLiteral("Morfema 2 · Pessoa=3=Terceira pessoa"),
          QStringLiteral("Morfema 2 · Gênero=m=Masculino"),
          QStringLiteral("Morfema 2 · Número=s=Singular")},
         QStringLiteral("Conjunção + Verbo · Qal · Imperfeito consecutivo (wayyiqtol) · Terceira "
                        "pessoa · Masculino · Singular")},
        {oshm,
         QStringLiteral("HNcmsc/Sp3ms"),
         {QStringLiteral("Morfema 1 · Classe da palavra=N=Substantivo"),
          QStringLiteral("Morfema 1 · Tipo=c=Comum"),
          QStringLiteral("Morfema 1 · Gênero=m=Masculino"),
          QStringLiteral("Morfema 1 · Número=s=Singular"),
          QStringLiteral("Morfema 1 · Estado=c=Construto"),
          QStringLiteral("Morfema 2 · Classe da palavra=S=Sufixo"),
          QStringLiteral("Morfema 2 · Tipo=p=Sufixo pronominal"),
          QStringLiteral("Morfema 2 · Pessoa=3=Terceira pessoa"),
          QStringLiteral("Morfema 2 · Gênero=m=Masculino"),
          QStringLiteral("Morfema 2 · Número=s=Singular")},
         QStringLiteral("Substantivo · Comum · Masculino · Singular · Construto + Sufixo · "
                        "Sufixo pronominal · Terceira pessoa · Masculino · Singular")},
        {oshm,
         QStringLiteral("HVqc"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Tronco verbal=q=Qal"),
          QStringLiteral("Conjugação=c=Infinitivo construto")},
         QStringLiteral("Verbo · Qal · Infinitivo construto")},
        {oshm,
         QStringLiteral("HVqcx"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Tronco verbal=q=Qal"),
          QStringLiteral("Conjugação=c=Infinitivo construto"),
          QStringLiteral("Código preservado=x=-")},
         QStringLiteral("Verbo · Qal · Infinitivo construto · x")},
        {oshm,
         QStringLiteral("HVqrmsa"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Tronco verbal=q=Qal"),
          QStringLiteral("Conjugação=r=Particípio ativo"), QStringLiteral("Gênero=m=Masculino"),
          QStringLiteral("Número=s=Singular"), QStringLiteral("Estado=a=Absoluto")},
         QStringLiteral("Verbo · Qal · Particípio ativo · Masculino · Singular · Absoluto")},
        {oshm,
         QStringLiteral("HR"),
         {QStringLiteral("Classe da palavra=R=Preposição")},
         QStringLiteral("Preposição")},
        {oshm,
         QStringLiteral("HRd"),
         {QStringLiteral("Classe da palavra=R=Preposição"),
          QStringLiteral("Tipo=d=Com artigo definido")},
         QStringLiteral("Preposição · Com artigo definido")},
        {oshm,
         QStringLiteral("HPp3ms"),
         {QStringLiteral("Classe da palavra=P=Pronome"), QStringLiteral("Tipo=p=Pessoal"),
          QStringLiteral("Pessoa=3=Terceira pessoa"), QStringLiteral("Gênero=m=Masculino"),
          QStringLiteral("Número=s=Singular")},
         QStringLiteral("Pronome · Pessoal · Terceira pessoa · Masculino · Singular")},
        {oshm,
         QStringLiteral("HPdxms"),
         {QStringLiteral("Classe da palavra=P=Pronome"), QStringLiteral("Tipo=d=Demonstrativo"),
          QStringLiteral("Pessoa=x=Não indicado"), QStringLiteral("Gênero=m=Masculino"),
          QStringLiteral("Número=s=Singular")},
         QStringLiteral("Pronome · Demonstrativo · Masculino · Singular")},
        {oshm,
         QStringLiteral("APf3cs"),
         {QStringLiteral("Classe da palavra=P=Pronome"), QStringLiteral("Tipo=f=Indefinido"),
          QStringLiteral("Pessoa=3=Terceira pessoa"), QStringLiteral("Gênero=c=Gênero comum"),
          QStringLiteral("Número=s=Singular")},
         QStringLiteral("Pronome · Indefinido · Terceira pessoa · Gênero comum · Singular")},
        {oshm,
         QStringLiteral("ANxxxa"),
         {QStringLiteral("Classe da palavra=N=Substantivo"), QStringLiteral("Tipo=x=Não indicado"),
          QStringLiteral("Gênero=x=Não indicado"), QStringLiteral("Número=x=Não indicado"),
          QStringLiteral("Estado=a=Absoluto")},
         QStringLiteral("Substantivo · Absoluto")},
        {oshm,
         QStringLiteral("AVhp3ms"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Tronco verbal=h=Hafel"),
          QStringLiteral("Conjugação=p=Perfeito (qatal)"),
          QStringLiteral("Pessoa=3=Terceira pessoa"), QStringLiteral("Gênero=m=Masculino"),
          QStringLiteral("Número=s=Singular")},
         QStringLiteral("Verbo · Hafel · Perfeito (qatal) · Terceira pessoa · Masculino · "
                        "Singular")},
        {oshm,
         QStringLiteral("HTd"),
         {QStringLiteral("Classe da palavra=T=Partícula"),
          QStringLiteral("Tipo=d=Artigo definido")},
         QStringLiteral("Partícula · Artigo definido")},
        {oshm,
         QStringLiteral("HZab"),
         {QStringLiteral("Classe da palavra=Z=-"), QStringLiteral("Código preservado=a=-"),
          QStringLiteral("Código preservado=b=-")},
         QStringLiteral("Z · a · b")},
        {oshm, QStringLiteral("H"), {QStringLiteral("Código preservado=H=-")}, QStringLiteral("H")},
        {oshm,
         QStringLiteral(" H/ "),
         {QStringLiteral("Código preservado= H/ =-")},
         QStringLiteral(" H/ ")},
        {QString(),
         QStringLiteral("AVqp3ms"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Tronco verbal=q=Peal"),
          QStringLiteral("Conjugação=p=Perfeito (qatal)"),
          QStringLiteral("Pessoa=3=Terceira pessoa"), QStringLiteral("Gênero=m=Masculino"),
          QStringLiteral("Número=s=Singular")},
         QStringLiteral(
             "Verbo · Peal · Perfeito (qatal) · Terceira pessoa · Masculino · Singular")},
        {QStringLiteral("UGNT"),
         QStringLiteral("HNcmsa"),
         {QStringLiteral("Classe da palavra=N=Substantivo"), QStringLiteral("Tipo=c=Comum"),
          QStringLiteral("Gênero=m=Masculino"), QStringLiteral("Número=s=Singular"),
          QStringLiteral("Estado=a=Absoluto")},
         QStringLiteral("Substantivo · Comum · Masculino · Singular · Absoluto")},
    });
}

// Each field is read by the shape of its content, and empty fields are skipped. NMS stands at a
// different distance from the class in several rows and still gives case, gender and number. A
// field is taken whole or not at all: PPA gives mood, tense and voice, but PAP does not fit and is
// preserved as one piece, without any guess at part of it.
TEST(BibleMorphologyDecoderTest, GreekFieldsAfterTheLanguageMark)
{
    // One row leaves the system empty and still decodes, because the mark "Gr" identifies the
    // form. The "robinson" row has neither that mark nor a Hebrew language letter, so its whole
    // code is preserved.
    const QString ugnt = QStringLiteral("UGNT");
    // Length and first character tell the fields apart: IAA3 is mood, tense, voice and person,
    // 3GMS is person, case, gender and number, and the fourth letter of NMSC is the degree. Case
    // matters, so "nms" is only preserved. An empty class field still yields a component, with an
    // empty code and no explanation, which the summary leaves out. Class letters are not shared
    // with Hebrew: P is a preposition here and a pronoun there.
    expectDecoded({
        {ugnt,
         QStringLiteral("Gr,N,,,,,NMS,"),
         {QStringLiteral("Classe da palavra=N=Substantivo"), QStringLiteral("Caso=N=Nominativo"),
          QStringLiteral("Gênero=M=Masculino"), QStringLiteral("Número=S=Singular")},
         QStringLiteral("Substantivo · Nominativo · Masculino · Singular")},
        {QString(),
         QStringLiteral("Gr,V,IAA3,,S,"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Modo=I=Indicativo"),
          QStringLiteral("Tempo=A=Aoristo"), QStringLiteral("Voz=A=Ativa"),
          QStringLiteral("Pessoa=3=Terceira pessoa"), QStringLiteral("Número=S=Singular")},
         QStringLiteral("Verbo · Indicativo · Aoristo · Ativa · Terceira pessoa · Singular")},
        {ugnt,
         QStringLiteral("Gr,RP,,,1N,,P,"),
         {QStringLiteral("Classe da palavra=RP=Pronome pessoal"),
          QStringLiteral("Código preservado=1N=-"), QStringLiteral("Número=P=Plural")},
         QStringLiteral("Pronome pessoal · 1N · Plural")},
        {ugnt,
         QStringLiteral("Gr,V,PAP,,NMS,"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Código preservado=PAP=-"),
          QStringLiteral("Caso=N=Nominativo"), QStringLiteral("Gênero=M=Masculino"),
          QStringLiteral("Número=S=Singular")},
         QStringLiteral("Verbo · PAP · Nominativo · Masculino · Singular")},
        {ugnt,
         QStringLiteral("Gr,P,,,,,N,,,"),
         {QStringLiteral("Classe da palavra=P=Preposição"), QStringLiteral("Caso=N=Nominativo")},
         QStringLiteral("Preposição · Nominativo")},
        {ugnt,
         QStringLiteral("Gr,A,,,,,nms,"),
         {QStringLiteral("Classe da palavra=A=Adjetivo"),
          QStringLiteral("Código preservado=nms=-")},
         QStringLiteral("Adjetivo · nms")},
        {ugnt,
         QStringLiteral("Gr,CC,,,,,,,,"),
         {QStringLiteral("Classe da palavra=CC=Conjunção coordenativa")},
         QStringLiteral("Conjunção coordenativa")},
        // Participles, infinitives and personal pronouns by their places.
        {ugnt,
         QStringLiteral("Gr,V,PPA,NMS,"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Modo=P=Particípio"),
          QStringLiteral("Tempo=P=Presente"), QStringLiteral("Voz=A=Ativa"),
          QStringLiteral("Caso=N=Nominativo"), QStringLiteral("Gênero=M=Masculino"),
          QStringLiteral("Número=S=Singular")},
         QStringLiteral("Verbo · Particípio · Presente · Ativa · Nominativo · Masculino · "
                        "Singular")},
        {ugnt,
         QStringLiteral("Gr,V,NAA,,,,,"),
         {QStringLiteral("Classe da palavra=V=Verbo"), QStringLiteral("Modo=N=Infinitivo"),
          QStringLiteral("Tempo=A=Aoristo"), QStringLiteral("Voz=A=Ativa")},
         QStringLiteral("Verbo · Infinitivo · Aoristo · Ativa")},
        {ugnt,
         QStringLiteral("Gr,RP,,,3GMS,"),
         {QStringLiteral("Classe da palavra=RP=Pronome pessoal"),
          QStringLiteral("Pessoa=3=Terceira pessoa"), QStringLiteral("Caso=G=Genitivo"),
          QStringLiteral("Gênero=M=Masculino"), QStringLiteral("Número=S=Singular")},
         QStringLiteral("Pronome pessoal · Terceira pessoa · Genitivo · Masculino · Singular")},
        {ugnt,
         QStringLiteral("Gr,AA,,,,NMSC"),
         {QStringLiteral("Classe da palavra=AA=Adjetivo atributivo"),
          QStringLiteral("Caso=N=Nominativo"), QStringLiteral("Gênero=M=Masculino"),
          QStringLiteral("Número=S=Singular"), QStringLiteral("Grau=C=Comparativo")},
         QStringLiteral("Adjetivo atributivo · Nominativo · Masculino · Singular · "
                        "Comparativo")},
        {ugnt,
         QStringLiteral("Gr,NP,,,,NMP,"),
         {QStringLiteral("Classe da palavra=NP=Adjetivo predicativo"),
          QStringLiteral("Caso=N=Nominativo"), QStringLiteral("Gênero=M=Masculino"),
          QStringLiteral("Número=P=Plural")},
         QStringLiteral("Adjetivo predicativo · Nominativo · Masculino · Plural")},
        {ugnt,
         QStringLiteral("Gr,,,,,,,NMS"),
         {QStringLiteral("Classe da palavra==-"), QStringLiteral("Caso=N=Nominativo"),
          QStringLiteral("Gênero=M=Masculino"), QStringLiteral("Número=S=Singular")},
         QStringLiteral("Nominativo · Masculino · Singular")},
        {ugnt,
         QStringLiteral("Gr"),
         {QStringLiteral("Código preservado=Gr=-")},
         QStringLiteral("Gr")},
        {QStringLiteral("robinson"),
         QStringLiteral("N-NSM"),
         {QStringLiteral("Código preservado=N-NSM=-")},
         QStringLiteral("N-NSM")},
    });
    // A component's id is its label and its code joined by a colon. Position 1 is the case,
    // because the class always comes first in this code.
    EXPECT_EQ(components(morphology(ugnt, QStringLiteral("Gr,N,,,,,NMS,"))).at(1).id(),
              QStringLiteral("Caso:N"));
}

// Nothing of a code is lost: its components' codes, in order, spell it again (without the
// language mark and separators). Returns whether every component was explained.
bool spellsTheCode(const Morphology& m, const QString& expected)
{
    // Only the codes are joined, never the labels or the explanations. For HC/Vqw3ms they give
    // CVqw3ms, which the caller has to pass as the expected text with the language letter and the
    // slash already removed.
    QString spelled;
    bool explained = true;
    for (const BibleMorphologyComponent& c : components(m)) {
        spelled += c.code;
        // One unexplained component is enough to count the whole code as not explained, and a
        // later explained one cannot turn it back.
        explained = explained && c.explanation.has_value();
        // Outside OSHM, a component may lack an explanation only if it is a preserved piece or the
        // word class. The labels are compared by their ending because, in a code with several
        // morphemes, they begin with "Morfema" and a number.
        EXPECT_TRUE(c.explanation || c.label.endsWith(preservedLabel) ||
                    c.label.endsWith(QStringLiteral("Classe da palavra")) || m.system == u"OSHM")
            << m.code.toStdString();
    }
    // Catches letters that are lost, doubled or out of order, even when each component looks right
    // by itself. The code is added to the message because this runs for thousands of them without
    // a trace.
    EXPECT_EQ(spelled, expected) << m.code.toStdString();
    EXPECT_FALSE(readableSummary(m).isEmpty()) << m.code.toStdString();
    return explained;
}

TEST(BibleMorphologyDecoderTest, EveryCodeOfTheHebrewAndGreekTextsDecodesOrIsPreserved)
{
    // The sample depends on files that may not be there. Skipping has to come before the counts at
    // the end, which would otherwise compare zero with the expected totals and fail.
    const BibleDatasetSample& sample = BibleDatasetSample::shared();
    if (sample.isEmpty())
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    // Adds up the true results of spellsTheCode, so in the end it holds the number of codes
    // explained without a gap.
    qsizetype explainedHebrew = 0;
    for (auto it = sample.hebrewCodes.cbegin(); it != sample.hebrewCodes.cend(); ++it) {
        const QString code = it.key();
        // The expected text is made by cutting off one character, which is right only if that
        // character is the language letter. For HNcmsa the rest is Ncmsa.
        ASSERT_TRUE(code.startsWith(u'H') || code.startsWith(u'A')) << code.toStdString();
        explainedHebrew +=
            spellsTheCode(morphology(QStringLiteral("OSHM"), code), code.mid(1).remove(u'/'));
    }
    qsizetype explainedGreek = 0;
    for (auto it = sample.greekCodes.cbegin(); it != sample.greekCodes.cend(); ++it) {
        const QString code = it.key();
        // The same condition for Greek: three characters are cut off, so they have to be "Gr,".
        // From Gr,N,,,,,NMS, this leaves NNMS once the commas are gone: the class N, then case,
        // gender and number.
        ASSERT_TRUE(code.startsWith(QStringLiteral("Gr,"))) << code.toStdString();
        explainedGreek +=
            spellsTheCode(morphology(QStringLiteral("UGNT"), code), code.mid(3).remove(u','));
    }
    // How much of each text the tables explain whole; the rest keeps its letters as they are.
    EXPECT_EQ(sample.hebrewCodes.size(), 3476);
    // The exact sizes guard the sample itself. If fewer codes were read from the texts, the loops
    // would still pass, only with less tested.
    EXPECT_EQ(sample.greekCodes.size(), 1090);
    // Stronger than spelling the codes again: preserved letters would satisfy that check, but here
    // not one code may contain an unexplained component. A new code in the texts that the tables
    // do not cover fails here.
    EXPECT_EQ(explainedHebrew, sample.hebrewCodes.size()) << "every code of the Hebrew Bible";
    EXPECT_EQ(explainedGreek, 1090) << "every code of the Greek New Testament";
}

} // namespace
} // namespace BibleKit

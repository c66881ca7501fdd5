// The reader's texts: the chapter's language tag, when the search results replace the chapter,
// the rows' and original words' spoken texts, the note markers' summary, the source footer and
// the translations' descriptions.
#include "Bible/Workspace/BibleReaderPresentation.h"

#include <gtest/gtest.h>

namespace readerpresentation {

using namespace BibleReaderPresentation;
using BibleKit::BibleReference;

// The transliteration is optional so that a test can tell a missing one from one that is present
// but empty.
BibleKit::OriginalToken token(const QString& surface, const QString& language,
                              std::optional<QString> transliteration)
{
    BibleKit::OriginalToken made;
    made.surface = surface;
    made.languageCode = language;
    made.transliteration = std::move(transliteration);
    return made;
}

TEST(BibleReaderPresentationTest, LanguagesAndTheChaptersTagAreNamedInPortuguese)
{
    // The code is matched without regard to case, and a language with no name of its own, such as
    // "es", is shown as its code.
    const struct {
        const char* code;
        const char* label;
    } languages[] = {{"pt-BR", "Português (Brasil)"},
                     {"PT-BR", "Português (Brasil)"},
                     {"pt", "Português (Brasil)"},
                     {"en-US", "Inglês"},
                     {"en", "Inglês"},
                     {"es", "es"}};
    for (const auto& language : languages)
        EXPECT_EQ(languageLabel(QString::fromLatin1(language.code)),
                  QString::fromUtf8(language.label));

    EXPECT_EQ(chapterLanguageTag(QStringLiteral("hbo")), QStringLiteral("— HEBRAICO BÍBLICO"));
    EXPECT_EQ(chapterLanguageTag(QStringLiteral("grc")), QStringLiteral("— GREGO KOINÉ"));
    // A language without a Portuguese name falls back to its code in capitals, still after the
    // dash.
    EXPECT_EQ(chapterLanguageTag(QStringLiteral("arc")), QStringLiteral("— ARC"));
    // With no language the whole tag is empty, dash included. Qt compares a null and an empty
    // string as equal, so either would pass.
    EXPECT_EQ(chapterLanguageTag(std::nullopt), QString());

    BibleKit::BibleChapter chapter;
    BibleKit::BibleVerse first;
    first.reference = BibleReference(QStringLiteral("GEN"), 1, 1);
    BibleKit::BibleVerse second;
    second.reference = BibleReference(QStringLiteral("GEN"), 1, 2);
    chapter.verses = {first, second};
    QHash<BibleReference, Tokens> tokens;
    // No verse has an entry in the hash yet, so there is no language to report.
    EXPECT_EQ(chapterOriginalLanguageCode(chapter, tokens), std::nullopt);
    // A verse with an entry but no words must be passed over: the code comes from the second
    // verse's word, not from giving up at the first.
    tokens[first.reference] = {};
    tokens[second.reference] = {token(QStringLiteral("וְהָאָרֶץ"), QStringLiteral("hbo"), {})};
    EXPECT_EQ(chapterOriginalLanguageCode(chapter, tokens), QStringLiteral("hbo"));
    // Without a chapter there is no code, even though the tokens are still there.
    EXPECT_EQ(chapterOriginalLanguageCode(std::nullopt, tokens), std::nullopt);
}

TEST(BibleReaderPresentationTest, TwoCharactersOfSearchReplaceTheChapter)
{
    // Spaces and line breaks at the ends are removed before counting: "  a \n" has five characters
    // but counts as one, so the chapter stays, while " amor " counts as four.
    const struct {
        const char* text;
        bool showsResults;
    } cases[] = {{"", false}, {"a", false}, {"  a \n", false}, {"am", true}, {" amor ", true}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(showsSearchResults(QString::fromLatin1(entry.text)), entry.showsResults);
    }
    // Only 1 takes the singular; zero is written with the plural.
    EXPECT_EQ(resultsHeader(0), QStringLiteral("0 resultados"));
    EXPECT_EQ(resultsHeader(1), QStringLiteral("1 resultado"));
    // The header comes in small letters, and the capitals are applied here by the test.
    EXPECT_EQ(resultsHeader(80).toUpper(), QStringLiteral("80 RESULTADOS"));
}

TEST(BibleReaderPresentationTest, RowsAndWordsReadOutWhatTheyShow)
{
    BibleKit::BibleVerse verse;
    verse.reference = BibleReference(QStringLiteral("JHN"), 3, 16);
    verse.text = QStringLiteral("Porque Deus amou o mundo");
    // Only the verse number is read out; book and chapter are left out of the label.
    EXPECT_EQ(verseAccessibilityLabel(verse),
              QStringLiteral("Versículo 16: Porque Deus amou o mundo"));
    EXPECT_EQ(verseAccessibilityValue(true), QStringLiteral("Selecionado para estudo"));
    EXPECT_EQ(verseAccessibilityValue(false), QStringLiteral("Não selecionado"));

    // Two slashes divide this word into three morphemes; both must be gone from the shown surface
    // and from the two spoken labels.
    const auto prefixed =
        token(QStringLiteral("וְ/הָ/אָרֶץ"), QStringLiteral("hbo"), QStringLiteral("wəhāʾāreṣ"));
    EXPECT_EQ(displaySurface(prefixed), QStringLiteral("וְהָאָרֶץ"));
    // Read out as shown: a screen reader would say the morpheme mark.
    EXPECT_EQ(originalTokenAccessibilityLabel(prefixed),
              QStringLiteral("וְהָאָרֶץ, transliteração aproximada wəhāʾāreṣ"));
    EXPECT_EQ(transliterationAccessibilityLabel(prefixed),
              QStringLiteral("Transliteração aproximada de וְהָאָרֶץ: wəhāʾāreṣ"));
    // A transliteration that is present but empty counts as none, so the label is the bare word
    // with no comma after it.
    const auto bare = token(QStringLiteral("λόγος"), QStringLiteral("grc"), QString());
    EXPECT_FALSE(hasTransliteration(bare));
    EXPECT_EQ(originalTokenAccessibilityLabel(bare), QStringLiteral("λόγος"));

    EXPECT_FALSE(isHebrewLine({}));
    // With the same two words, the order alone changes the answer: the line is Hebrew when its
    // first word is. An empty line is not Hebrew.
    EXPECT_TRUE(isHebrewLine({prefixed, bare}));
    EXPECT_FALSE(isHebrewLine({bare, prefixed}));
}

TEST(BibleReaderPresentationTest, NoteMarkersSayHowManyNotesAndWhichColours)
{
    // Only gold has a name of the reader's own, and the label must use it instead of the built-in
    // colour name.
    const BibleNoteColorNameMap names{{BibleHighlightColor::gold, QStringLiteral("Promessas")}};
    EXPECT_EQ(noteIndicatorAccessibilityLabel(1, {}, names), QStringLiteral("1 nota"));
    EXPECT_EQ(noteIndicatorAccessibilityLabel(5, {}, names), QStringLiteral("5 notas"));
    // Count and colours are joined by a semicolon, and a part with nothing to say is left out with
    // its separator: zero notes with gold gives only the colours, and neither gives an empty
    // label.
    EXPECT_EQ(noteIndicatorAccessibilityLabel(2, {BibleHighlightColor::gold}, names),
              QStringLiteral("2 notas; cores: Promessas"));
    EXPECT_EQ(noteIndicatorAccessibilityLabel(0, {BibleHighlightColor::gold}, names),
              QStringLiteral("cores: Promessas"));
    EXPECT_EQ(noteIndicatorAccessibilityLabel(0, {}, names), QString());
}

TEST(BibleReaderPresentationTest, TheFooterNamesTheSourceAndAPlainLicence)
{
    // Known ids are turned into their usual written form, and "Public-Domain" into Portuguese in
    // small letters, as it follows the dot in the footer. An id that is not known, like the last,
    // is shown unchanged.
    const struct {
        const char* licenseID;
        const char* shown;
    } licences[] = {{"Public-Domain", "domínio público"},
                    {"CC-BY-4.0", "CC BY 4.0"},
                    {"CC-BY-SA-4.0", "CC BY-SA 4.0"},
                    {"CC-BY-3.0-BR", "CC-BY-3.0-BR"}};
    for (const auto& licence : licences)
        EXPECT_EQ(footerLicenseLabel(QString::fromLatin1(licence.licenseID)),
                  QString::fromUtf8(licence.shown));

    BibleKit::SourceProvenance provenance;
    provenance.sourceID = QStringLiteral("example.source");
    // This dataset gives no friendlier name, so the footer shows the sourceID instead.
    provenance.datasetID = QStringLiteral("no.such.dataset");
    provenance.sourceVersion = QStringLiteral("1.0");
    provenance.licenseID = QStringLiteral("Public-Domain");
    provenance.attribution = QStringLiteral("Domínio público.");
    EXPECT_EQ(sourceFooterText(provenance),
              QStringLiteral("Fonte: example.source · domínio público"));
    // The spoken label carries more than the visible footer: the version, the licence id as stored
    // rather than its plain form, and the attribution.
    EXPECT_EQ(sourceFooterAccessibilityLabel(provenance),
              QStringLiteral("example.source, 1.0, Public-Domain. Domínio público."));
}

TEST(BibleReaderPresentationTest, EachTranslationHasItsDescription)
{
    // Only the presence of a second text is checked for the two Portuguese translations, so its
    // wording can change without touching this test.
    EXPECT_TRUE(translationDescription(QStringLiteral("porbrbsl")).secondText);
    EXPECT_TRUE(translationDescription(QStringLiteral("porbr2018")).secondText);
    EXPECT_EQ(translationDescription(QStringLiteral("engwebp")).text,
              QStringLiteral("Tradução completa em inglês, em domínio público."));
    EXPECT_FALSE(translationDescription(QStringLiteral("engwebp")).secondText);
    // An id without a description of its own gets a general sentence, so the caller always has a
    // text to show.
    EXPECT_EQ(translationDescription(QStringLiteral("outra")).text,
              QStringLiteral("Tradução incluída no app com licença que permite o uso gratuito."));
}

} // namespace readerpresentation

// What the sources page, its cards and the book picker say, apart from any widget: the
// notices cut into blocks line by line, the English book labels, the evidence kinds and
// content levels, a source card's technical details and the page's sections.
#include "Bible/Presentation/BibleEnglishBookLabels.h"
#include "Bible/Presentation/BibleEvidencePresentation.h"
#include "Bible/Presentation/BibleLegalNoticeBlocks.h"
#include "Bible/Presentation/BibleSourceCardContent.h"
#include "Bible/Presentation/BibleSourcesPageContent.h"

#include <gtest/gtest.h>

namespace {

using Block = BibleLegalNoticeBlock;
using Kind = BibleLegalNoticeBlock::Kind;


// Each case gives a whole notice and the exact list of blocks expected from it, so an extra,
// missing or reordered block fails as much as a wrong text. The empty notice gives no blocks at
// all, not one empty paragraph.
TEST(BibleSourcesPresentationTest, NoticesAreCutIntoTitlesSectionsBulletsAndParagraphs)
{
    struct Case {
        const char* markdown;
        QList<Block> blocks;
    };
    const Case cases[] = {
        {"", {}},
        {"# Fontes\n## Bíblia Livre\n- Licença: CC-BY-4.0\n- Fonte: x",
         {{Kind::title, "Fontes"},
          {Kind::section, "Bíblia Livre"},
          {Kind::bullet, "Licença: CC-BY-4.0"},
          {Kind::bullet, "Fonte: x"}}},
        // Neither heading nor bullet: three number signs, no space after the marker, an
        // asterisk bullet, a sign alone; each continues the pending paragraph.
        {"### Três\n#sem\n-sem\n* item\n#\n##",
         {{Kind::paragraph, "### Três #sem -sem * item # ##"}}},
        // A line of spaces and tabs ends the block; an indented line joins with one space.
        {"um\n \t \ndois\n    três", {{Kind::paragraph, "um"}, {Kind::paragraph, "dois três"}}},
        {"- ponto\ncontinua\n\n- outro",
         {{Kind::bullet, "ponto continua"}, {Kind::bullet, "outro"}}},
        // Headings never absorb what follows; their markup stays as written.
        {"## **forte**\nlogo depois", {{Kind::section, "**forte**"}, {Kind::paragraph, "logo depois"}}},
        {"##   largo", {{Kind::section, "  largo"}}},
        {"texto\n# Título\n", {{Kind::paragraph, "texto"}, {Kind::title, "Título"}}},
        // A no-break space counts as a space when trimming.
        {"\u00a0- item\u00a0", {{Kind::bullet, "item"}}},
    };
    // The texts hold accented letters, so they are decoded as UTF-8 explicitly. The source is
    // printed on failure to tell which case broke.
    for (const Case& entry : cases)
        EXPECT_EQ(BibleLegalNotices::blocks(QString::fromUtf8(entry.markdown)), entry.blocks)
            << entry.markdown;
}

// The choice depends on two things: the translation's language must be English, and the book must
// be in the table of English labels. If either fails, the book's own name and short name are used.
TEST(BibleSourcesPresentationTest, TheBookPickerNamesBooksInEnglishOnlyForAnEnglishTranslation)
{
    // The table covers 66 books, which is why the Tobit case below finds no entry.
    EXPECT_EQ(BibleEnglishBookLabels::all().size(), 66);
    EXPECT_EQ(BibleEnglishBookLabels::all().value(QStringLiteral("SNG")),
              (BibleEnglishBookLabel{QStringLiteral("Song of Solomon"), QStringLiteral("Song")}));
    EXPECT_EQ(BibleEnglishBookLabels::all().value(QStringLiteral("1JN")),
              (BibleEnglishBookLabel{QStringLiteral("1 John"), QStringLiteral("1Jn")}));
    // Only the language code is filled in, so the label cannot be decided by any other field of
    // the translation.
    const auto translation = [](const char* languageCode) {
        BibleKit::BibleTranslation made;
        made.languageCode = QString::fromUtf8(languageCode);
        return std::optional<BibleKit::BibleTranslation>(made);
    };
    BibleKit::BibleBook genesis;
    genesis.id = QStringLiteral("GEN");
    genesis.name = QStringLiteral("Gênesis");
    genesis.shortName = QStringLiteral("Gn");
    // Starts as a copy of Genesis; the id, name and short name are replaced, the id being the one
    // that must miss the table.
    BibleKit::BibleBook tobit = genesis;
    tobit.id = QStringLiteral("TOB");
    tobit.name = QStringLiteral("Tobias");
    tobit.shortName = QStringLiteral("Tb");
    using BibleEnglishBookLabels::bookPickerLabel;
    // The region after the hyphen and the letter case do not matter: "en-US" and "EN-gb" both
    // count as English. With no translation at all the label stays in the book's own language.
    EXPECT_EQ(bookPickerLabel(genesis, translation("en-US")), QStringLiteral("Genesis (Gen)"));
    EXPECT_EQ(bookPickerLabel(genesis, translation("EN-gb")), QStringLiteral("Genesis (Gen)"));
    EXPECT_EQ(bookPickerLabel(genesis, translation("pt-BR")), QStringLiteral("Gênesis (Gn)"));
    EXPECT_EQ(bookPickerLabel(genesis, std::nullopt), QStringLiteral("Gênesis (Gn)"));
    // The translation is English but "TOB" has no English label, so the result is the book's own
    // "Tobias (Tb)" rather than an empty label.
    EXPECT_EQ(bookPickerLabel(tobit, translation("en")), QStringLiteral("Tobias (Tb)"));
}

// Known kinds have their own label, and anything else falls back to one general label, so a new or
// misspelt kind still shows something readable.
TEST(BibleSourcesPresentationTest, EvidenceKindsAreMatchedExactlyAndLevelsExplainThemselves)
{
    using namespace BibleEvidencePresentation;
    EXPECT_EQ(header(12, QStringLiteral("macula-syntax")),
              QStringLiteral("[E12] Estrutura sintática MACULA"));
    // One of these two kinds begins with the other, yet each has its own label. Matching by prefix
    // would give both the same one.
    EXPECT_EQ(kindLabel(QStringLiteral("cross-reference")), QStringLiteral("Relação entre passagens"));
    EXPECT_EQ(kindLabel(QStringLiteral("cross-reference-verse")),
              QStringLiteral("Passagem relacionada"));
    // The same word in other letter case is not the known kind and gets the general label, as does
    // a kind that is not listed.
    EXPECT_EQ(kindLabel(QStringLiteral("Macula-Syntax")), QStringLiteral("Nota ou testemunho"));
    EXPECT_EQ(kindLabel(QStringLiteral("oshb-note")), QStringLiteral("Nota ou testemunho"));
    BibleKit::BibleStudyEvidence evidence;
    evidence.provenance.sourceID = QStringLiteral("ebible.porbr2018");
    evidence.provenance.sourceVersion = QStringLiteral("2025-01-01");
    EXPECT_EQ(footer(evidence), QStringLiteral("ebible.porbr2018 • 2025-01-01"));
    EXPECT_EQ(levelAccessibilityLabel(BibleStudyContentLevel::analysis),
              QStringLiteral("Tipo de conteúdo: Análise. Gramática e dicionário. Mostram as "
                             "possibilidades de cada palavra, mas não decidem o sentido do "
                             "versículo."));
    EXPECT_EQ(levelTitle(BibleStudyContentLevel::interpretation), QStringLiteral("Interpretação"));
}

// Walks one source through three states of its adaptation note: never set, set to an empty string,
// and filled. The first two must give the same three rows; the third adds a row after the version,
// not at the end.
TEST(BibleSourcesPresentationTest, ASourceCardSaysHowItWasAdaptedOnlyWhenThereIsSomethingToSay)
{
    BibleKit::BibleSourceInfo source;
    source.datasetID = QStringLiteral("local.unknown");
    source.displayName = QStringLiteral("Conjunto local");
    source.sourceVersion = QStringLiteral("1.0");
    source.checksum = QStringLiteral("abc");
    EXPECT_EQ(BibleSourceCardContent::title(source), QStringLiteral("Conjunto local"));
    const QStringList plain{QStringLiteral("Versão"), QStringLiteral("Identificador"),
                            QStringLiteral("SHA-256")};
    // Reduces the rows to their labels, so the checks are about which rows exist and in what
    // order, not about their values.
    const auto labels = [](const BibleKit::BibleSourceInfo& of) {
        QStringList made;
        for (const BibleSourceDetailRow& row : BibleSourceCardContent::detailRows(of))
            made << row.label;
        return made;
    };
    EXPECT_EQ(labels(source), plain);
    source.modifications = QString();
    EXPECT_EQ(labels(source), plain);
    source.modifications = QStringLiteral("Convertido para SQLite.");
    EXPECT_EQ(labels(source), (QStringList{QStringLiteral("Versão"),
                                           QStringLiteral("Como foi adaptado"),
                                           QStringLiteral("Identificador"),
                                           QStringLiteral("SHA-256")}));
    // The display name is still "Conjunto local", so this title must come from the dataset's id.
    // An id that is not known, as above, falls back to the display name.
    source.datasetID = QStringLiteral("ebible.porbr2018.text");
    EXPECT_EQ(BibleSourceCardContent::title(source), QStringLiteral("Bíblia Livre"));
}

// The five sources are given with the cross-references first and the two translations apart, so
// neither the input order nor neighbouring categories can produce the expected result by chance.
TEST(BibleSourcesPresentationTest, SectionsFollowTheCategoryOrderOnceEachWhateverTheSourcesOrder)
{
    const auto source = [](const char* datasetID) {
        BibleKit::BibleSourceInfo made;
        made.datasetID = QString::fromUtf8(datasetID);
        made.displayName = made.datasetID;
        return made;
    };
    const QList<BibleSourcesSection> sections = BibleSourcesPageContent::sections(
        {source("openbible.cross-references"), source("stepbible.tbesg"),
         source("ebible.engwebp.text"), source("ubs.greek-dictionary"),
         source("ebible.porbr2018.text")});
    QStringList titles;
    for (const BibleSourcesSection& section : sections)
        titles << section.title;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Traduções"), QStringLiteral("Dicionários"),
                                   QStringLiteral("Passagens relacionadas")}));
    // Two of the five sources are translations and one holds cross-references, which leaves two
    // for the dictionaries. Categories without a source get no section, and no sources at all give
    // an empty list.
    EXPECT_EQ(sections.at(1).sources.size(), 2);
    EXPECT_TRUE(BibleSourcesPageContent::sections({}).isEmpty());
    // A megabyte is 1,000,000 bytes here: 412,300,000 gives 412,3 with a decimal comma. Dividing
    // by 1,048,576 would give about 393,2.
    EXPECT_EQ(BibleSourcesPageContent::sizeText(412'300'000), QStringLiteral("412,3 MB"));
}

} // namespace

// The study workspace's sections about the studied verse: which of them show, in what order the
// note groups come and how they are marked, what a witness shows of itself, and the panels that
// draw a group and the witnesses.
#include "Bible/Presentation/BibleStudyPassagePresentation.h"
#include "Bible/Widgets/Components/BibleContentLevelBadge.h"
#include "Bible/Widgets/Components/BibleSourceFooter.h"
#include "Bible/Widgets/Study/BibleAcademicGroupPanel.h"
#include "Bible/Widgets/Study/BibleWitnessesPanel.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace studypassage {

namespace Passage = BibleStudyPassagePresentation;

// Each text is derived from the id, so a shown "Texto de 1" or "source-1" tells a test which entry
// it came from. A null title falls back to the id; the panel test passes real titles to tell the
// title from the text.
BibleKit::BibleAcademicEntry entry(const char* id, const char* kind, const char* language = "pt",
                                   const char* title = nullptr)
{
    BibleKit::BibleAcademicEntry made;
    made.id = QString::fromUtf8(id);
    made.kind = QString::fromUtf8(kind);
    made.title = QString::fromUtf8(title ? title : id);
    made.content = QStringLiteral("Texto de ") + made.id;
    made.languageCode = QString::fromUtf8(language);
    made.provenance.sourceID = QStringLiteral("source-") + made.id;
    made.provenance.datasetID = QStringLiteral("dataset-") + made.id;
    made.provenance.licenseID = QStringLiteral("CC-BY-4.0");
    return made;
}

// The reading and the note stay optional so that a test can tell a missing text (std::nullopt)
// from an empty or blank one. The label is fixed, since it is the name that a witness from an
// unknown dataset is expected to fall back to.
BibleKit::TextualWitness witness(const char* id, std::optional<QString> reading,
                                 std::optional<QString> note, const char* datasetID)
{
    BibleKit::TextualWitness made;
    made.id = QString::fromUtf8(id);
    made.witnessType = QStringLiteral("translation-footnote");
    made.label = QStringLiteral("Nota editorial da traducao");
    made.reading = std::move(reading);
    made.note = std::move(note);
    made.provenance.datasetID = QString::fromUtf8(datasetID);
    return made;
}

// Neither type has its own meta-object, so findChildren would match every widget.
template <class Widget> QList<Widget*> childrenOf(const QWidget& widget)
{
    QList<Widget*> found;
    // findChildren walks the whole tree below the widget but leaves out the widget itself, so a
    // panel is not counted among its own children.
    for (QWidget* child : widget.findChildren<QWidget*>())
        if (auto* match = dynamic_cast<Widget*>(child))
            found << match;
    return found;
}

// Works on its own copy and changes only the type and the label; id, reading, note and dataset
// stay as given. The type is what lets the tests compare a variant, whose slashes are taken out,
// with an ordinary note, whose slashes stay.
BibleKit::TextualWitness variant(BibleKit::TextualWitness witness)
{
    witness.witnessType = QStringLiteral("textual-variant");
    witness.label = QStringLiteral("x-qere");
    return witness;
}

// Footers and badges are labels too, so they are left out here and checked apart through
// childrenOf. A rich text label gives its accessible name, because its text() would return the
// markup along with the words.
QStringList texts(const QWidget& widget)
{
    QStringList found;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (!dynamic_cast<const BibleSourceFooter*>(label) &&
            !dynamic_cast<const BibleContentLevelBadge*>(label))
            found << (label->textFormat() == Qt::RichText ? label->accessibleName()
                                                          : label->text());
    return found;
}

TEST(BibleStudyPassageSectionsTest, ASectionShowsOnlyWithDataOfItsKind)
{
    const BibleStudyPassageSections none = Passage::sections({}, {}, {});
    EXPECT_FALSE(none.showsPassageNotes());
    EXPECT_FALSE(none.showsWitnesses());
    EXPECT_FALSE(none.showsRelatedPassages);

    // Word-level material belongs to the words, never to the verse's notes.
    const BibleStudyPassageSections wordLevel = Passage::sections(
        {entry("1", "ubs-lexicon"), entry("2", "stepbible-tbesh"), entry("3", "macula-syntax")},
        {witness("w", std::nullopt, QStringLiteral("Ou: filho único"), "x")},
        {BibleKit::BibleCrossReference()});
    // Three entries were passed, yet no note group shows, because all three are of word-level
    // kinds. The one witness and the one cross reference are each enough to open their own
    // section.
    EXPECT_FALSE(wordLevel.showsPassageNotes());
    EXPECT_TRUE(wordLevel.showsWitnesses());
    EXPECT_TRUE(wordLevel.showsRelatedPassages);
}

TEST(BibleStudyPassageSectionsTest, StudyNotesLeadThenTranslationNotesThenOtherKindsByName)
{
    // The entries come in mixed order on purpose, so that the expected order can only come from
    // the grouping. "en-US" and "EN-us" are there to show that neither region nor letter case
    // matters when a group is marked as English.
    const QList<BibleAcademicGroup> groups =
        Passage::sections({entry("t1", "unfoldingword-translation-note", "en"),
                           entry("z1", "zeta-note", "en-US"),
                           entry("s1", "aquifer-study-note", "pt-BR"),
                           entry("t2", "unfoldingword-translation-note", "EN-us"),
                           entry("a1", "alpha-note", "en"), entry("a2", "alpha-note", "pt")},
                          {}, {})
            .passageGroups;
    // Kind, title and mark are joined into one string per group, so a single comparison checks all
    // three together with the order. alpha-note holds one "en" and one "pt" entry and loses the
    // mark; zeta-note holds a lone "en-US" one and keeps it. Both are titled "Outras notas" but
    // stay two groups, since grouping goes by kind.
    QStringList shown;
    for (const BibleAcademicGroup& group : groups)
        shown << group.kind + u' ' + group.title + (group.isEnglish ? " en" : "");
    EXPECT_EQ(shown, (QStringList{"aquifer-study-note Notas de estudo",
                                  "unfoldingword-translation-note Notas de tradução en",
                                  "alpha-note Outras notas", "zeta-note Outras notas en"}))
        << "one Portuguese entry takes the English mark off its group";
    EXPECT_EQ(groups.at(1).entries.size(), 2);
    EXPECT_EQ(groups.at(1).entries.first().id, QStringLiteral("t1")) << "entries keep their order";
}

TEST(BibleStudyPassageSectionsTest, AWitnessShowsWhatItHoldsAndNamesItsSource)
{
    // The expected lines are written as id, reading, note and source name, in that order.
    struct Case {
        const char* name;
        BibleKit::TextualWitness witness;
        BibleWitnessLines lines;
    };
    const QString bibleLivre = QStringLiteral("Bíblia Livre");
    const QString ownLabel = QStringLiteral("Nota editorial da traducao");
    // An empty reading and a note of spaces must come out as std::nullopt, just like texts that
    // were never given. The source name follows the dataset: the variant shows the dataset's name
    // and not its own label "x-qere", while "someone.notes" is not known and leaves the witness
    // its label. Slashes go from both texts of the variant, but "ketib/qere" in an ordinary note
    // keeps its slash.
    const Case cases[] = {
        {"reading and note",
         witness("a", "unigênito", "Ou: único", "ebible.porbr2018.text"),
         {"a", "unigênito", "Ou: único", bibleLivre}},
        {"neither",
         witness("b", std::nullopt, std::nullopt, "ebible.porbr2018.text"),
         {"b", std::nullopt, std::nullopt, bibleLivre}},
        {"empty reading, blank note",
         witness("c", "", "  ", "ebible.porbr2018.text"),
         {"c", std::nullopt, std::nullopt, bibleLivre}},
        {"unknown dataset",
         witness("d", std::nullopt, "Ou: único", "someone.notes"),
         {"d", std::nullopt, "Ou: único", ownLabel}},
        {"a variant's words without their marks",
         variant(witness("e", "אָֽהֳל/וֹ֙", "אהל/ה", "oshb.lemma-morphology")),
         {"e", "אָֽהֳלוֹ֙", "אהלה", "Hebraico — gramática de cada palavra"}},
        {"prose keeps its slashes", witness("f", std::nullopt, "ketib/qere", "someone.notes"),
         {"f", std::nullopt, "ketib/qere", ownLabel}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Passage::witnessLines(test.witness), test.lines) << test.name;
}

TEST(BibleStudyPassageSectionsTest, AGroupPanelDividesItsEntriesAndCreditsTheFirst)
{
    // The group is copied out of the temporary sections before they are destroyed. It is not const
    // because the end of the test changes it.
    BibleAcademicGroup group = Passage::sections({entry("1", "zeta-note", "en", "Primeira"),
                                                  entry("2", "zeta-note", "en", "Segunda"),
                                                  entry("3", "zeta-note", "en", "Terceira")},
                                                 {}, {})
                                   .passageGroups.first();
    const BibleAcademicGroupPanel panel(group);
    // Three entries need two dividers: they stand between entries, not after the last one.
    EXPECT_EQ(childrenOf<DesignSystem::Divider>(panel).size(), 2);
    const QList<BibleSourceFooter*> footers = childrenOf<BibleSourceFooter>(panel);
    // The count must hold before first() is called, which needs a list that is not empty.
    ASSERT_EQ(footers.size(), 1);
    EXPECT_TRUE(footers.first()->accessibleName().startsWith(QStringLiteral("source-1, ")));
    const QStringList shown = texts(panel);
    EXPECT_EQ(shown,
              (QStringList{"Outras notas", Passage::englishMark,
                           "Material de apoio vinculado a este versículo.", "Primeira",
                           "Texto de 1", "Segunda", "Texto de 2", "Terceira", "Texto de 3"}));
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("Texto de"))) {
            EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
    }

    // The flag is set by hand because the group no longer passes through sections(), which would
    // work it out from the entries. A second panel is built from the changed group; the badge
    // below is still read from the first one.
    group.entries.last().languageCode = QStringLiteral("pt");
    group.isEnglish = false;
    EXPECT_FALSE(texts(BibleAcademicGroupPanel(group)).contains(Passage::englishMark));
    const auto badges = childrenOf<BibleContentLevelBadge>(panel);
    ASSERT_EQ(badges.size(), 1);
    EXPECT_EQ(badges.first()->level(), BibleStudyContentLevel::analysis);
}

TEST(BibleStudyPassageSectionsTest, TheWitnessesPanelShowsOnlyTheLinesAWitnessHas)
{
    const BibleWitnessesPanel panel(
        {Passage::witnessLines(witness("a", "unigênito", "Ou: único", "ebible.porbr2018.text")),
         Passage::witnessLines(witness("b", "", std::nullopt, "someone.notes"))});
    // The first witness gives three lines: reading, note and source. The second has an empty
    // reading and no note, so only its source line remains, and that is its label because the
    // dataset is unknown.
    EXPECT_EQ(texts(panel),
              (QStringList{Passage::witnessesTitle, Passage::witnessesSummary, "unigênito",
                           "Ou: único", "Bíblia Livre", "Nota editorial da traducao"}));
    EXPECT_EQ(childrenOf<DesignSystem::Divider>(panel).size(), 1);
    EXPECT_EQ(childrenOf<DesignSystem::BrandSectionLabel>(panel).value(0)->text(),
              Passage::witnessesSectionTitle);
}

} // namespace studypassage

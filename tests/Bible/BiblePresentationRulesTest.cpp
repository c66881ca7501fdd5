// The sources screen's names and groups, the highlight colours' names and the enabled
// translations: pure rules whose bad input gives a default, never an error.
#include "Bible/Presentation/BibleNoteColorNames.h"
#include "Bible/Presentation/BibleSourcePresentation.h"
#include "Bible/Presentation/BibleTranslationPreferences.h"

#include <gtest/gtest.h>

namespace {

// Sets only the id and the display name; the other fields keep their defaults. The text goes
// through UTF-8, so accented names can be given.
BibleKit::BibleSourceInfo presentedSource(const char* datasetID, const char* displayName)
{
    BibleKit::BibleSourceInfo source;
    source.datasetID = QString::fromUtf8(datasetID);
    source.displayName = QString::fromUtf8(displayName);
    return source;
}

TEST(BiblePresentationRulesTest, UnknownDatasetsFallIntoTheirCategoriesWithDefaults)
{
    using namespace BibleSourcePresentation;
    EXPECT_EQ(friendlyName(QStringLiteral("ebible.porbr2018.text")),
              QStringLiteral("Bíblia Livre"));
    EXPECT_EQ(friendlyName(QStringLiteral("openbible.cross-references")),
              QStringLiteral("Referências cruzadas (OpenBible.info)"));
    // An unknown dataset has no friendly name at all, and the caller must handle that. shortName()
    // instead falls back to the id itself, and plainDescription() to a general sentence.
    EXPECT_FALSE(friendlyName(QStringLiteral("ebible.xyz.text")));
    EXPECT_EQ(category(QStringLiteral("ebible.xyz.text")), BibleSourceCategory::translations);
    EXPECT_EQ(shortName(QStringLiteral("ebible.xyz.text")), QStringLiteral("ebible.xyz.text"));
    EXPECT_EQ(plainDescription(QStringLiteral("ebible.xyz.text")),
              QStringLiteral("Material de apoio ao estudo."));
    EXPECT_EQ(category(QStringLiteral("other.cross-reference-set")),
              BibleSourceCategory::crossReferences);
    EXPECT_EQ(category(QStringLiteral("other.notes")), BibleSourceCategory::studyNotes);
    EXPECT_EQ(shortName(QStringLiteral("ubs.greek-dictionary")),
              QStringLiteral("Sociedades Bíblicas Unidas"));
    EXPECT_EQ(shortName(QStringLiteral("openbible.cross-references")),
              QStringLiteral("OpenBible.info"));
    // A licence id without a text of its own is quoted as it stands inside the sentence.
    EXPECT_EQ(plainLicense(QStringLiteral("CC-BY-3.0-BR")),
              QStringLiteral("Licença CC-BY-3.0-BR."));
}

TEST(BiblePresentationRulesTest, GroupsFollowTheCategoryOrderAndPlainNameOrder)
{
    // Given out of order on purpose: one cross-reference set, two translations and two local
    // sources that fall under study notes, which makes three groups.
    const QList<BibleSourceGroup> groups = BibleSourcePresentation::grouped({
        presentedSource("openbible.cross-references", "x"),
        presentedSource("ebible.engwebp.text", "x"),
        presentedSource("local.b", "beta"),
        presentedSource("local.a", "Beta"),
        presentedSource("ebible.porbr2018.text", "x"),
    });
    // An assertion that ends the test, because at() on a missing group would abort the whole run.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).category, BibleSourceCategory::translations);
    // Both translations have the display name "x" and this one was given last, so neither the
    // display name nor the input order put it first.
    EXPECT_EQ(groups.at(0).sources.first().datasetID, QStringLiteral("ebible.porbr2018.text"));
    EXPECT_EQ(groups.at(1).category, BibleSourceCategory::studyNotes);
    // Capitals before small letters: plain string order, not the locale's.
    EXPECT_EQ(groups.at(1).sources.first().datasetID, QStringLiteral("local.a"));
    EXPECT_EQ(groups.at(2).category, BibleSourceCategory::crossReferences);
}

TEST(BiblePresentationRulesTest, ColourNamesAreCutDroppedOrDefaulted)
{
    using namespace BibleNoteColorNames;
    // Text that is not JSON and valid JSON that is not an object both read as no names.
    EXPECT_TRUE(decode(QStringLiteral("not json")).empty());
    EXPECT_TRUE(decode(QStringLiteral("[\"gold\"]")).empty());
    // Only gold survives: its 27 characters are cut to 20, ending in "pa". The names for "none"
    // and "purple" are dropped, and so is rose's, which is only spaces.
    const BibleNoteColorNameMap read = decode(QStringLiteral(
        R"({"gold":"Promessas de Deus para mim!","none":"x","purple":"y","rose":"   "})"));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(BibleHighlightColor::gold), QStringLiteral("Promessas de Deus pa"));
    // The round trip is exact because the name was already cut to its limit when first read.
    EXPECT_EQ(decode(encode(read)), read);
    EXPECT_TRUE(encode({{BibleHighlightColor::blue, QStringLiteral("  ")}}).isEmpty());
    EXPECT_EQ(displayName(BibleHighlightColor::gold, read), QStringLiteral("Promessas de Deus pa"));
    EXPECT_EQ(displayName(BibleHighlightColor::green, read), QStringLiteral("Verde"));
    // None and the repeated green are left out, and gold comes before green although green was
    // given first: the result does not follow the input's order.
    EXPECT_EQ(distinctColors({BibleHighlightColor::green, BibleHighlightColor::none,
                              BibleHighlightColor::gold, BibleHighlightColor::green}),
              (QList<BibleHighlightColor>{BibleHighlightColor::gold, BibleHighlightColor::green}));
    // Each entry of the first list goes to cleared if the second list holds it, otherwise to
    // colored. Repeats are kept, so the verse given twice is cleared twice.
    const auto split =
        BibleNoteColorRemoval::partition({"JHN.3.16", "JHN.3.17", "JHN.3.16"}, {"JHN.3.16"});
    EXPECT_EQ(split.colored, QStringList{"JHN.3.17"});
    EXPECT_EQ(split.cleared, (QStringList{"JHN.3.16", "JHN.3.16"}));
}

TEST(BiblePresentationRulesTest, TheEnabledTranslationsNeverBecomeEmpty)
{
    using namespace BibleTranslationPreferences;
    const QStringList available{"porbr2018", "engwebp"};
    // "gone" is not available and is dropped, and the repeated id counts once.
    EXPECT_EQ(enabledIDs(QStringLiteral("gone,engwebp,engwebp"), available),
              QStringList{"engwebp"});
    // With no usable id left, one translation is enabled, here and in the next case the first
    // available. The result is empty only when nothing is available, as checked after that.
    EXPECT_EQ(enabledIDs(QStringLiteral("gone"), available), QStringList{"porbr2018"});
    EXPECT_EQ(enabledIDs(QStringLiteral("gone"), {"porbrbsl", "engwebp"}), QStringList{"porbrbsl"});
    EXPECT_TRUE(enabledIDs(QString(), {}).isEmpty());
    // Switching off the only enabled translation changes nothing.
    EXPECT_EQ(toggled(QStringLiteral("engwebp"), QStringLiteral("engwebp"), available),
              QStringLiteral("engwebp"));
    EXPECT_EQ(toggled(QStringLiteral("porbr2018"), QStringLiteral("engwebp"), available),
              QStringLiteral("porbr2018,engwebp"));
    // An id that is not available adds nothing, but the setting is still rewritten in the order of
    // the available list.
    EXPECT_EQ(toggled(QStringLiteral("latin"), QStringLiteral("engwebp,porbr2018"), available),
              QStringLiteral("porbr2018,engwebp"));
    // Unlike enabledIDs(), which falls back to one translation, migration of a setting with no
    // usable id enables all the available ones.
    EXPECT_EQ(migratedRaw(QStringLiteral("gone"), available), QStringLiteral("porbr2018,engwebp"));
    // The trailing comma leaves an empty entry, which is dropped and does not count as a bad
    // setting.
    EXPECT_EQ(migratedRaw(QStringLiteral("engwebp,"), available), QStringLiteral("engwebp"));
}

} // namespace

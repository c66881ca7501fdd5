/*
 * Pins how a set of chosen verses is turned into material for study. The selection is sorted and
 * cut into ranges, the ranges then give the order in which values attached to verses are read, and
 * original words are grouped by language and prepared for speech. The last test holds web research
 * to no hosts and no queries. The helpers at and word build the inputs, and the expected results
 * are mostly compared through their ids.
 */
#include "BibleKit/Study/BibleSelectionStudy.h"
#include "BibleKit/Study/BibleOriginalSpeechText.h"
#include "BibleKit/Study/BibleWebResearchPolicy.h"

#include "BibleTestValues.h"

#include <gtest/gtest.h>

namespace BibleKit {
namespace {

// Reduces each range to its id, which spells out every verse in it, so comparing these strings
// checks the cuts, the order and the members at once.
QStringList rangeIDs(const QList<BibleReference>& selection)
{
    QStringList ids;
    for (const BibleSelectionRange& range : BibleSelectionStudy::ranges(selection))
        ids << range.id();
    return ids;
}

TEST(BibleSelectionStudyTest, ASelectionBecomesRunsOfConsecutiveVersesInCanonOrder)
{
    const QString gen = QStringLiteral("GEN");
    // Duplicates vanish: verses 3, 1, 2, 1 give the one run 1 to 3. A gap cuts a run, and so does
    // a chapter's end, as with 1:31 and 2:1. A subverse stands alone and sorts after its plain
    // verse, so 1:1a also parts 1:1 from 1:2. The unknown book XYZ comes after REV instead of
    // being dropped.
    const struct {
        QList<BibleReference> selection;
        QStringList ranges;
    } cases[] = {
        {{at(gen, 1, 3), at(gen, 1, 1), at(gen, 1, 2), at(gen, 1, 1)},
         {QStringLiteral("GEN.1.1...GEN.1.2...GEN.1.3")}},
        {{at(gen, 1, 1), at(gen, 1, 3)}, {QStringLiteral("GEN.1.1"), QStringLiteral("GEN.1.3")}},
        {{at(gen, 1, 31), at(gen, 2, 1)}, {QStringLiteral("GEN.1.31"), QStringLiteral("GEN.2.1")}},
        {{at(gen, 1, 1, QStringLiteral("a")), at(gen, 1, 1), at(gen, 1, 2)},
         {QStringLiteral("GEN.1.1"), QStringLiteral("GEN.1.1.a"), QStringLiteral("GEN.1.2")}},
        {{at(QStringLiteral("JHN"), 3, 16), at(QStringLiteral("EXO"), 20, 3),
          at(QStringLiteral("JHN"), 3, 17)},
         {QStringLiteral("EXO.20.3"), QStringLiteral("JHN.3.16...JHN.3.17")}},
        // An alias ranks as its book, but the book id text still parts the runs.
        {{at(QStringLiteral("GN"), 1, 2), at(gen, 1, 1), at(QStringLiteral("EXO"), 1, 1)},
         {QStringLiteral("GEN.1.1"), QStringLiteral("GN.1.2"), QStringLiteral("EXO.1.1")}},
        {{at(QStringLiteral("XYZ"), 1, 1), at(QStringLiteral("REV"), 22, 21)},
         {QStringLiteral("REV.22.21"), QStringLiteral("XYZ.1.1")}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rangeIDs(c.selection).join(u' ').toStdString());
        EXPECT_EQ(rangeIDs(c.selection), c.ranges);
    }
    // The range is copied out because the list it comes from is a temporary that ends with this
    // statement. The verses are given backwards, so first and last must be the sorted ends.
    const BibleSelectionRange range =
        BibleSelectionStudy::ranges({at(gen, 1, 2), at(gen, 1, 1)}).first();
    EXPECT_EQ(range.first(), at(gen, 1, 1));
    EXPECT_EQ(range.last(), at(gen, 1, 2));
}

TEST(BibleSelectionStudyTest, ValuesComeInTheRangesOrder)
{
    const QString gen = QStringLiteral("GEN");
    // Verse 1:2 is selected below but has no entry here; it adds nothing and does not stop the
    // read. A QHash has no dependable order of its own, so the order of the results can come only
    // from the ranges.
    const QHash<BibleReference, QList<QString>> words{
        {at(gen, 1, 1), {QStringLiteral("a1"), QStringLiteral("a2")}},
        {at(gen, 1, 3), {QStringLiteral("c1")}},
        {at(gen, 2, 1), {QStringLiteral("d1")}},
    };
    // Four verses make two ranges, 1:1 to 1:3 and 2:1. The first alone yields a1, a2, c1; both
    // together add d1.
    const QList<BibleSelectionRange> ranges =
        BibleSelectionStudy::ranges({at(gen, 2, 1), at(gen, 1, 3), at(gen, 1, 2), at(gen, 1, 1)});
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(BibleSelectionStudy::orderedValues(ranges.first(), words),
              (QList<QString>{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("c1")}));
    EXPECT_EQ(BibleSelectionStudy::orderedValues(ranges, words),
              (QList<QString>{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("c1"),
                              QStringLiteral("d1")}));
}

// Sets only the three fields these tests read; the rest of the token keeps its default values.
OriginalToken word(const QString& id, const QString& surface, const QString& language)
{
    OriginalToken token;
    token.id = id;
    token.surface = surface;
    token.languageCode = language;
    return token;
}

TEST(BibleSelectionStudyTest, WordsGroupByRunsOfOneLanguage)
{
    const QList<OriginalToken> tokens{word(QStringLiteral("h1"), {}, QStringLiteral("hbo")),
                                      word(QStringLiteral("h2"), {}, QStringLiteral("hbo")),
                                      word(QStringLiteral("g1"), {}, QStringLiteral("grc")),
                                      word(QStringLiteral("h3"), {}, QStringLiteral("hbo"))};
    // Groups are runs, not totals per language: the Hebrew h3 after the Greek word opens a third
    // group instead of joining the first. The first token's id is part of the group's id, which
    // keeps the two Hebrew groups apart as hbo:h1 and hbo:h3.
    const QList<BibleOriginalLanguageGroup> groups = BibleSelectionStudy::languageGroups(tokens);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).tokens.size(), 2);
    EXPECT_EQ(groups.at(0).id(), QStringLiteral("hbo:h1"));
    EXPECT_EQ(groups.at(1).id(), QStringLiteral("grc:g1"));
    EXPECT_EQ(groups.at(2).id(), QStringLiteral("hbo:h3"));
    // A group without tokens has no first id to borrow, so it uses the word "empty" in its place.
    EXPECT_EQ((BibleOriginalLanguageGroup{QStringLiteral("grc"), {}}).id(),
              QStringLiteral("grc:empty"));
    EXPECT_TRUE(BibleSelectionStudy::languageGroups({}).isEmpty());
}

TEST(BibleSelectionStudyTest, SpeechTextDropsTheHebrewMorphemeMarks)
{
    // The slashes part the morphemes and are removed only for Hebrew, whose code matches in either
    // letter case. The same string marked as Greek comes back unchanged.
    const QString marked = QStringLiteral("וְ/הָ/אָרֶץ");
    EXPECT_EQ(BibleOriginalSpeechText::preparedSurface(marked, QStringLiteral("hbo")),
              QStringLiteral("וְהָאָרֶץ"));
    EXPECT_EQ(BibleOriginalSpeechText::preparedSurface(marked, QStringLiteral("HBO")),
              QStringLiteral("וְהָאָרֶץ"));
    EXPECT_EQ(BibleOriginalSpeechText::preparedSurface(marked, QStringLiteral("grc")), marked);
    // The second word is empty once its slash is gone and the third is empty from the start. Both
    // are left out before joining, so a single space stands between the first and the fourth.
    EXPECT_EQ(BibleOriginalSpeechText::preparedText(
                  {word(QStringLiteral("1"), QStringLiteral("בְּ/רֵאשִׁית"), QStringLiteral("hbo")),
                   word(QStringLiteral("2"), QStringLiteral("/"), QStringLiteral("hbo")),
                   word(QStringLiteral("3"), QString(), QStringLiteral("grc")),
                   word(QStringLiteral("4"), QStringLiteral("בָּרָא"), QStringLiteral("hbo"))}),
              QStringLiteral("בְּרֵאשִׁית בָּרָא"));
}

TEST(BibleSelectionStudyTest, WebResearchStaysOff)
{
    EXPECT_FALSE(BibleWebResearchPolicy::isEnabled);
    EXPECT_TRUE(BibleWebResearchPolicy::allowedHosts().isEmpty());
    // Even a full request, with a verse, a lemma and a word, yields no query, so an empty answer
    // does not depend on missing input.
    EXPECT_TRUE(BibleWebResearchPolicy::exactQueries(at(QStringLiteral("JHN"), 3, 16),
                                                     {QStringLiteral("ἀγαπάω")},
                                                     QStringLiteral("amor"))
                    .isEmpty());
    EXPECT_TRUE(BibleWebResearchPolicy::exactQueries({}, {}, {}).isEmpty());
}

} // namespace
} // namespace BibleKit

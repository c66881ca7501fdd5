// The study views' rules for academic entries and the interlinear line of a MACULA record.
#include "Bible/Presentation/BibleAcademicPresentation.h"
#include "Bible/Presentation/BibleInterlinearGlossParser.h"

#include <gtest/gtest.h>

namespace {

// The language defaults to Portuguese, so the tests name it just where English or a mix matters.
BibleKit::BibleAcademicEntry academicEntry(const char* id, const char* kind, const char* title,
                                           const char* content, const char* language = "pt")
{
    BibleKit::BibleAcademicEntry entry;
    entry.id = QString::fromUtf8(id);
    entry.kind = QString::fromUtf8(kind);
    entry.title = QString::fromUtf8(title);
    entry.content = QString::fromUtf8(content);
    entry.languageCode = QString::fromUtf8(language);
    return entry;
}

// Fills the id and the surface alone; the glosses are looked up by surface and returned by id.
BibleKit::OriginalToken interlinearToken(const char* id, const QString& surface)
{
    BibleKit::OriginalToken token;
    token.id = QString::fromUtf8(id);
    token.surface = surface;
    return token;
}

TEST(BibleAcademicPresentationTest, PassageGroupsLeaveOutWordLevelKindsAndDuplicates)
{
    using namespace BibleAcademicPresentation;
    // Entries 2 and 3 differ in id and in "en" against "en-US", and count as one. Entry 4 has
    // another title and stays. The syntax and lexicon entries describe words, not the passage, and
    // are left out.
    const QList<BibleAcademicGroup> groups = passageGroups({
        academicEntry("1", "zeta-note", "a", "x", "en"),
        academicEntry("2", "unfoldingword-translation-note", "t", "c", "en"),
        academicEntry("3", "unfoldingword-translation-note", "t", "c", "en-US"),
        academicEntry("4", "unfoldingword-translation-note", "t2", "c", "pt"),
        academicEntry("5", "macula-syntax", "s", "m"),
        academicEntry("6", "alpha-note", "a", "x", "en"),
        academicEntry("7", "ubs-lexicon", "u", "l"),
    });
    QStringList kinds;
    for (const BibleAcademicGroup& group : groups)
        kinds << group.kind + u' ' + group.title;
    // Translation notes lead, and the two unknown kinds follow by name: alpha before zeta,
    // although zeta came first in the input. They share a title but remain separate groups.
    EXPECT_EQ(kinds, (QStringList{"unfoldingword-translation-note Notas de tradução",
                                  "alpha-note Outras notas", "zeta-note Outras notas"}));
    EXPECT_EQ(groups.first().entries.size(), 2);
    // One Portuguese entry among the notes is enough for the group not to count as English.
    EXPECT_FALSE(groups.first().isEnglish);
    EXPECT_TRUE(groups.at(1).isEnglish);
    EXPECT_EQ(groups.first().level, BibleStudyContentLevel::interpretation);
    EXPECT_EQ(groups.at(1).level, BibleStudyContentLevel::analysis);
    // With nothing but word-level entries there is no group at all, not a group without entries.
    EXPECT_TRUE(passageGroups({academicEntry("5", "macula-syntax", "s", "m")}).isEmpty());
    // The entry is chosen by its kind and not by its position: the syntax entry comes second here.
    EXPECT_EQ(maculaEntry({academicEntry("7", "ubs-lexicon", "u", "l"),
                           academicEntry("5", "macula-syntax", "s", "m")})
                  ->id,
              QStringLiteral("5"));
    EXPECT_EQ(groupTitle(QStringLiteral("stepbible-tbesh")), QStringLiteral("Dicionário"));
}

TEST(BibleAcademicPresentationTest, ReadableContentDropsTheDeclaredResourceAndTheObservedPassage)
{
    using BibleAcademicPresentation::readableContent;
    // The label goes together with the one word after it, here tw-love, and the spaces around the
    // rest are trimmed.
    EXPECT_EQ(readableContent(
                  academicEntry("1", "k", "t", "Recurso de apoio declarado:  tw-love  Deus ama. ")),
              QStringLiteral("Deus ama."));
    // Nothing follows the declared resource, so nothing remains to be shown.
    EXPECT_EQ(readableContent(academicEntry("1", "k", "t", "Recurso de apoio declarado: tw-love")),
              QString());
    // The observed passage ends at its full stop, and what comes after it is kept.
    EXPECT_EQ(
        readableContent(academicEntry("1", "k", "t", "Trecho observado: amou. O sentido é pleno.")),
        QStringLiteral("O sentido é pleno."));
    // Here the passage is the whole content. Unlike a lone resource label it is kept, trimmed of
    // its line break, so the entry does not become empty.
    EXPECT_EQ(readableContent(academicEntry("1", "k", "t", "Trecho observado: amou.\n")),
              QStringLiteral("Trecho observado: amou."));
}

TEST(BibleAcademicPresentationTest, TheInterlinearLineMatchesWordsAcrossSegments)
{
    using namespace BibleInterlinearGlossParser;
    // Bars separate the segments, and semicolons separate the word from its labelled fields. The
    // full stop standing alone is a segment too, which makes seven.
    const QString record = QStringLiteral(
        "ἐν; lema ἐν; glosa in | ἀρχῇ; lema ἀρχή; glosa beginning.time | ἦν; glosa - | "
        "ὁ; glosa the | λόγος; glosa (et) | . | x; glosa far");
    const QList<Segment> read = segments(record);
    ASSERT_EQ(read.size(), 7);
    EXPECT_EQ(read.at(1).lemma, QStringLiteral("ἀρχή"));
    EXPECT_EQ(read.at(1).gloss, QStringLiteral("beginning.time"));
    // A segment without a lemma field has no lemma, instead of an empty one.
    EXPECT_FALSE(read.at(2).lemma);
    // Case, accents and punctuation are dropped, so a word at the start of a sentence matches the
    // same word in the record.
    EXPECT_EQ(skeleton(QStringLiteral("Ἀρχῇ,")), QStringLiteral("αρχη"));

    // Token t4 covers two segments, ὁ and λόγος, so their glosses are joined: "the" and "(et)",
    // which is shown as "[object marker]".
    const QHash<QString, QString> glosses = contextualGlosses(
        {interlinearToken("t1", QStringLiteral("Ἐν")),
         interlinearToken("t2", QStringLiteral("ἀρχῇ")),
         interlinearToken("t3", QStringLiteral("ἦν")),
         interlinearToken("t4", QStringLiteral("ὁλόγος")),
         interlinearToken("t5", QStringLiteral(".")), interlinearToken("t6", QStringLiteral("zzz")),
         interlinearToken("t7", QStringLiteral("x"))},
        record);
    EXPECT_EQ(glosses.value("t1"), QStringLiteral("in"));
    // The dot inside a gloss is shown as a space.
    EXPECT_EQ(glosses.value("t2"), QStringLiteral("beginning time"));
    // A gloss of "-" is shown as a long dash rather than left out.
    EXPECT_EQ(glosses.value("t3"), QString(QChar(0x2014)));
    EXPECT_EQ(glosses.value("t4"), QStringLiteral("the [object marker]"));
    EXPECT_FALSE(glosses.contains("t5"));
    // A token that matches no segment gets no entry, and the search goes on: t7 after it still
    // finds "far".
    EXPECT_FALSE(glosses.contains("t6"));
    EXPECT_EQ(glosses.value("t7"), QStringLiteral("far"));
}

} // namespace

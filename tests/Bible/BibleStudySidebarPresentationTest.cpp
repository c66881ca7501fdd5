// The study sidebar's texts and sizes as tables: the selection's counts (zero takes the
// plural), the label of a run of verses, the language captions, the cards' width, the
// pronunciation hint and the related passages' vote texts.
#include "Bible/Presentation/BibleStudySidebarPresentation.h"

#include <BibleKit/Study/BibleSelectionStudy.h>

#include <gtest/gtest.h>

namespace {

using namespace BibleStudySidebarPresentation;
using BibleKit::BibleReference;

TEST(BibleStudySidebarPresentationTest, CountsAndRunLabels)
{
    // Verses and words choose singular or plural separately, so "3 versículos" can stand beside a
    // count of one or none.
    EXPECT_EQ(selectionCountLabel(1, 1), QStringLiteral("1 versículo · 1 palavra original"));
    EXPECT_EQ(selectionCountLabel(3, 0), QStringLiteral("3 versículos · 0 palavras originais"));
    EXPECT_EQ(wordCountLabel(1), QStringLiteral("1 palavra"));
    EXPECT_EQ(wordCountLabel(0), QStringLiteral("0 palavras"));

    BibleKit::BibleBook john;
    // John is the only book in the list, which makes Romans the unknown one further down.
    john.id = QStringLiteral("JHN");
    john.shortName = QStringLiteral("Jo");
    const QList<BibleKit::BibleBook> books{john};
    // The verses arrive as 18, 16, 17, 20. They have to be sorted before they can be joined: 16 to
    // 18 become one run, and 20 stands alone because 19 is missing. The verse in Romans makes the
    // third run and keeps its suffix "a".
    const auto ranges = BibleKit::BibleSelectionStudy::ranges(
        {BibleReference(QStringLiteral("JHN"), 3, 18), BibleReference(QStringLiteral("JHN"), 3, 16),
         BibleReference(QStringLiteral("JHN"), 3, 17), BibleReference(QStringLiteral("JHN"), 3, 20),
         BibleReference(QStringLiteral("ROM"), 5, 8, QStringLiteral("a"))});
    ASSERT_EQ(ranges.size(), 3);
    EXPECT_EQ(rangeLabel(books, ranges[0]), QStringLiteral("Jo 3:16–18"));
    EXPECT_EQ(rangeLabel(books, ranges[1]), QStringLiteral("Jo 3:20"));
    EXPECT_EQ(rangeLabel(books, ranges[2]), QStringLiteral("ROM 5:8a"))
        << "an unknown book: its id";
}

TEST(BibleStudySidebarPresentationTest, LanguagesCardsAndHints)
{
    EXPECT_EQ(originalLanguageLabel(QStringLiteral("hbo")), QStringLiteral("Hebraico bíblico"));
    EXPECT_EQ(originalLanguageLabel(QStringLiteral("grc")), QStringLiteral("Grego koiné"));
    EXPECT_EQ(originalLanguageLabel(QStringLiteral("arc")), QStringLiteral("arc"));
    EXPECT_EQ(rowCaptions(QStringLiteral("hbo")).first(), QStringLiteral("Original hebraico"));
    // A code other than "hbo" takes the Greek captions, even though originalLanguageLabel returns
    // that code as it is.
    EXPECT_EQ(rowCaptions(QStringLiteral("arc")).at(1), QStringLiteral("Lema grego"));

    // The pairs fit the sidebar's width less 158, held between 1 and 218: 320 gives 162 and 376
    // gives 218, while 420 would give 262 and is capped, and 100 would fall below zero and is
    // raised to 1.
    const QList<std::pair<double, double>> widths{{320, 162}, {376, 218}, {420, 218}, {100, 1}};
    for (const auto& [sidebar, card] : widths)
        EXPECT_DOUBLE_EQ(cardWidth(sidebar), card) << sidebar;

    // The first argument is decisive: without a pronunciation, an installed voice makes no
    // difference to the hint.
    EXPECT_EQ(speechHint(false, true), QStringLiteral("Não há pronúncia disponível"));
    EXPECT_EQ(speechHint(true, false), QStringLiteral("Instale uma voz compatível para ouvir"));
    EXPECT_EQ(speechHint(true, true), QStringLiteral("Reproduz a pronúncia aproximada"));
}

TEST(BibleStudySidebarPresentationTest, VoteTexts)
{
    struct Case {
        qint64 votes;
        const char* tooltip;
        const char* label;
    };
    // Exactly 1 is singular; -2 keeps its sign and takes the plural.
    for (const Case& c : QList<Case>{{0, "0 votos", "Abrir ROM 5:8, 0 votos"},
                                     {1, "1 voto", "Abrir ROM 5:8, 1 voto"},
                                     {-2, "-2 votos", "Abrir ROM 5:8, -2 votos"},
                                     {950, "950 votos", "Abrir ROM 5:8, 950 votos"}}) {
        EXPECT_EQ(votesTooltip(c.votes), QString::fromUtf8(c.tooltip));
        EXPECT_EQ(crossReferenceAccessibilityLabel(QStringLiteral("ROM 5:8"), c.votes),
                  QString::fromUtf8(c.label));
    }
}

} // namespace

// Text order as screens compare names and keys: by scalar value of the composed forms, case
// first-class, a prefix first, and characters beyond U+FFFF after the private-use area.
#include "Model/Common/TextOrder.h"

#include <gtest/gtest.h>

TEST(TextOrderTest, ComparesComposedTextsByScalarValue)
{
    struct Case {
        QString smaller;
        QString larger;
    };
    // Plain UTF-16 comparison would get the fourth pair backwards: U+1F600 starts with the unit
    // 0xD83D, which is below 0xFF21, although its scalar value is higher. "Zed" precedes "Éclair"
    // because Z is U+005A and É is U+00C9, with no regard to language rules.
    const Case cases[] = {
        {QStringLiteral("Alpha"), QStringLiteral("alpha")},
        {QStringLiteral("app"), QStringLiteral("apple")},
        {QStringLiteral("Zed"), QStringLiteral("Éclair")},
        {QString(QChar(0xFF21)), QString::fromUcs4(U"\U0001F600")},
        {QStringLiteral("a"), QStringLiteral("b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smaller.toStdString() + " < " + c.larger.toStdString());
        EXPECT_TRUE(TextOrder::less(c.smaller, c.larger));
        // Checking the reverse too rules out an order that calls both texts smaller.
        EXPECT_FALSE(TextOrder::less(c.larger, c.smaller));
    }
    const QString composed = QStringLiteral("caf\u00E9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    EXPECT_EQ(TextOrder::compare(composed, decomposed), 0) << "canonically equal";
}

TEST(TextOrderTest, RanksTextsAsTheyCompare)
{
    const QList<QString> texts{QStringLiteral("b"),
                               QStringLiteral("caf\u00E9"),
                               QStringLiteral("Alpha"),
                               QStringLiteral("cafe\u0301"),
                               QString::fromUcs4(U"\U0001F600"),
                               QString(QChar(0xFF21)),
                               QStringLiteral("app"),
                               QStringLiteral("b"),
                               QString(),
                               QStringLiteral("apple")};
    // Ranks are dense and returned in input order: equal texts share a rank and the next distinct
    // text gets the next number. Here the empty text is 0, Alpha 1, app 2, apple 3, b 4, both
    // spellings of café 5, U+FF21 6 and U+1F600 7.
    const QList<int> ranks = TextOrder::ranks(texts);
    // Must hold before the loops, which index ranks by positions in texts.
    ASSERT_EQ(ranks.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = 0; j < texts.size(); ++j) {
            SCOPED_TRACE(texts[i].toStdString() + " against " + texts[j].toStdString());
            const int byText = TextOrder::compare(texts[i], texts[j]);
            EXPECT_EQ(ranks[i] < ranks[j], byText < 0);
            EXPECT_EQ(ranks[i] == ranks[j], byText == 0);
        }
    }
    EXPECT_EQ(*std::min_element(ranks.begin(), ranks.end()), 0);
    EXPECT_EQ(*std::max_element(ranks.begin(), ranks.end()), 7)
        << "ten texts, two pairs of them equal";
}

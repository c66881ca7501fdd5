#include "Assistant/IcuRegex.h"

#include <gtest/gtest.h>

using Assistant::IcuRegex;

TEST(IcuRegex, APatternThatBacktracksWithoutEndGivesUpAsNoMatch)
{
    // Nested repetition before a failing end tries every split of the a's: 2^40 of them.
    const IcuRegex nested(QStringLiteral("^(a+)+$"));
    ASSERT_TRUE(nested.isValid());
    const QString text = QString(40, QLatin1Char('a')) + QLatin1Char('!');
    EXPECT_FALSE(nested.containsMatch(text));
    EXPECT_TRUE(nested.allMatches(text).isEmpty());

    // The limit leaves ordinary matching alone, on the same matcher afterwards too.
    EXPECT_TRUE(nested.containsMatch(QString(40, QLatin1Char('a'))));
    EXPECT_EQ(nested.allMatches(QStringLiteral("aaa")),
              (QList<QStringList>{{QStringLiteral("aaa"), QStringLiteral("aaa")}}));
}

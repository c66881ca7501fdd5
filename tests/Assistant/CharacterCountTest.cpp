/*
 * Checks that text is measured and cut in characters as a reader sees them, not in the UTF-16 code
 * units that QString::size() counts.
 */
#include "Assistant/CharacterCount.h"

#include <gtest/gtest.h>

using namespace Assistant;

TEST(CharacterCount, CountsWhatTheUserSeesAsOneCharacter)
{
    // In code units the accented word has 4, the flag 4, the family 8 and the line break case 4,
    // against the counts of 3, 1, 1 and 3 expected here.
    const struct {
        const char* name;
        QString text;
        qsizetype count;
    } cases[] = {
        {"empty", QString(), 0},
        {"plain", QStringLiteral("pão"), 3},
        {"combining accent", QStringLiteral("pa\u0303o"), 3},
        {"flag", QStringLiteral("\U0001F1E7\U0001F1F7"), 1},
        {"family emoji", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), 1},
        {"line break pair", QStringLiteral("a\r\nb"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(characterCount(c.text), c.count);
    }
}

TEST(CharacterCount, LeadingCharactersNeverSplitOne)
{
    // A limit above the length returns the text as it is. In the flags case a limit of 1 keeps two
    // regional indicators, which is 4 code units, because the pair forms one flag.
    const struct {
        const char* name;
        QString text;
        qsizetype limit;
        QString expected;
    } cases[] = {
        {"shorter", QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {"plain cut", QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        {"combining accent kept whole", QStringLiteral("pa\u0303o!"), 2,
         QStringLiteral("pa\u0303")},
        {"flags", QStringLiteral("\U0001F1E7\U0001F1F7\U0001F1F5\U0001F1F9x"), 1,
         QStringLiteral("\U0001F1E7\U0001F1F7")},
        {"zero", QStringLiteral("abc"), 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leadingCharacters(c.text, c.limit), c.expected);
    }
}

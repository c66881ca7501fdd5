#include "Platform/Core/AppLocale.h"

#include <gtest/gtest.h>

// Whatever the session's LANG (the suites start as the app does, with the locale installed),
// numbers read and names sort as in Brazilian Portuguese.
TEST(AppLocaleTest, NumbersAndOrderArePortugueseWhateverTheSession)
{
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_LT(QCollator().compare(QStringLiteral("área"), QStringLiteral("Zeta")), 0);
    const QCollator collator = Platform::AppLocale::collator();
    EXPECT_LT(collator.compare(QStringLiteral("Ação"), QStringLiteral("acordo")), 0);
    EXPECT_EQ(collator.compare(QStringLiteral("Casa"), QStringLiteral("casa")), 0);
}

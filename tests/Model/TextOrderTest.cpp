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
        EXPECT_FALSE(TextOrder::less(c.larger, c.smaller));
    }
    const QString composed = QStringLiteral("caf\u00E9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    EXPECT_EQ(TextOrder::compare(composed, decomposed), 0) << "canonically equal";
}

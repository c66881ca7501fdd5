/*
 * Compares pairs of byte arrays in both orders, so that neither a shorter first nor a shorter
 * second argument passes as equal.
 */
#include "Platform/Core/ConstantTimeEquals.h"

#include <gtest/gtest.h>

TEST(ConstantTimeEquals, EqualOnlyForTheSameBytesOfTheSameLength)
{
    // The explicit length 4 keeps the final NUL, which the plain text constructor would drop.
    const struct {
        QByteArray a;
        QByteArray b;
        bool equal;
    } cases[] = {
        {"", "", true},
        {"", "a", false},
        {"abc", "abc", true},
        {"abc", "abd", false},
        {"abc", "abcd", false},
        {QByteArray("abc\0", 4), "abc", false},
        {"ção", "ção", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.toStdString() + " / " + c.b.toStdString());
        EXPECT_EQ(Platform::constantTimeEquals(c.a, c.b), c.equal);
        EXPECT_EQ(Platform::constantTimeEquals(c.b, c.a), c.equal);
    }
}

/*
 * Pins the escaping rule for form bodies, first on single texts and then on a whole list of
 * fields, where names and values go through the same rule and are joined with equals signs and
 * ampersands.
 */
#include "Platform/Http/FormBody.h"

#include <gtest/gtest.h>

namespace {

// RFC 3986 leaves underscore, hyphen, full stop and tilde unreserved, yet they are escaped here,
// so a general URL encoder would not give these results.
TEST(FormBodyTest, OnlyLettersMarksAndDigitsStayLiteral)
{
    const struct {
        QString text;
        QByteArray encoded;
    } cases[] = {
        {QStringLiteral("abcXYZ019"), "abcXYZ019"},
        {QStringLiteral("a_b-c.d~e f"), "a%5Fb%2Dc%2Ed%7Ee%20f"},
        {QStringLiteral("http://127.0.0.1:53682/cb?x=1&y"),
         "http%3A%2F%2F127%2E0%2E0%2E1%3A53682%2Fcb%3Fx%3D1%26y"},
        {QStringLiteral("ação"), "ação"},       // letters of any script stay
        {QStringLiteral("e\u0301"), "e\u0301"}, // a combining mark stays
        {QStringLiteral("٣²"), "٣²"},           // digits and other numbers stay
        {QStringLiteral("+=/%"), "%2B%3D%2F%25"},
        {QStringLiteral("€ 😀"), "%E2%82%AC%20%F0%9F%98%80"}, // symbols: every UTF-8 byte
        {QString(), ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(Platform::FormBody::percentEncoded(row.text), row.encoded);
    }
}

TEST(FormBodyTest, JoinsFieldsInTheirOrder)
{
    // The name grant_type becomes grant%5Ftype, and an empty value keeps its equals sign.
    EXPECT_EQ(Platform::FormBody::encode(
                  {{"grant_type", "refresh_token"}, {"refresh_token", "1//x"}, {"empty", ""}}),
              "grant%5Ftype=refresh%5Ftoken&refresh%5Ftoken=1%2F%2Fx&empty=");
    EXPECT_EQ(Platform::FormBody::encode({}), "");
}

} // namespace

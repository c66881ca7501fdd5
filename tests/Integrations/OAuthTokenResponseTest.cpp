// The numbers of a token answer and of a stored token: a lifetime outside any sense is brought
// to its edge, and a number that is no lifetime or no date is refused.
#include "Integrations/OAuth/OAuthTokenResponse.h"
#include "Integrations/Google/GoogleToken.h"

#include <gtest/gtest.h>

namespace {

// A whole number is brought into 0 to 86400, one day, so -5 becomes 0 and 1e19, too large for
// qint64, becomes 86400. A fraction or a quoted number makes the whole answer undecodable.
TEST(OAuthTokenResponseTest, AnAbsurdLifetimeIsClampedAndANonWholeOneRefused)
{
    const struct {
        // Raw JSON text, pasted into the body below, so that 1e300 and the quoted "3600" reach the
        // decoder exactly as written.
        const char* expiresIn;
        std::optional<qint64> decoded;
    } cases[] = {
        {"3599", 3599},
        {"86400", 86400},
        {"1e300", 86400},
        {"9223372036854775807", 86400},
        {"1e19", 86400},
        {"-1e300", 0},
        {"-5", 0},
        {"3599.5", std::nullopt},
        {"\"3600\"", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expiresIn);
        const auto decoded = OAuthTokenResponse::decode(
            QByteArray(R"({"access_token":"ya29.a","expires_in":)") + row.expiresIn + "}");
        ASSERT_EQ(decoded.has_value(), row.decoded.has_value());
        if (decoded) {
            EXPECT_EQ(decoded->expiresIn, *row.decoded);
        }
    }
}

TEST(OAuthTokenResponseTest, AStoredExpiryOutsideTheCalendarIsNoDate)
{
    const struct {
        // Seconds from the start of 2001 in UTC, not from 1970: 0 reads as 2001-01-01 and
        // -978307200 as 1970-01-01. The 1e17 row is finite and fits a qint64 as seconds, but as
        // milliseconds, 1e20, it would not; the token is then refused as a whole.
        double expiresAt;
        std::optional<QDateTime> read;
    } cases[] = {
        {0, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC)},
        {-978307200.0, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
        {1e17, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expiresAt);
        const auto token = GoogleToken::fromJson(QJsonObject{{"accessToken", "ya29.a"},
                                                             {"refreshToken", "1//r"},
                                                             {"email", "ana@example.com"},
                                                             {"expiresAt", row.expiresAt}});
        ASSERT_EQ(token.has_value(), row.read.has_value());
        if (token) {
            EXPECT_EQ(token->expiresAt, *row.read);
        }
    }
}

} // namespace

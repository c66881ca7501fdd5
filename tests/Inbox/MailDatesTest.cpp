// Outlook's received times, as RFC 3339 writes them and Graph sends them.
#include "Inbox/MailDates.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

TEST(MailDatesTest, AnInternetDateTimeIsReadWithItsZoneAndFractionOfASecond)
{
    const QDateTime halfPastTwelve(QDate(2024, 3, 5), QTime(12, 30), QTimeZone::utc());
    struct Case {
        const char* text;
        std::optional<QDateTime> read;
    };
    const Case cases[] = {
        {"2024-03-05T12:30:00Z", halfPastTwelve},
        {"2024-03-05T09:30:00-03:00", halfPastTwelve},
        {"2024-03-05T21:30:00+09:00", halfPastTwelve},
        {"2024-03-05T12:30:00.123Z", halfPastTwelve.addMSecs(123)},
        {"2024-03-05T12:30:00.1234567Z", halfPastTwelve.addMSecs(123)},
        {"2024-03-05T12:30Z", halfPastTwelve},
        {"2024-03-05t12:30:00z", halfPastTwelve},
        // A time with no zone would be read as this computer's: refused, as is what is no time.
        {"2024-03-05T12:30:00", std::nullopt},
        {"2024-03-05", std::nullopt},
        {"2024-02-30T12:30:00Z", std::nullopt},
        {"2024-03-05T25:30:00Z", std::nullopt},
        {"5 Mar 2024 12:30:00 +0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QDateTime> read =
            MailDates::fromInternetDateTime(QString::fromLatin1(c.text));
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (read)
            EXPECT_EQ(read->toMSecsSinceEpoch(), c.read->toMSecsSinceEpoch());
    }
}

} // namespace

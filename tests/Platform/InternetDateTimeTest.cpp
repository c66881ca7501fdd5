/*
 * Reads date texts through one function and compares each with an instant in UTC, or with nothing
 * where the text must be refused.
 */
#include "Platform/Core/InternetDateTime.h"

#include <gtest/gtest.h>

namespace {

// An instant of January 2026, in UTC.
QDateTime january(int day, int hour, int minute, int second = 0, int millisecond = 0)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second, millisecond), Qt::UTC);
}

} // namespace

// The forms mail, calendar and task services write, read as one instant; what names no instant
// (no zone, a date alone) or is not this form is refused.
TEST(InternetDateTime, ReadsEveryFormTheServicesWriteAndRefusesTheRest)
{
    // An offset is taken off the written time: 07:20:30-03:00 is 10:20:30 UTC. Digits beyond the
    // millisecond are cut, so .1234567 gives 123, and 24:00:00 is midnight of the next day. Spaces
    // at either end and half-written offsets are refused.
    const struct {
        const char* text;
        std::optional<QDateTime> instant;
    } cases[] = {
        {"2026-01-05T10:20:30Z", january(5, 10, 20, 30)},
        {"2026-01-05T10:20:30.123Z", january(5, 10, 20, 30, 123)},
        {"2026-01-05T10:20:30.1234567Z", january(5, 10, 20, 30, 123)},
        {"2026-01-05T07:20:30-03:00", january(5, 10, 20, 30)},
        {"2026-01-05T10:20:30.000+0000", january(5, 10, 20, 30)},
        {"2026-01-05T12:20:30+0200", january(5, 10, 20, 30)},
        {"2026-01-05T10:20Z", january(5, 10, 20)},
        {"2026-01-05t10:20:30z", january(5, 10, 20, 30)},
        {"2026-01-05T24:00:00Z", january(6, 0, 0)},
        {"2026-01-05T10:20:30", std::nullopt},
        {"2026-01-05", std::nullopt},
        {"2026-01-05 10:20:30Z", std::nullopt},
        {" 2026-01-05T10:20:30Z", std::nullopt},
        {"2026-01-05T10:20:30Z ", std::nullopt},
        {"2026-13-05T10:20:30Z", std::nullopt},
        {"2026-01-05T25:00:00Z", std::nullopt},
        {"2026-01-05T10:20:30+00", std::nullopt},
        {"2026-01-05T10:20:30+0:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QDateTime> read =
            Platform::InternetDateTime::read(QString::fromLatin1(c.text));
        // Must hold before either optional is dereferenced.
        ASSERT_EQ(read.has_value(), c.instant.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.instant);
            // QDateTime compares instants, so the equality above would also accept a result left
            // in another offset.
            EXPECT_EQ(read->timeSpec(), Qt::UTC);
        }
    }
}

/*
 * Pins down four conversions from double: one takes whole numbers only, one drops the fraction
 * first, and two bring out-of-range durations to the nearest edge. Each test is a table walked by
 * one loop, and an empty optional in a row means the conversion must fail. The extreme values at
 * the top are shared by the tables.
 */
#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace Platform::CheckedNumber;
using std::chrono::seconds;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr qint64 lowest = std::numeric_limits<qint64>::min();
constexpr qint64 highest = std::numeric_limits<qint64>::max();

TEST(CheckedNumberTest, AWholeNumberConvertsOnlyWithinItsRange)
{
    // 2^63 is the first double above the qint64 range and 0x1.fffffffffffffp62, which is 2^63 -
    // 1024, the last one inside it. The highest qint64 has no double of its own and rounds up to
    // 2^63, so a plain "value > double(maximum)" check would let 2^63 through.
    const struct {
        double value;
        qint64 minimum, maximum;
        std::optional<qint64> converted;
        // Part of the message, enough to tell the refusals apart: not a number, not whole, out of
        // range.
        const char* refusal;
    } cases[] = {
        {42, 0, 100, 42, ""},
        {-0.0, 0, 100, 0, ""},
        {-0x1.0p63, lowest, highest, lowest, ""},
        {0x1.fffffffffffffp62, lowest, highest, qint64(0x1.fffffffffffffp62), ""},
        {0x1.0p63, lowest, highest, {}, "o número 9.2233720368547758e+18 está fora do intervalo"},
        {1e300, lowest, highest, {}, "o número 1.0000000000000001e+300 está fora do intervalo"},
        {-1e300, lowest, highest, {}, "fora do intervalo"},
        {infinity, lowest, highest, {}, "o número inf está fora do intervalo"},
        {-infinity, lowest, highest, {}, "fora do intervalo"},
        {nan, lowest, highest, {}, "o valor não é um número"},
        {2.5, lowest, highest, {}, "o número 2.5 não é inteiro"},
        {-1, 0, 100, {}, "o número -1 está fora do intervalo de 0 a 100"},
        {101, 0, 100, {}, "o número 101 está fora do intervalo de 0 a 100"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        const auto result = integer(row.value, row.minimum, row.maximum);
        // Ends the test on a mismatch, because value() and error() below rely on this outcome.
        ASSERT_EQ(result.ok(), row.converted.has_value());
        if (row.converted) {
            EXPECT_EQ(result.value(), *row.converted);
        } else {
            EXPECT_TRUE(result.error().contains(QString::fromUtf8(row.refusal)))
                << result.error().toStdString();
        }
    }
}

TEST(CheckedNumberTest, ATruncatedNumberKeepsItsWholePartAndRefusesTheRest)
{
    // The bounds, -1000 to 1000, apply to what is left after the cut towards zero: 1000.5 becomes
    // 1000 and passes, 1001.5 becomes 1001 and is refused.
    const struct {
        double value;
        std::optional<qint64> converted;
    } cases[] = {
        {2.9, 2},      {-2.9, -2}, {1000.5, 1000}, {1001.5, {}},
        {-1001.5, {}}, {1e19, {}}, {infinity, {}}, {nan, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        const auto result = truncated(row.value, -1000, 1000);
        ASSERT_EQ(result.ok(), row.converted.has_value());
        if (row.converted) {
            EXPECT_EQ(result.value(), *row.converted);
        } else {
            EXPECT_FALSE(result.error().isEmpty());
        }
    }
}

TEST(CheckedNumberTest, SecondsOutsideTheirRangeAreBroughtToItsEdge)
{
    // An infinity has a side and goes to that edge; NaN has none and 1.5 is not whole, so both are
    // refused.
    const struct {
        double value;
        std::optional<seconds> clamped;
    } cases[] = {
        {600, seconds(600)},
        {0, seconds(0)},
        {-5, seconds(0)},
        {1e300, seconds(900)},
        {infinity, seconds(900)},
        {-infinity, seconds(0)},
        {0x1.0p63, seconds(900)},
        {nan, {}},
        {1.5, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        const auto result = clampedSeconds(row.value, seconds(0), seconds(900));
        ASSERT_EQ(result.ok(), row.clamped.has_value());
        if (row.clamped) {
            EXPECT_EQ(result.value(), *row.clamped);
        }
    }
}

// A wait a server asks for, in seconds with a fraction, keeps its milliseconds within the range
// and stops at its edges however hostile the number; only NaN has no place in it.
TEST(CheckedNumberTest, AWaitInSecondsBecomesMillisecondsWithinItsRange)
{
    using std::chrono::milliseconds;
    // Rounds to the nearest millisecond: 0.0004 s is 0.4 ms and gives 0, 0.0006 s is 0.6 ms and
    // gives 1. 9.2e15 s is 9.2e18 ms, which still fits a qint64, while 1e16 s is 1e19 ms, which
    // does not.
    const struct {
        double seconds;
        std::optional<milliseconds> clamped;
    } cases[] = {
        {1.5, milliseconds(1500)},
        {0.0004, milliseconds(0)},
        {0.0006, milliseconds(1)},
        {3600, milliseconds(3'600'000)},
        {3600.001, milliseconds(3'600'000)},
        {-5, milliseconds(0)},
        {1e16, milliseconds(3'600'000)},
        {9.2e15, milliseconds(3'600'000)},
        {1e300, milliseconds(3'600'000)},
        {-1e300, milliseconds(0)},
        {double(highest), milliseconds(3'600'000)},
        {infinity, milliseconds(3'600'000)},
        {-infinity, milliseconds(0)},
        {nan, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.seconds);
        const auto result =
            clampedMilliseconds(row.seconds, milliseconds(0), milliseconds(3'600'000));
        ASSERT_EQ(result.ok(), row.clamped.has_value());
        if (row.clamped)
            EXPECT_EQ(result.value(), *row.clamped);
    }
}

} // namespace

/*
 * Turns doubles into bounded integers and durations in two ways: one pair of functions refuses
 * what lies outside the range, the other brings it to the nearer bound. All four refuse NaN first;
 * in the clamping pair it would fail both comparisons and reach the conversion. The refusing pair
 * shares one range check, which also words the reason.
 */
#include "Platform/Core/CheckedNumber.h"

#include "Platform/Core/Result.h"

#include <cmath>

namespace Platform::CheckedNumber {

namespace {

QString written(double value)
{
    // Seventeen significant digits tell any two doubles apart, so the message never rounds a
    // refused number into one that looks acceptable.
    return QString::number(value, 'g', 17);
}

// `original` serves only the message: truncated(7.5, 0, 5) checks 7 but reports 7.5.
Result<qint64, QString> inRange(double whole, double original, qint64 minimum, qint64 maximum)
{
    const auto refused = [&] {
        return failure(QStringLiteral("o número %1 está fora do intervalo de %2 a %3")
                           .arg(written(original))
                           .arg(minimum)
                           .arg(maximum));
    };
    // A double converts to qint64 only from -2^63 up to below 2^63; infinities fail here too.
    if (!(whole >= -0x1.0p63 && whole < 0x1.0p63))
        return refused();
    const auto converted = qint64(whole);
    if (converted < minimum || converted > maximum)
        return refused();
    return converted;
}

} // namespace

Result<qint64, QString> integer(double value, qint64 minimum, qint64 maximum)
{
    if (std::isnan(value))
        return failure(QStringLiteral("o valor não é um número"));
    if (std::isfinite(value) && std::trunc(value) != value)
        return failure(QStringLiteral("o número %1 não é inteiro").arg(written(value)));
    return inRange(value, value, minimum, maximum);
}

Result<qint64, QString> truncated(double value, qint64 minimum, qint64 maximum)
{
    if (std::isnan(value))
        return failure(QStringLiteral("o valor não é um número"));
    // Truncating before the check lets -0.5 pass a minimum of 0, and 10.5 a maximum of 10.
    return inRange(std::trunc(value), value, minimum, maximum);
}

Result<std::chrono::seconds, QString> clampedSeconds(double value, std::chrono::seconds minimum,
                                                     std::chrono::seconds maximum)
{
    if (std::isnan(value))
        return failure(QStringLiteral("o valor não é um número"));
    if (std::isfinite(value) && std::trunc(value) != value)
        return failure(QStringLiteral("o número %1 não é inteiro").arg(written(value)));
    // Compared as doubles, so infinities and values too large for qint64 leave through a bound and
    // never reach the conversion below.
    if (value <= double(minimum.count()))
        return minimum;
    if (value >= double(maximum.count()))
        return maximum;
    return std::chrono::seconds(qint64(value));
}

Result<std::chrono::milliseconds, QString> clampedMilliseconds(double seconds,
                                                               std::chrono::milliseconds minimum,
                                                               std::chrono::milliseconds maximum)
{
    if (std::isnan(seconds))
        return failure(QStringLiteral("o valor não é um número"));
    // A product that overflows becomes infinite and ends at a bound. Halves round away from zero:
    // 0.0625 s is 62.5 ms and gives 63.
    const double milliseconds = seconds * 1000.0;
    if (milliseconds <= double(minimum.count()))
        return minimum;
    if (milliseconds >= double(maximum.count()))
        return maximum;
    return std::chrono::milliseconds(std::llround(milliseconds));
}

} // namespace Platform::CheckedNumber

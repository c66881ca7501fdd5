// Numbers that come from outside (a server's answer, a file) become integers and durations only
// here: each is range-checked before it is converted, so a huge, negative, fractional or
// non-numeric value is refused with a Portuguese reason instead of overflowing.
#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>

namespace Platform {
template <class T, class E> class Result;
}

namespace Platform::CheckedNumber {

// The milliseconds from 1970 of any date read from outside: about 3 million years either side,
// far beyond any date and well inside exact doubles.
inline constexpr qint64 farthestDateMilliseconds = 100'000'000'000'000'000;

// A whole number from minimum to maximum; a fraction, NaN or anything outside is refused.
Result<qint64, QString> integer(double value, qint64 minimum, qint64 maximum);
// The whole part (towards zero) of a finite number whose whole part lies from minimum to maximum.
Result<qint64, QString> truncated(double value, qint64 minimum, qint64 maximum);
// A whole number of seconds, brought into [minimum, maximum] when it lies outside; only what is
// not a whole number (a fraction, NaN) is refused.
Result<std::chrono::seconds, QString> clampedSeconds(double value, std::chrono::seconds minimum,
                                                     std::chrono::seconds maximum);
// A number of seconds, fraction allowed, as milliseconds rounded to the nearest and brought into
// [minimum, maximum] when it lies outside (infinities too); only NaN is refused.
Result<std::chrono::milliseconds, QString> clampedMilliseconds(double seconds,
                                                               std::chrono::milliseconds minimum,
                                                               std::chrono::milliseconds maximum);

} // namespace Platform::CheckedNumber

/*
 * Writes a double by splitting it into shortest digits and a decimal exponent, then laying those
 * out in plain or exponent form. description() settles NaN, infinity and zero first, so
 * decompose() receives only finite positive magnitudes, and the sign is put in front at the end;
 * jsonNumber() trims the text that description() gives.
 */
#include "Platform/Json/DoubleText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Platform::DoubleText {

namespace {

// The shortest round-trip digits of a finite, non-zero |value| and the exponent e such that
// |value| = 0.d1d2d3... x 10^e.
struct Decomposed {
    std::string digits;
    int exponent = 0;
};

// For 1234.5 the scientific text is "1.2345e+03": the digits become "12345" and the exponent 3 + 1
// = 4, as the point here stands before the first digit.
Decomposed decompose(double magnitude)
{
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    // Scientific form: d[.ddd]e[+-]xx
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    Decomposed result;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            result.digits.push_back(text[i]);
    }
    result.exponent = std::atoi(text.c_str() + e + 1) + 1;
    return result;
}

std::string exponential(const Decomposed& d)
{
    std::string text(1, d.digits.front());
    if (d.digits.size() > 1)
        text += '.' + d.digits.substr(1);
    const int exponent = d.exponent - 1;
    text += exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2)
        text += '0';
    return text + magnitude;
}

// 0.05 has digits "5" and exponent -1, so one zero goes between "0." and the digit; 1234.5 is
// split after four digits; 300 has digits "3" and exponent 3, which gives "300.0".
std::string decimal(const Decomposed& d)
{
    const int count = int(d.digits.size());
    if (d.exponent <= 0)
        return "0." + std::string(std::size_t(-d.exponent), '0') + d.digits;
    if (d.exponent < count)
        return d.digits.substr(0, std::size_t(d.exponent)) + '.' +
               d.digits.substr(std::size_t(d.exponent));
    return d.digits + std::string(std::size_t(d.exponent - count), '0') + ".0";
}

} // namespace

QString description(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    // signbit also sees the sign of -0.0, which a comparison with zero misses.
    const QString sign = std::signbit(value) ? QStringLiteral("-") : QString();
    if (std::isinf(value))
        return sign + QStringLiteral("inf");
    if (value == 0)
        return sign + QStringLiteral("0.0");
    const double magnitude = std::fabs(value);
    const Decomposed d = decompose(magnitude);
    // Doubles hold integers exactly up to 2^53, so those stay in plain decimal form.
    const bool useExponent = d.exponent < -3 || magnitude > 0x1.0p53;
    return sign + QString::fromStdString(useExponent ? exponential(d) : decimal(d));
}

QString jsonNumber(double value)
{
    QString text = description(value);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

} // namespace Platform::DoubleText

/*
 * Matches the text against a strict pattern, rewrites it in the form Qt parses, and converts the
 * result to UTC.
 */
#include "Platform/Core/InternetDateTime.h"

#include <QRegularExpression>

namespace Platform::InternetDateTime {

std::optional<QDateTime> read(const QString& text)
{
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?)"
                       "(?:(Z)|([+-]\\d{2}):?(\\d{2}))$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // In the one form Qt reads: upper case, the offset with its colon.
    const QString zone = match.capturedLength(2) > 0 ? QStringLiteral("Z")
                                                     : match.captured(3) + u':' + match.captured(4);
    // A time and zone of "09:30-0300" are read as "09:30-03:00" and return as 12:30 UTC.
    const QDateTime read =
        QDateTime::fromString(match.captured(1).toUpper() + zone, Qt::ISODateWithMs);
    // The pattern checks digits, not their ranges, so a month of 13 gets this far and is refused
    // here.
    if (!read.isValid())
        return std::nullopt;
    return read.toUTC();
}

} // namespace Platform::InternetDateTime

// Hand-typed dates ("dd/mm/aaaa") and times ("HH:mm", 24-hour) read into an instant of a time
// zone, and instants written back as text. A text is accepted only when the instant it builds
// reads back as the same year, month, day, hour and minute, which refuses impossible days
// and any time that a daylight-saving change skips (Qt would move such a time silently).
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace TaskDateInput {

// No time given means 23:59 of the day; an empty time text is a given time, and refused.
// The instant has zero seconds. None when the text is refused.
std::optional<QDateTime> parse(const QString& date, const std::optional<QString>& time,
                               const QTimeZone& timeZone);

// The instant in the zone with a date-format pattern, in Brazilian Portuguese.
QString display(const QDateTime& instant, const QString& format, const QTimeZone& timeZone);

inline const QString dateFormat = QStringLiteral("dd/MM/yyyy");
inline const QString timeFormat = QStringLiteral("HH:mm");

} // namespace TaskDateInput

// The date texts of Microsoft Graph. Window bounds go out as internet date-times in UTC,
// written times as UTC wall-clock texts with the zone named apart ("UTC"), and event times come
// back in whichever of Graph's forms the server chose: with a fraction and a zone, without
// either, or as the day of an all-day event.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace MicrosoftGraphDates {

// "2026-03-01T14:30:00Z": UTC, the fraction of a second dropped.
QString isoText(const QDateTime& instant);
// "2026-03-01T14:30:00": the UTC wall-clock time, no zone designator, no fraction.
QString secondsText(const QDateTime& instant);

// An event time: an internet date-time with or without a fraction, else a text without any
// zone designator read as UTC (its fraction dropped). A text with a zone that neither internet
// form accepts is no instant, so that it is never read in the wrong zone.
std::optional<QDateTime> parseGraphDate(const std::optional<QString>& text);

// The local start of the day that the first ten characters ("yyyy-MM-dd") name; none when
// they name no day.
std::optional<QDateTime> localDayStart(QStringView text);

} // namespace MicrosoftGraphDates

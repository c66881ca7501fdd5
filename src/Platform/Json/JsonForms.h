// The value forms that stored and sent documents fix beyond plain JSON types: dates as the
// platform's coders write them, UUID texts, and enum cases with associated values.
#pragma once

#include "Platform/Json/JsonValue.h"

#include <QString>
#include <optional>

class QDateTime;
class QUuid;

namespace Platform::JsonForms {

// The platform's reference date, 2001-01-01T00:00:00Z, in milliseconds since 1970.
inline constexpr qint64 referenceDateMSecsSinceEpoch = 978307200000;

// Seconds since the reference date, with the milliseconds as fraction (NaN for an invalid
// date, which the writer then refuses). The reverse gives a UTC date rounded to the
// millisecond, or an invalid date for a non-finite or out-of-range number.
double referenceSeconds(const QDateTime& date);
QDateTime dateFromReferenceSeconds(double seconds);
// Seconds since 1970-01-01T00:00:00Z, fraction allowed, as services on the wire write them;
// the same rounding and range as the reference form.
QDateTime dateFromUnixSeconds(double seconds);

// ISO 8601 internet date-time in UTC with the fraction of a second dropped (moved earlier to
// the whole second): "2026-09-30T11:15:02Z"; empty for an invalid date.
QString iso8601Text(const QDateTime& date);
// The same characters written into `out`, for a date of the years 1 to 9999; false for any other
// date (an invalid one too), whose text only iso8601Text gives.
inline constexpr int iso8601Length = 20;
bool iso8601Characters(const QDateTime& date, char (&out)[iso8601Length]);

enum class FractionalSeconds { Refused, Accepted };

// Reads exactly "YYYY-MM-DDTHH:MM:SS", a fraction when accepted, then "Z" or "+HH:MM" /
// "-HH:MM"; the instant comes back in UTC. Anything else is no date.
std::optional<QDateTime> dateFromIso8601(QStringView text,
                                         FractionalSeconds fraction = FractionalSeconds::Refused);

// A UUID as upper-case hyphenated text without braces.
QString uuidText(const QUuid& id);
// The 36-character hyphenated form in either case; braces or missing hyphens are no UUID.
std::optional<QUuid> uuidFromText(QStringView text);

// An enum case with associated values: {"name":{fields}}; unlabelled values are named "_0",
// "_1", ... and a case without values is {"name":{}}.
JsonValue enumCase(const QString& name, JsonValue::Object fields = {});
// The common case of one unlabelled value: {"name":{"_0":value}}.
JsonValue enumCaseWithValue(const QString& name, JsonValue value);

} // namespace Platform::JsonForms

/*
 * Converts dates, UUIDs and enum cases between their program types and the forms used in
 * documents. Dates are written from UTC milliseconds: the reference form shifts and scales them,
 * while the ISO form does its own calendar arithmetic and turns to Qt's formatting for years that
 * do not fit the fixed 20 characters. Reading ISO text checks the layout by hand and leaves the
 * ranges of day and time to QDate and QTime. Unusable input is reported through the result, as a
 * NaN, an invalid date, an empty text or an empty optional.
 */
#include "Platform/Json/JsonForms.h"

#include <QDateTime>
#include <QUuid>

#include <cmath>
#include <cstring>

namespace Platform::JsonForms {

namespace {

// About 3 million years either side: far beyond any date, well inside exact doubles.
constexpr double maximumReferenceSeconds = 1e14;

// Takes ASCII digits alone, so "+1" or " 1" is refused in a two-digit field. `count` must stay
// small enough for an int; the callers here ask for at most 4.
std::optional<int> digitsAt(QStringView text, qsizetype position, qsizetype count)
{
    if (position + count > text.size())
        return std::nullopt;
    int value = 0;
    for (qsizetype i = position; i < position + count; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// A position past the end is no match rather than an error, which lets the parser probe short text
// without a length check.
bool charAt(QStringView text, qsizetype position, char expected)
{
    return position < text.size() && text[position] == QLatin1Char(expected);
}

} // namespace

double referenceSeconds(const QDateTime& date)
{
    if (!date.isValid())
        return std::nan("");
    // Subtracting as integers keeps the shift exact; rounding enters only with the division.
    return double(date.toMSecsSinceEpoch() - referenceDateMSecsSinceEpoch) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    // The bound must come before llround: 1e14 seconds are 1e17 milliseconds, well inside qint64,
    // while an unbounded double could overflow it.
    if (!std::isfinite(seconds) || std::fabs(seconds) > maximumReferenceSeconds)
        return {};
    const qint64 msecs = std::llround(seconds * 1000.0) + referenceDateMSecsSinceEpoch;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

QDateTime dateFromUnixSeconds(double seconds)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > maximumReferenceSeconds)
        return {};
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
}

bool iso8601Characters(const QDateTime& date, char (&out)[iso8601Length])
{
    if (!date.isValid())
        return false;
    // Written by hand from the instant, without a date and time of Qt's: exports write hundreds
    // of thousands of dates.
    const qint64 msecs = date.toMSecsSinceEpoch();
    // Rounds towards the past, where plain division would round towards zero: -1 ms gives -(1000 /
    // 1000) = -1 second. Days are rounded the same way, so -1 second becomes day -1 with
    // secondOfDay 86399, never a negative time.
    const qint64 seconds = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
    const qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const qint64 secondOfDay = seconds - days * 86400;
    // The proleptic Gregorian day of `days` since 1970-01-01, counted in 400-year eras from
    // 0000-03-01 (Howard Hinnant's civil_from_days).
    const qint64 z = days + 719468;
    // Traced for day 0: z = 719468 gives era 4, dayOfEra 135080, yearOfEra 369 and dayOfYear 306,
    // then shiftedMonth 10, day 1 and month 1, and the year is 369 + 1600 + 1 = 1970.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dayOfEra = z - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, which puts the varying February last. The five months from
    // March have 153 days, and so do the five from August, hence the factor.
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    const qint64 day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const qint64 month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 1 || year > 9999)
        return false;
    // Copies 20 characters without the terminating zero, so `out` is no C string and needs its
    // length passed along.
    std::memcpy(out, "0000-00-00T00:00:00Z", iso8601Length);
    const auto put = [&out](int position, int width, qint64 value) {
        for (int i = position + width - 1; i >= position; --i, value /= 10)
            out[i] = char('0' + value % 10);
    };
    put(0, 4, year);
    put(5, 2, month);
    put(8, 2, day);
    put(11, 2, secondOfDay / 3600);
    put(14, 2, secondOfDay / 60 % 60);
    put(17, 2, secondOfDay % 60);
    return true;
}

QString iso8601Text(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    char text[iso8601Length];
    if (iso8601Characters(date, text))
        return QString::fromLatin1(text, iso8601Length);
    // Reached only by valid dates outside the years 1 to 9999.
    const qint64 msecs = date.toMSecsSinceEpoch();
    const qint64 wholeSeconds = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
    return QDateTime::fromSecsSinceEpoch(wholeSeconds, Qt::UTC).toString(Qt::ISODate);
}

std::optional<QDateTime> dateFromIso8601(QStringView text, FractionalSeconds fraction)
{
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !charAt(text, 4, '-') ||
        !charAt(text, 7, '-') || !charAt(text, 10, 'T') || !charAt(text, 13, ':') ||
        !charAt(text, 16, ':'))
        return std::nullopt;
    qsizetype position = 19;
    int msec = 0;
    if (charAt(text, position, '.')) {
        if (fraction == FractionalSeconds::Refused)
            return std::nullopt;
        // The dot is at 19, so `first` is 20. For ".5" position ends at 21 and msec grows 5, 50,
        // 500; ".1239" stops at 123.
        const qsizetype first = ++position;
        while (digitsAt(text, position, 1))
            ++position;
        if (position == first)
            return std::nullopt;
        // Milliseconds are all a date holds here; further digits are dropped.
        for (qsizetype i = first; i < first + 3; ++i)
            msec = msec * 10 + (i < position ? *digitsAt(text, i, 1) : 0);
    }
    int offsetSeconds = 0;
    if (charAt(text, position, 'Z')) {
        ++position;
    } else if (charAt(text, position, '+') || charAt(text, position, '-')) {
        const int sign = charAt(text, position, '-') ? -1 : 1;
        const auto offsetHours = digitsAt(text, position + 1, 2);
        const auto offsetMinutes = digitsAt(text, position + 4, 2);
        if (!offsetHours || !offsetMinutes || !charAt(text, position + 3, ':') ||
            *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
        position += 6;
    } else {
        return std::nullopt;
    }
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second, msec);
    // The position must have reached the end, or trailing characters would pass. QDate refuses a
    // February 30 and QTime a second of 60, so leap seconds are not read.
    if (position != text.size() || !date.isValid() || !time.isValid())
        return std::nullopt;
    // An offset tells how far the written time is ahead of UTC, so it is subtracted: 11:15 at
    // +02:00 is 09:15 UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuidFromText(QStringView text)
{
    // QUuid::fromString also reads braced text, which this form excludes, so length and first
    // character are tested before it runs.
    if (text.size() != 36 || text.startsWith(QLatin1Char('{')))
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // fromString answers text it cannot read with a null id, so a null result is not taken at face
    // value.
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

// JsonDecoder::enumCase() reads this form back and demands an object as payload, so a case without
// values must carry an empty object, not null.
JsonValue enumCase(const QString& name, JsonValue::Object fields)
{
    return JsonValue::Object{{name, JsonValue(std::move(fields))}};
}

JsonValue enumCaseWithValue(const QString& name, JsonValue value)
{
    return enumCase(name, JsonValue::Object{{QStringLiteral("_0"), std::move(value)}});
}

} // namespace Platform::JsonForms

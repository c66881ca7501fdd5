/*
 * Turns typed date and time texts into an instant in a given zone, and formats instants back for
 * display. Parsing splits the texts into integers, checks lengths and ranges, builds the instant
 * and reads it back to confirm it. Any failure gives no value rather than a corrected date.
 */
#include "Tasks/Editing/TaskDateInput.h"

#include <QLocale>
#include <QTextBoundaryFinder>

#include <limits>

namespace {

// User-perceived characters, so that a letter with a combining accent counts once.
qsizetype perceivedLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// An optional sign, then ASCII digits only; none for anything else or a number too large.
std::optional<qint64> signedInteger(QStringView piece)
{
    QStringView digits = piece;
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return std::nullopt;
    // toLongLong ignores surrounding spaces, so without this check " 5" would be read as 5.
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    // A plus sign is dropped before the conversion, while a minus stays in the text: "+5" gives 5
    // and "-5" gives -5.
    const qint64 value = piece.startsWith(u'+') ? digits.toLongLong(&ok) : piece.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The pieces between separators, empty ones skipped, that read as integers.
QList<qint64> integers(const QString& text, QChar separator)
{
    QList<qint64> values;
    for (const QStringView piece : QStringView(text).split(separator, Qt::SkipEmptyParts))
        if (const auto value = signedInteger(piece))
            values.push_back(*value);
    return values;
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

namespace TaskDateInput {

std::optional<QDateTime> parse(const QString& date, const std::optional<QString>& time,
                               const QTimeZone& timeZone)
{
    const QList<qint64> parts = integers(date, QLatin1Char('/'));
    // The length is checked as well as the parts: "05/03/2026" has ten characters and gives 5, 3
    // and 2026, while "5/3/2026" has eight and is refused. Checking the count first keeps parts[2]
    // in range.
    if (perceivedLength(date) != 10 || parts.size() != 3 || parts[2] < 1 || parts[2] > 9999)
        return std::nullopt;
    // Without a time the date stands for its last minute, 23:59. A time that is given but
    // malformed is refused and doesn't fall back to this.
    qint64 hour = 23;
    qint64 minute = 59;
    if (time) {
        const QList<qint64> clock = integers(*time, QLatin1Char(':'));
        if (perceivedLength(*time) != 5 || clock.size() != 2 || clock[0] < 0 || clock[0] > 23 ||
            clock[1] < 0 || clock[1] > 59)
            return std::nullopt;
        hour = clock[0];
        minute = clock[1];
    }
    const qint64 day = parts[0];
    const qint64 month = parts[1];
    const qint64 year = parts[2];
    // The day and month are narrowed to int below, so their range is checked first; the year was
    // already limited above.
    if (!fitsInt(day) || !fitsInt(month) || !timeZone.isValid())
        return std::nullopt;
    const QDate calendarDay{int(year), int(month), int(day)};
    // Rejects days the calendar lacks, such as 31/02/2026.
    if (!calendarDay.isValid())
        return std::nullopt;
    const QDateTime instant(calendarDay, QTime(int(hour), int(minute)), timeZone);
    if (!instant.isValid())
        return std::nullopt;
    // A local time skipped by a clock change may be moved to a neighbouring one. If 02:30 doesn't
    // exist and becomes 03:30, the hours differ and the input is refused instead of being stored
    // as another time.
    const QDateTime readBack = instant.toTimeZone(timeZone);
    if (readBack.date() != calendarDay || readBack.time().hour() != hour ||
        readBack.time().minute() != minute)
        return std::nullopt;
    return instant;
}

QString display(const QDateTime& instant, const QString& format, const QTimeZone& timeZone)
{
    // The locale is fixed, so month and day names in the format come out in Brazilian Portuguese
    // whatever the system's language.
    return QLocale(QStringLiteral("pt_BR")).toString(instant.toTimeZone(timeZone), format);
}

} // namespace TaskDateInput

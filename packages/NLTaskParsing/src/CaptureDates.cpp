/*
 * Turns the weekday names and day numbers of a capture into calendar days, and a day with a clock
 * time into an instant. The day functions count from a reference day given by the caller; wallTime
 * alone needs a zone, and falls back in two steps when the zone has no such time.
 */
#include "CaptureDates.h"

#include "NLTaskParsing/TextFolding.h"

#include <array>
#include <utility>

namespace NLTaskParsing::CaptureDates {
namespace {

// Weekday numbers count from Sunday as 1.
constexpr std::array<std::pair<QStringView, int>, 7> weekdayNumbers = {{
    {u"domingo", 1},
    {u"segunda", 2},
    {u"terca", 3},
    {u"quarta", 4},
    {u"quinta", 5},
    {u"sexta", 6},
    {u"sabado", 7},
}};

int weekdayNumber(QDate date)
{
    return date.dayOfWeek() % 7 + 1; // Qt counts Monday as 1 and Sunday as 7
}

// Composes year, month and day the lenient way: a day outside the month moves into its neighbours.
QDate composeDate(int year, int month, int day)
{
    // Counting from the 1st gives the overflow its meaning: day 30 of a 28-day February is 1
    // February plus 29 days, 2 March.
    return QDate(year, month, 1).addDays(day - 1);
}

} // namespace

std::optional<QDate> nextWeekday(QStringView name, QDate from)
{
    const QString folded = foldCaseAndDiacritics(name);
    for (const auto& [weekday, number] : weekdayNumbers) {
        if (folded != weekday)
            continue;
        // The added 7 keeps the remainder from going negative: from a Friday (6) to «segunda» (2)
        // it is (2 - 6 + 7) % 7 = 3 days.
        int delta = (number - weekdayNumber(from) + 7) % 7;
        if (delta == 0)
            delta = 7;
        return from.addDays(delta);
    }
    return std::nullopt;
}

QDate dayOfMonth(int n, QDate from)
{
    if (n >= from.day())
        return composeDate(from.year(), from.month(), n);
    // Stepping from the 1st avoids addMonths shortening a late day, and carries December into
    // January of the next year.
    const QDate nextMonth = QDate(from.year(), from.month(), 1).addMonths(1);
    return composeDate(nextMonth.year(), nextMonth.month(), n);
}

QDateTime wallTime(QDate day, QTime time, const QTimeZone& zone)
{
    const QDateTime composed(day, time, zone);
    if (composed.isValid())
        return composed;
    const QDateTime asIfUtc(day, time, Qt::UTC);
    // Sampled a day earlier to get the offset before the change. With clocks going from -3 h to -2
    // h at midnight, 00:30 becomes 03:30 UTC and shows as 01:30.
    const int offsetBefore = zone.offsetFromUtc(asIfUtc.addDays(-1));
    const QDateTime shifted = asIfUtc.addSecs(-offsetBefore).toTimeZone(zone);
    return shifted.isValid() ? shifted : day.startOfDay(zone);
}

QString dayKey(QDate day)
{
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

} // namespace NLTaskParsing::CaptureDates

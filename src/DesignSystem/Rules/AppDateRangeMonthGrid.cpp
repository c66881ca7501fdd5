/*
 * Computes everything a month calendar shows for a selected range: the day cells with their flags,
 * the labels and the neighbouring months. The constructor fixes the selection, the current time
 * and the month, and fills the cells once; the other methods derive their answers from those
 * stored values. Showing another month therefore takes a new grid, built from previousMonth or
 * nextMonth. Days are compared as calendar dates in the given calendar, not as instants.
 */
#include "DesignSystem/Rules/AppDateRangeMonthGrid.h"

#include "Model/DateRanges/CalendarDays.h"

#include <QLocale>

namespace {

const QLocale& brazilian()
{
    // Month and weekday names stay Brazilian Portuguese whatever the system's language is.
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

using CalendarDays::dateIn;
using CalendarDays::startOf;

QDateTime monthOf(const QDateTime& instant, const TaskCalendar& calendar)
{
    const QDate day = dateIn(instant, calendar);
    // Reducing every month to the start of its first day lets two months be compared with a plain
    // equality.
    return startOf(QDate(day.year(), day.month(), 1), calendar);
}

} // namespace

AppDateRangeMonthGrid::Sizes AppDateRangeMonthGrid::sizes(int width)
{
    // Widths below 430 get these values; from 430 on, the defaults of Sizes apply.
    if (width < 430)
        return {true, 124, 24, 12};
    return {};
}

AppDateRangeMonthGrid::AppDateRangeMonthGrid(const AppDateRange& selection, const QDateTime& now,
                                             const TaskCalendar& calendar, const QDateTime& month)
    : m_selection(selection), m_now(now), m_calendar(calendar), m_month(monthOf(month, calendar))
{
    const AppDateRange::Interval span = selection.interval(now, calendar);
    // The interval's end is exclusive, so a range ending at midnight on the 11th has the 10th as
    // its last day. The cap at now keeps days still to come out of the highlighted range.
    const QDateTime lastShown = std::min(span.end.addMSecs(-1), now.toUTC());
    const QDate startDate = dateIn(span.start, calendar);
    const QDate lastDate = dateIn(lastShown, calendar);
    const QDate today = dateIn(now, calendar);
    m_startDay = startOf(startDate, calendar);
    m_lastDay = startOf(lastDate, calendar);

    const QDate first = dateIn(m_month, calendar);
    // Counts the days of the previous month that lead the grid. If the month starts on a Wednesday
    // (3) and weeks start on Sunday (7), (3 - 7 + 7) % 7 = 3 cells come first.
    const int offset = (first.dayOfWeek() - int(calendar.firstDayOfWeek()) + 7) % 7;
    const QDate gridStart = first.addDays(-offset);
    m_cells.reserve(cellCount);
    for (int i = 0; i < cellCount; ++i) {
        // Stepping by date rather than by 24 hours keeps one cell per day across clock changes.
        const QDate date = gridStart.addDays(i);
        Cell cell;
        cell.day = startOf(date, calendar);
        cell.dayOfMonth = date.day();
        cell.inMonth = date.month() == first.month() && date.year() == first.year();
        cell.isRangeStart = date == startDate;
        cell.isRangeEnd = date == lastDate;
        cell.isEndpoint = cell.isRangeStart || cell.isRangeEnd;
        cell.inRange = date >= startDate && date <= lastDate;
        cell.isToday = date == today;
        // Cells of the neighbouring months and days after today are disabled, but they still carry
        // their range flags.
        cell.isDisabled = !cell.inMonth || date > today;
        cell.accessibleName = brazilian().toString(date, QStringLiteral("d 'de' MMMM 'de' yyyy"));
        m_cells.append(cell);
    }
}

QDateTime AppDateRangeMonthGrid::openingMonth(const AppDateRange& selection, const QDateTime& now,
                                              const TaskCalendar& calendar)
{
    // Stepping back from the exclusive end makes a range that ends at midnight on 1 May open in
    // April.
    const QDateTime lastSelected = selection.interval(now, calendar).end.addSecs(-1);
    return monthOf(std::min(lastSelected, now.toUTC()), calendar);
}

QDateTime AppDateRangeMonthGrid::previousMonth() const
{
    // The stored month is always a first day, so addMonths never has to shorten the date to fit a
    // shorter month.
    return startOf(dateIn(m_month, m_calendar).addMonths(-1), m_calendar);
}

QDateTime AppDateRangeMonthGrid::nextMonth() const
{
    return startOf(dateIn(m_month, m_calendar).addMonths(1), m_calendar);
}

bool AppDateRangeMonthGrid::canShowNextMonth() const
{
    // False exactly when the grid shows the month that contains now.
    return m_month != monthOf(m_now, m_calendar);
}

QString AppDateRangeMonthGrid::monthLabel() const
{
    return brazilian().toString(dateIn(m_month, m_calendar), QStringLiteral("MMMM yyyy"));
}

QStringList AppDateRangeMonthGrid::weekdaySymbols() const
{
    QStringList symbols;
    for (int i = 0; i < 7; ++i) {
        // Shifts to a zero base, wraps and shifts back: with weeks starting on Sunday (7), i = 0
        // gives 7 and i = 1 gives 1, Monday.
        const int weekday = (int(m_calendar.firstDayOfWeek()) - 1 + i) % 7 + 1;
        symbols.append(brazilian().standaloneDayName(weekday, QLocale::NarrowFormat));
    }
    return symbols;
}

int AppDateRangeMonthGrid::dayCount() const
{
    // Both ends count: the 3rd to the 5th is 2 days apart but 3 days long, and a single day gives
    // 1.
    return int(dateIn(m_startDay, m_calendar).daysTo(dateIn(m_lastDay, m_calendar))) + 1;
}

QString AppDateRangeMonthGrid::footerLabel() const
{
    return m_selection.label(m_now, m_calendar, false);
}

QString AppDateRangeMonthGrid::lengthText() const
{
    // A 24-hour span usually touches two calendar days, so the day count would describe it
    // wrongly.
    if (m_selection.presetCase() == AppDateRangePreset::last24Hours)
        return QStringLiteral("24 horas");
    const int count = dayCount();
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("dia")
                                                             : QStringLiteral("dias"));
}

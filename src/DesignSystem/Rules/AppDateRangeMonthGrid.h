// What the period picker's month calendar shows for a selection, the current time and the
// month on screen: the 42 days of its six weeks, the headings, the footer, and for each day
// whether it is an end, inside the span, today or unavailable. Days are the starts of days in
// the calendar's time zone; the span is highlighted only up to today.
#pragma once

#include "Model/DateRanges/AppDateRange.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

class AppDateRangeMonthGrid {
public:
    static constexpr int cellCount = 42;
    static constexpr int requestedWidth = 460;
    static inline const QString futureReason =
        QStringLiteral("Datas futuras não estão disponíveis");

    // Sizes for the width the popover hands over; compact under 430.
    struct Sizes {
        bool compact = false;
        int presetColumnWidth = 156;
        int markDiameter = 30;
        int bandInset = 15;
        bool operator==(const Sizes&) const = default;
    };
    static Sizes sizes(int width);

    struct Cell {
        QDateTime day;
        int dayOfMonth = 0;
        bool inMonth = false;
        bool isEndpoint = false;
        bool isRangeStart = false;
        bool isRangeEnd = false;
        bool inRange = false;
        bool isToday = false;
        bool isDisabled = false;
        // "10 de dezembro de 2026"
        QString accessibleName;
    };

    AppDateRangeMonthGrid(const AppDateRange& selection, const QDateTime& now,
                          const TaskCalendar& calendar, const QDateTime& month);

    // The first instant of the month holding the last selected day, or today's month when the
    // selection reaches past today.
    static QDateTime openingMonth(const AppDateRange& selection, const QDateTime& now,
                                  const TaskCalendar& calendar);
    QDateTime month() const { return m_month; }
    QDateTime previousMonth() const;
    QDateTime nextMonth() const;
    // The months after today's are out of reach.
    bool canShowNextMonth() const;

    // "dezembro 2026"
    QString monthLabel() const;
    // Very short weekday names, from the calendar's first weekday.
    QStringList weekdaySymbols() const;
    const QList<Cell>& cells() const { return m_cells; }
    QDateTime lastDay() const { return m_lastDay; }
    int dayCount() const;
    // "10/12/2026 – 15/12/2026", then "24 horas" or "6 dias".
    QString footerLabel() const;
    QString lengthText() const;

private:
    AppDateRange m_selection;
    QDateTime m_now;
    TaskCalendar m_calendar;
    QDateTime m_month;
    QDateTime m_startDay;
    QDateTime m_lastDay;
    QList<Cell> m_cells;
};

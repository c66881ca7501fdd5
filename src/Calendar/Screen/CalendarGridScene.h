// Where the calendar's painted grids put everything: the day's hour table, the week's table
// with its header, untimed row and hour cells, and the month's day cells, as rectangles,
// texts and cards for the widths and line heights the view has. The view only paints a scene
// and asks it which card lies under a point; accessibility reads the same cards.
#pragma once

#include "Calendar/Screen/CalendarPlacementRules.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <optional>

class TaskCalendar;

class CalendarGridScene {
public:
    using Events = CalendarPlacementRules::Events;
    using Tasks = CalendarPlacementRules::Tasks;

    // The heights of one line of each text style the grids use, and the widths of the texts
    // a column must show whole: a week card's hours and the day's header; a month cell's day
    // label, a pill with an hour's worth of title, the "+N" line and the weekday above it.
    struct Metrics {
        qreal caption = 15;
        qreal caption2 = 13;
        qreal title3 = 24;
        qreal cardHoursWidth = 66;
        qreal dayHeaderWidth = 34;
        qreal monthDayLabelWidth = 44;
        qreal pillHourWidth = 64;
        qreal overflowWidth = 20;
        qreal monthHeaderWidth = 30;
    };
    struct Input {
        Events events;
        Tasks tasks;
        // The week's or the month's days, each the start of a day; the day grid ignores them.
        QList<QDateTime> days;
        QDateTime now;
        Metrics metrics;
        qreal width = 0;
    };

    enum class AreaKind { dayTable, headerRow, todayColumn, untimedCell, hourCell, monthCell };
    struct Area {
        AreaKind kind;
        QRectF rect;
    };
    enum class TextKind { caption, hourLabel, weekday, dayNumber, dayLabel, monthHeader, overflow };
    struct Text {
        TextKind kind;
        QRectF rect;
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    };
    enum class CardKind { eventBlock, eventPill, taskBlock, taskPill };
    struct Card {
        CardKind kind;
        QRectF rect;
        QString title;
        QString timeText; // none on pills
        std::optional<CalendarEventSummary> event;
        const IssueTask* task = nullptr;
        bool isDeclined = false;
        bool isEvent() const { return event.has_value(); }
    };

    static CalendarGridScene day(const Input& input, const TaskCalendar& calendar);
    static CalendarGridScene week(const Input& input, const TaskCalendar& calendar);
    // The narrowest week column whose cards and header show their texts whole.
    static qreal readableWeekColumnWidth(const Metrics& metrics);
    // The narrowest month column whose day label, pills' first characters and "+N" show whole.
    static qreal readableMonthColumnWidth(const Metrics& metrics);
    static CalendarGridScene month(const Input& input, const TaskCalendar& calendar);

    QSizeF size() const { return m_size; }
    const QList<Area>& areas() const { return m_areas; }
    const QList<Text>& texts() const { return m_texts; }
    const QList<Card>& cards() const { return m_cards; }
    // Horizontal lines across the tables, as y positions with their left and right ends.
    const QList<QLineF>& dividers() const { return m_dividers; }

    // The week's band of day names and untimed row, which stays at the top of the view while
    // the hours scroll under it; 0 in the day and the month. A rectangle lies in the band when
    // it ends above the first hour.
    qreal pinnedHeight() const { return m_pinnedHeight; }
    bool isPinned(const QRectF& rect) const { return rect.bottom() <= m_pinnedHeight; }
    // With the band `pinnedOffset` below its place (the grid's top scrolled that far out of
    // view): where a card shows, and which card lies under a point. Hours under the band
    // take no clicks.
    QRectF shownRect(int card, qreal pinnedOffset = 0) const;
    std::optional<int> cardAt(const QPointF& point, qreal pinnedOffset = 0) const;

    // The top of an hour's row in the day and week tables; none in the month.
    std::optional<qreal> hourTop(int hour) const;
    // The hour row a day or a week opens scrolled to: the hour before the current one while
    // today is shown, else the first hour that holds a timed event or task, else 08:00. None
    // in the month, which has no hours.
    std::optional<int> openingHour() const { return m_openingHour; }

private:
    // The rule itself, from the days shown, the current time and the first hour with a timed
    // item.
    static int openingHour(const Input& input, const TaskCalendar& calendar,
                           std::optional<int> firstTimedHour);
    struct Stack;

    QSizeF m_size;
    QList<Area> m_areas;
    QList<Text> m_texts;
    QList<Card> m_cards;
    QList<QLineF> m_dividers;
    QList<qreal> m_hourTops;
    qreal m_pinnedHeight = 0;
    std::optional<int> m_openingHour;
};

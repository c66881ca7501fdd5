/*
 * Lays out the day, week and month grids in one pass down the page, where a running `y` marks the
 * top of the next row. Each builder fills a local scene through `Stack`, which appends cards and
 * moves down, and the height a stack used then sets the height of its row. In the week and month a
 * row's areas are appended with height 0 and stretched once its tallest cell is known. Day and
 * week also record the hour tops and the opening hour, while the pinned height is set by the week
 * alone. Hit testing afterwards works on the finished card list by index.
 */
#include "Calendar/Screen/CalendarGridScene.h"

#include "Calendar/Screen/CalendarCardContent.h"
#include "Calendar/Screen/CalendarGridLayout.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/CountPhrase.h"

#include <QLocale>
#include <algorithm>

namespace {

namespace L = CalendarGridLayout;
using Scene = CalendarGridScene;

constexpr qreal cardPadding = 7;
constexpr qreal cardLineSpacing = 2;
constexpr qreal pillPadding = 4;
constexpr qreal taskPillWidth = 220;
constexpr qreal flowSpacing = 6;
constexpr qreal dayRowPadding = 4;
constexpr qreal dayRowInset = 10;
constexpr qreal dayLabelWidth = 48;
constexpr qreal dayPartSpacing = 10;
constexpr qreal weekHeaderPadding = 8;
// The labels drawn against this width stop 8 short of it, so they end at x 48.
constexpr qreal weekHourLabelWidth = 56;
constexpr qreal weekCellPadding = 6;
constexpr qreal weekStackSpacing = 5;
constexpr qreal monthCellPadding = 8;

const Qt::Alignment sceneTrailing = Qt::AlignRight | Qt::AlignTop;

} // namespace

// Cards laid one under the other from a top-left corner, at a fixed width.
struct CalendarGridScene::Stack {
    // These members are filled by position in the builders' braces, so reordering them changes
    // what each value means. The references tie a stack to the builder's own scene, calendar and
    // metrics; it is made for one row or cell and dropped.
    Scene& scene;
    const TaskCalendar& calendar;
    const Metrics& metrics;
    qreal x;
    qreal y;
    qreal width;
    qreal spacing;
    // Stays true until something is placed; `used` needs it, because otherwise an untouched stack
    // would report minus one spacing.
    bool isEmpty = true;

    // A title line over a time line: with the default metrics 14 + 15 + 2 + 13 = 44.
    qreal blockHeight() const
    {
        return 2 * cardPadding + metrics.caption + cardLineSpacing + metrics.caption2;
    }
    // One line only, 8 + 15 = 23 by default. The day's strip works out the same sum itself to wrap
    // its lines, so the two must stay equal.
    qreal pillHeight() const { return 2 * pillPadding + metrics.caption; }
    // Adds the spacing after the last item too, which `used` takes off again.
    void advance(qreal height)
    {
        y += height + spacing;
        isEmpty = false;
    }
    // The card is placed at the current `y` before `advance` moves it. Pills carry an empty time
    // text since they are one line high.
    void event(const CalendarEventSummary& event, CardKind kind)
    {
        const qreal height = kind == CardKind::eventPill ? pillHeight() : blockHeight();
        scene.m_cards.append({kind, QRectF(x, y, width, height),
                              CalendarEventCardContent::title(event),
                              kind == CardKind::eventPill
                                  ? QString()
                                  : CalendarEventCardContent::timeText(event, calendar.timeZone()),
                              event, nullptr, CalendarEventCardContent::isStruckThrough(event)});
        advance(height);
    }
    // The card keeps the task's pointer rather than a copy, so the tasks must outlive the scene.
    // An event card holds its own copy of the event.
    void task(const IssueTask* task, CardKind kind)
    {
        const qreal height = kind == CardKind::taskPill ? pillHeight() : blockHeight();
        scene.m_cards.append({kind, QRectF(x, y, width, height), task->title(),
                              kind == CardKind::taskPill
                                  ? QString()
                                  : CalendarPlacementRules::taskTimeText(*task, calendar),
                              std::nullopt, task, false});
        advance(height);
    }
    // Goes into the texts and not the cards, so `cardAt` finds nothing under this line.
    void overflow(const QString& text)
    {
        scene.m_texts.append({TextKind::overflow, QRectF(x, y, width, metrics.caption2), text});
        advance(metrics.caption2);
    }
    // The items of a row or cell within its limits, and the "+N" line past them.
    void fill(const Events& events, CardKind eventKind, const Tasks& tasks, CardKind taskKind,
              L::Limits limits, bool namesItems = false)
    {
        // The results index straight into both lists, so `L::shown` must not return more than the
        // sizes given to it. Events come first, then tasks, then the line for the rest.
        const L::Shown shown = L::shown(int(events.size()), int(tasks.size()), limits);
        for (int i = 0; i < shown.events; ++i)
            event(events[i], eventKind);
        for (int i = 0; i < shown.tasks; ++i)
            task(tasks[i], taskKind);
        // The day passes `namesItems` to have the items named after the number; week and month
        // cells leave it off and print just the number, such as +3.
        if (shown.overflow > 0)
            overflow(u'+' + (namesItems ? CountPhrase::of(shown.overflow,
                                                          QStringLiteral("item neste horário"),
                                                          QStringLiteral("itens neste horário"))
                                        : QString::number(shown.overflow)));
    }
    // The height the stack took from `top`, without the spacing after its last card.
    qreal used(qreal top) const { return isEmpty ? 0 : y - spacing - top; }
};

// Puts the tasks without a time in a wrapping strip on top, then 24 hour rows below it. Rows grow
// with their cards, so an hour's position can't be computed from its number and is recorded
// instead.
CalendarGridScene CalendarGridScene::day(const Input& input, const TaskCalendar& calendar)
{
    Scene scene;
    const Metrics& m = input.metrics;
    const qreal width = input.width;
    qreal y = 0;
    const Tasks strip = CalendarPlacementRules::unscheduledTasks(input.tasks);
    if (!strip.isEmpty()) {
        scene.m_texts.append(
            {TextKind::caption, QRectF(0, y, width, m.caption), QStringLiteral("Sem horário")});
        y += m.caption + flowSpacing;
        // On a view narrower than 220 the pill shrinks to the view, one to a line.
        const qreal pillWidth = std::min(taskPillWidth, width);
        const qreal pillHeight = 2 * pillPadding + m.caption;
        qreal x = 0;
        for (const IssueTask* task : strip) {
            // `x > 0` keeps the first pill of a line from wrapping. At width 500 the second pill
            // starts at 226 and ends at 446, so it fits; the third would start at 452 and end at
            // 672, so it goes to the next line.
            if (x > 0 && x + pillWidth > width) {
                x = 0;
                y += pillHeight + flowSpacing;
            }
            // A stack for a single card: its own downward move is discarded and the loop steps `x`
            // and `y` itself.
            Stack pill{scene, calendar, m, x, y, pillWidth, 0};
            pill.task(task, CardKind::taskPill);
            x += pillWidth + flowSpacing;
        }
        // `y` is still the top of the last line of pills, so that line's height is added here,
        // once.
        y += pillHeight + dayPartSpacing;
    }
    const qreal tableTop = y;
    QList<int> hours;
    for (int hour = 0; hour < 24; ++hour)
        hours.append(hour);
    // The cards start at 10 + 48 + 10 = 68 and stop 10 before the right edge, so a width of 600
    // leaves 522. Below 78 the width is held at 0 rather than going negative.
    const qreal contentX = dayRowInset + dayLabelWidth + dayPartSpacing;
    const qreal contentWidth = std::max<qreal>(width - contentX - dayRowInset, 0);
    std::optional<int> firstTimedHour;
    for (const int hour : hours) {
        // `hourTop` uses the hour as the index, so exactly one top is added per hour, in order,
        // before `y` moves on.
        scene.m_hourTops.append(y);
        scene.m_texts.append({TextKind::hourLabel,
                              QRectF(dayRowInset, y + dayRowPadding + 8, dayLabelWidth, m.caption),
                              QStringLiteral("%1:00").arg(hour, 2, 10, QChar(u'0')),
                              sceneTrailing});
        Stack column{scene, calendar, m, contentX, y + dayRowPadding, contentWidth, 6};
        const Events events =
            CalendarPlacementRules::eventsForHour(input.events, hour, hours, calendar);
        const Tasks timed = CalendarPlacementRules::timedTasksForHour(input.tasks, hour, calendar);
        // An all-day event in the hour's list does not count as timed, so it can't decide where
        // the day opens.
        const bool hasTimedEvent = std::any_of(events.cbegin(), events.cend(),
                                               [](const auto& event) { return !event.isAllDay; });
        if (!firstTimedHour && (hasTimedEvent || !timed.isEmpty()))
            firstTimedHour = hour;
        column.fill(events, CardKind::eventBlock, timed, CardKind::taskBlock, L::dayHourRow, true);
        // An empty row counts 26, which with padding makes 34 and so falls back to the minimum of
        // 40. One block gives 44 + 8 = 52 with the default metrics. `used` must get the same top
        // the stack was built with.
        const qreal content = column.isEmpty ? 26 : column.used(y + dayRowPadding);
        y += std::max(L::dayRowMinimumHeight, content + 2 * dayRowPadding);
        // The line lies on the row's bottom edge, and the next row starts 1 below it.
        scene.m_dividers.append(QLineF(0, y, width, y));
        y += 1;
    }
    // Added last because the table's height is known only after all the hours.
    scene.m_areas.append({AreaKind::dayTable, QRectF(0, tableTop, width, y - tableTop)});
    scene.m_size = QSizeF(width, y);
    scene.m_openingHour = openingHour(input, calendar, firstTimedHour);
    return scene;
}

// The card's text sits inside both the cell's and the card's padding: by default 66 + 2 * 13 = 92,
// against 34 + 16 = 50 for the header, so 92 wins.
qreal CalendarGridScene::readableWeekColumnWidth(const Metrics& metrics)
{
    return std::max(metrics.cardHoursWidth + 2 * (weekCellPadding + cardPadding),
                    metrics.dayHeaderWidth + 2 * weekHeaderPadding);
}

// By default the widest cell text is the pill's 64, and 64 + 16 = 80 exceeds the header's 30. The
// weekday name gets no padding because it is laid across the whole column.
qreal CalendarGridScene::readableMonthColumnWidth(const Metrics& metrics)
{
    const qreal cell =
        std::max({metrics.monthDayLabelWidth, metrics.pillHourWidth, metrics.overflowWidth});
    return std::max(cell + 2 * monthCellPadding, metrics.monthHeaderWidth);
}

CalendarGridScene CalendarGridScene::week(const Input& input, const TaskCalendar& calendar)
{
    Scene scene;
    const Metrics& m = input.metrics;
    // The table's width follows from the columns and may differ from `input.width`, so the header,
    // the dividers and the scene's size use `columns.width()`.
    const L::Columns columns = L::weekColumns(input.width, readableWeekColumnWidth(m));
    const qreal width = columns.width();
    const QLocale locale(QStringLiteral("pt_BR"));
    // Padding, weekday, a gap of 2 and the day number: 16 + 15 + 2 + 24 = 57 by default. The day
    // number's top below repeats the same gap.
    const qreal headerHeight = 2 * weekHeaderPadding + m.caption + 2 + m.title3;
    scene.m_areas.append({AreaKind::headerRow, QRectF(0, 0, width, headerHeight)});
    scene.m_texts.append({TextKind::caption, QRectF(0, 0, weekHourLabelWidth - 8, headerHeight),
                          QStringLiteral("Hora"), Qt::AlignRight | Qt::AlignVCenter});
    for (int column = 0; column < input.days.size() && column < 7; ++column) {
        const QDateTime& day = input.days[column];
        const QRectF rect(columns.left(column), 0, columns.columnWidth, headerHeight);
        if (calendar.isSameDay(day, input.now))
            scene.m_areas.append({AreaKind::todayColumn, rect});
        // The weekday and number are read in the calendar's zone: 01:00 UTC on the 2nd is still
        // the 1st at UTC-3.
        const QDateTime local = day.toTimeZone(calendar.timeZone());
        scene.m_texts.append(
            {TextKind::weekday, QRectF(rect.left(), weekHeaderPadding, rect.width(), m.caption),
             locale.toString(local, QStringLiteral("ddd")), Qt::AlignHCenter | Qt::AlignTop});
        scene.m_texts.append(
            {TextKind::dayNumber,
             QRectF(rect.left(), weekHeaderPadding + m.caption + 2, rect.width(), m.title3),
             QString::number(local.date().day()), Qt::AlignHCenter | Qt::AlignTop});
    }
    qreal y = headerHeight;
    scene.m_dividers.append(QLineF(0, y, width, y));
    y += 1;

    // Cells are matched to the header by position, so entry `n` must belong to `input.days[n]`.
    const QList<CalendarPlacementRules::WeekDay> placed =
        CalendarPlacementRules::placeWeek(input.events, input.tasks, input.days, calendar);
    // One row of seven cells: each cell's stack from the row's top, then the row's height.
    const auto row = [&](AreaKind kind, qreal minimum, qreal labelTop, const QString& label,
                         const auto& fill) {
        scene.m_texts.append({TextKind::hourLabel,
                              QRectF(0, y + labelTop, weekHourLabelWidth - 8, m.caption), label,
                              sceneTrailing});
        qreal height = minimum;
        // Marks where this row's areas begin, so the stretch below leaves the header and earlier
        // rows alone.
        const qsizetype firstArea = scene.m_areas.size();
        for (int column = 0; column < placed.size() && column < 7; ++column) {
            Stack stack{scene,
                        calendar,
                        m,
                        columns.left(column) + weekCellPadding,
                        y + weekCellPadding,
                        columns.columnWidth - 2 * weekCellPadding,
                        weekStackSpacing};
            fill(stack, placed[column]);
            // The tallest cell decides for all seven. Two blocks in one cell take 44 + 5 + 44 =
            // 93, and with padding 105, which beats the hour row's minimum of 48.
            height = std::max(height, stack.used(y + weekCellPadding) + 2 * weekCellPadding);
            scene.m_areas.append({kind, QRectF(columns.left(column), y, columns.columnWidth, 0)});
        }
        for (qsizetype i = firstArea; i < scene.m_areas.size(); ++i)
            scene.m_areas[i].rect.setHeight(height);
        y += height;
        scene.m_dividers.append(QLineF(0, y, width, y));
        y += 1;
    };
    // The row is left out when no day has anything for it, and the pinned band is then the header
    // alone.
    const bool hasUntimedRow =
        std::any_of(placed.cbegin(), placed.cend(), [](const CalendarPlacementRules::WeekDay& d) {
            return !d.allDay.isEmpty() || !d.unscheduled.isEmpty();
        });
    if (hasUntimedRow)
        row(AreaKind::untimedCell, L::weekUntimedMinimumHeight, 10, QStringLiteral("Sem hora"),
            [](Stack& stack, const CalendarPlacementRules::WeekDay& day) {
                stack.fill(day.allDay, CardKind::eventBlock, day.unscheduled, CardKind::taskPill,
                           L::weekUntimedCell);
            });
    // Must be taken after the untimed row and before the first hour, since `isPinned` splits the
    // cards at this height. By default it is 58 without an untimed row, and 111 with one at its
    // minimum height: 58 + 52 + 1.
    scene.m_pinnedHeight = y;
    std::optional<int> firstTimedHour;
    for (int hour = 0; hour < 24; ++hour) {
        // Recorded before `row` runs, because `row` moves `y` to the next hour.
        scene.m_hourTops.append(y);
        // Both lists are indexed by hour, so a placed day must hold 24 entries in each. All-day
        // events are read from `allDay` for the row above.
        if (!firstTimedHour && std::any_of(placed.cbegin(), placed.cend(), [hour](const auto& day) {
                return !day.events[hour].isEmpty() || !day.tasks[hour].isEmpty();
            }))
            firstTimedHour = hour;
        row(AreaKind::hourCell, L::weekRowMinimumHeight, 6,
            QStringLiteral("%1:00").arg(hour, 2, 10, QChar(u'0')),
            [hour](Stack& stack, const CalendarPlacementRules::WeekDay& day) {
                stack.fill(day.events[hour], CardKind::eventBlock, day.tasks[hour],
                           CardKind::taskBlock, L::weekCell);
            });
    }
    scene.m_size = QSizeF(width, y);
    scene.m_openingHour = openingHour(input, calendar, firstTimedHour);
    return scene;
}

CalendarGridScene CalendarGridScene::month(const Input& input, const TaskCalendar& calendar)
{
    Scene scene;
    const Metrics& m = input.metrics;
    const L::Columns columns = L::monthColumns(input.width, readableMonthColumnWidth(m));
    const QLocale locale(QStringLiteral("pt_BR"));
    // Cells fill their columns by position, so the headings must start from the first day shown.
    // Without days the current time stands in, as `first()` needs a non-empty list.
    const QStringList symbols = RollingCalendarLogic::weekdaySymbols(
        input.days.isEmpty() ? input.now : input.days.first(), calendar, locale);
    for (int column = 0; column < symbols.size(); ++column)
        scene.m_texts.append({TextKind::monthHeader,
                              QRectF(columns.left(column), 0, columns.columnWidth, m.caption),
                              symbols[column], Qt::AlignHCenter | Qt::AlignTop});
    qreal y = m.caption + L::monthRowSpacing;
    // Each pass lays out one row of up to seven days; the last may be shorter.
    for (qsizetype start = 0; start < input.days.size(); start += 7) {
        qreal height = L::monthCellMinimumHeight;
        const qsizetype firstArea = scene.m_areas.size();
        for (qsizetype i = start; i < std::min(start + 7, input.days.size()); ++i) {
            const QDateTime& day = input.days[i];
            const qreal left = columns.left(int(i - start));
            const qreal inner = columns.columnWidth - 2 * monthCellPadding;
            const QDateTime local = day.toTimeZone(calendar.timeZone());
            const bool showsMonth =
                CalendarPlacementRules::shouldShowMonth(input.days, day, calendar);
            scene.m_texts.append(
                {TextKind::dayLabel,
                 QRectF(left + monthCellPadding, y + monthCellPadding, inner, m.caption),
                 locale.toString(local,
                                 showsMonth ? QStringLiteral("d MMM") : QStringLiteral("d"))});
            // Starts below the day label: cell padding, label line and one spacing. The `used`
            // call further down repeats this sum and must change along with it.
            Stack stack{scene,
                        calendar,
                        m,
                        left + monthCellPadding,
                        y + monthCellPadding + m.caption + weekStackSpacing,
                        inner,
                        weekStackSpacing};
            stack.fill(CalendarPlacementRules::eventsForDay(input.events, day, calendar),
                       CardKind::eventPill,
                       CalendarPlacementRules::tasksForDay(input.tasks, day, calendar),
                       CardKind::taskPill, L::monthCell);
            // The label counts even in an empty cell, which needs 15 + 16 = 31 and so stays at
            // 118. Five pills take 135, and with the label, spacing and padding 171.
            const qreal content = m.caption + (stack.isEmpty ? 0 : weekStackSpacing) +
                                  stack.used(y + monthCellPadding + m.caption + weekStackSpacing);
            height = std::max(height, content + 2 * monthCellPadding);
            scene.m_areas.append({AreaKind::monthCell, QRectF(left, y, columns.columnWidth, 0)});
        }
        for (qsizetype i = firstArea; i < scene.m_areas.size(); ++i)
            scene.m_areas[i].rect.setHeight(height);
        y += height + L::monthRowSpacing;
    }
    // Takes off the gap after the last row; without any days this leaves just the heading's
    // height. The hour tops, pinned height and opening hour keep their empty defaults.
    scene.m_size = QSizeF(columns.width(), y - L::monthRowSpacing);
    return scene;
}

std::optional<qreal> CalendarGridScene::hourTop(int hour) const
{
    // The month records no tops, so every hour gives none there.
    if (hour < 0 || hour >= m_hourTops.size())
        return std::nullopt;
    return m_hourTops[hour];
}

int CalendarGridScene::openingHour(const Input& input, const TaskCalendar& calendar,
                                   std::optional<int> firstTimedHour)
{
    // Reads `days` for the day grid as well: left empty, today is not recognised and the view
    // opens at the first timed hour or at 8. When today is shown, the clock wins over any items:
    // 09:30 opens at 8, and 00:20 is held at 0.
    const bool showsToday =
        std::any_of(input.days.cbegin(), input.days.cend(),
                    [&](const QDateTime& day) { return calendar.isSameDay(day, input.now); });
    // An hour of what came before the current time stays in view above it.
    if (showsToday)
        return std::max(input.now.toTimeZone(calendar.timeZone()).time().hour() - 1, 0);
    return firstTimedHour.value_or(8);
}

// `card` is an index into `cards()` and is not checked, so it must be in range. Only pinned cards
// move, and only for an offset above 0.
QRectF CalendarGridScene::shownRect(int card, qreal pinnedOffset) const
{
    const QRectF& rect = m_cards[card].rect;
    return pinnedOffset > 0 && isPinned(rect) ? rect.translated(0, pinnedOffset) : rect;
}

// `point` is in the grid's own coordinates, not the view's, as it is compared with the laid out
// rectangles.
std::optional<int> CalendarGridScene::cardAt(const QPointF& point, qreal pinnedOffset) const
{
    const bool moved = pinnedOffset > 0 && m_pinnedHeight > 0;
    const bool inBand =
        moved && point.y() >= pinnedOffset && point.y() < pinnedOffset + m_pinnedHeight;
    for (int i = 0; i < m_cards.size(); ++i) {
        // Inside the shifted band only pinned cards can match, outside it only the others. With a
        // band of 111 shifted by 300, a point at y 330 skips an hour card laid out there, since
        // the band covers it.
        if (moved && inBand != isPinned(m_cards[i].rect))
            continue;
        if (shownRect(i, pinnedOffset).contains(point))
            return i;
    }
    return std::nullopt;
}

// The geometry of the calendar's grids as plain values: how many cards a row, cell or day
// shows before its "+N" line, the widths of the week's label and day columns and of the
// month's seven columns for the width the screen has, and which column, row or day cell a
// point falls in, for clicks and accessibility.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace CalendarGridLayout {

struct Limits {
    int events;
    int tasks;
};
// A day view's hour row, a week's hour cell and its row above the hours, a month cell.
inline constexpr Limits dayHourRow{3, 3};
inline constexpr Limits weekCell{2, 2};
inline constexpr Limits weekUntimedCell{2, 2};
inline constexpr Limits monthCell{2, 3};

struct Shown {
    int events = 0;
    int tasks = 0;
    // The items beyond the limits; a "+N" line when above 0.
    int overflow = 0;
    bool operator==(const Shown&) const = default;
};
Shown shown(int events, int tasks, Limits limits);

inline constexpr qreal maximumColumnWidth = 260;
inline constexpr qreal weekLabelWidth = 64;
inline constexpr qreal monthColumnSpacing = 8;
inline constexpr qreal monthRowSpacing = 8;
inline constexpr qreal dayRowMinimumHeight = 40;
inline constexpr qreal weekRowMinimumHeight = 48;
inline constexpr qreal weekUntimedMinimumHeight = 52;
inline constexpr qreal monthCellMinimumHeight = 118;

// Seven day columns after an optional label column; wider screens leave the rest empty,
// narrower ones scroll. Columns go down to the narrowest that keeps their texts readable
// (`readableColumnWidth`, rounded up to a whole pixel).
struct Columns {
    qreal labelWidth = 0;
    qreal columnWidth = 0;
    qreal spacing = 0;

    qreal width() const { return labelWidth + 7 * columnWidth + 6 * spacing; }
    qreal left(int column) const { return labelWidth + column * (columnWidth + spacing); }
    // The day column under `x`; none over the label column, a gap or past the last column.
    std::optional<int> columnAt(qreal x) const;
};
Columns weekColumns(qreal availableWidth, qreal readableColumnWidth);
Columns monthColumns(qreal availableWidth, qreal readableColumnWidth);

// The row under `y` of rows of these heights, `spacing` apart; none in a gap or below.
std::optional<int> rowAt(const QList<qreal>& heights, qreal spacing, qreal y);
// The month's day cell under `point`, as an index into its days; the last row may be short.
std::optional<int> monthCellAt(const Columns& columns, const QList<qreal>& rowHeights, int dayCount,
                               const QPointF& point);

} // namespace CalendarGridLayout

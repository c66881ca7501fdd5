// The kanban board's geometry in its own coordinate space ("board"): the column sizing for an
// available width, the column frames with their headers, cards and empty placeholders, the
// insertion markers between cards, the card under a point, and the horizontal scroll state.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <optional>

struct BoardHorizontalEdges {
    bool canScrollLeft = false;
    bool canScrollRight = false;
    int currentColumn = 0;

    bool operator==(const BoardHorizontalEdges&) const = default;
};

namespace TaskBoardLayout {

inline constexpr qreal contentMargin = 16;
// A divider is 1 point wide with 8 on either side.
inline constexpr qreal dividerWidth = 17;
// The narrowest column whose cards still read whole: a title of two short words a line, and
// the chips below it.
inline constexpr qreal minimumColumnWidth = 160;
// Four columns at their narrowest, with the margins and the three dividers: the board
// scrolls sideways only below this.
inline constexpr qreal minimumKanbanWidth =
    4 * minimumColumnWidth + 3 * dividerWidth + 2 * contentMargin;
inline constexpr qreal dividerInset = 28;
inline constexpr qreal columnInset = 4;
inline constexpr qreal columnTopInset = 2;
inline constexpr qreal headerSpacing = 10;
inline constexpr qreal cardSpacing = 10;
inline constexpr qreal bottomPadding = 4;
inline constexpr qreal placeholderMinHeight = 60;
inline constexpr qreal markerHeight = 3;
inline constexpr qreal scrollEdgeSlack = 8;

// At least `minimumKanbanWidth` wide; each of the four columns takes a quarter of what the
// margins and the three dividers leave.
qreal kanbanContentWidth(qreal availableWidth);
qreal kanbanColumnWidth(qreal availableWidth);

BoardHorizontalEdges horizontalEdges(qreal offset, qreal contentWidth, qreal containerWidth,
                                     int columnCount);
// The column a scroll button moves to: from the visible column (else the current one) by
// `delta`, kept within the columns.
int scrollTarget(std::optional<int> visibleColumn, const BoardHorizontalEdges& edges, int delta,
                 int columnCount);

} // namespace TaskBoardLayout

class TaskBoardGeometry {
public:
    struct Column {
        ExecutionStatus status = ExecutionStatus::todo;
        QRectF frame;
        QRectF header;
        QList<QRectF> cards;
        // Where an empty column shows its placeholder; empty when it has cards.
        QRectF placeholder;
        // The divider before the column; empty for the first.
        QRectF divider;
    };

    // `cardHeights` holds, per column, the height of each card in display order.
    static TaskBoardGeometry layout(qreal availableWidth, qreal availableHeight, qreal headerHeight,
                                    const QList<ExecutionStatus>& statuses,
                                    const QList<QList<qreal>>& cardHeights);

    const QList<Column>& columns() const { return m_columns; }
    QSizeF contentSize() const { return m_contentSize; }
    qreal columnWidth() const { return m_columnWidth; }

    // The column and position of the card under `point`.
    struct CardPosition {
        int column = 0;
        int index = 0;
        bool operator==(const CardPosition&) const = default;
    };
    std::optional<CardPosition> cardAt(const QPointF& point) const;
    // The marker of a drop at `index` of `column`: in the gap above that card, or below the
    // last one; the placeholder of an empty column.
    QRectF insertionMarker(int column, int index) const;

private:
    QList<Column> m_columns;
    QSizeF m_contentSize;
    qreal m_columnWidth = 0;
};

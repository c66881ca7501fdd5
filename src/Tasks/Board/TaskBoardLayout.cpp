/*
 * Computes the board's rectangles and scroll state from plain sizes, without touching widgets. The
 * layout pass stacks each column's header and cards first and gives the columns their shared
 * height afterwards, once the tallest is known. Hit testing and drop markers then read those
 * stored rectangles, so a change of card heights or available size needs a new layout.
 */
#include "Tasks/Board/TaskBoardLayout.h"

#include <algorithm>
#include <cmath>

namespace TaskBoardLayout {

qreal kanbanContentWidth(qreal availableWidth)
{
    return std::max(availableWidth, minimumKanbanWidth);
}

qreal kanbanColumnWidth(qreal availableWidth)
{
    // At 1043 wide, 1043 - 51 - 32 leaves 960, so 240 a column; at 723 or below it is 160. The
    // factor and the three dividers fix the count at four.
    return (kanbanContentWidth(availableWidth) - 3 * dividerWidth - 2 * contentMargin) * 0.25;
}

BoardHorizontalEdges horizontalEdges(qreal offset, qreal contentWidth, qreal containerWidth,
                                     int columnCount)
{
    const qreal maximum = std::max<qreal>(contentWidth - containerWidth, 0);
    // Content that fits has no scroll range; the test avoids dividing by zero.
    const qreal progress = maximum > 0 ? offset / maximum : 0;
    const int last = std::max(columnCount - 1, 0);
    BoardHorizontalEdges edges;
    // With a range of 200 and four columns, offset 100 gives 0.5 * 3 = 1.5, rounded to column 2.
    // The clamp covers offsets outside the range.
    edges.currentColumn = std::clamp(int(std::round(progress * last)), 0, last);
    // The slack keeps an offset within 8 of an end from counting as scrollable that way.
    edges.canScrollLeft = offset > scrollEdgeSlack;
    edges.canScrollRight = offset < maximum - scrollEdgeSlack;
    return edges;
}

int scrollTarget(std::optional<int> visibleColumn, const BoardHorizontalEdges& edges, int delta,
                 int columnCount)
{
    const int last = std::max(columnCount - 1, 0);
    const int from = visibleColumn && *visibleColumn >= 0 && *visibleColumn <= last
                         ? *visibleColumn
                         : edges.currentColumn;
    return std::clamp(from + delta, 0, last);
}

} // namespace TaskBoardLayout

using namespace TaskBoardLayout;

TaskBoardGeometry TaskBoardGeometry::layout(qreal availableWidth, qreal availableHeight,
                                            qreal headerHeight,
                                            const QList<ExecutionStatus>& statuses,
                                            const QList<QList<qreal>>& cardHeights)
{
    TaskBoardGeometry geometry;
    geometry.m_columnWidth = kanbanColumnWidth(availableWidth);
    const qreal c = geometry.m_columnWidth;
    qreal tallest = 0;
    geometry.m_columns.reserve(statuses.size());
    for (qsizetype i = 0; i < statuses.size(); ++i) {
        Column column;
        column.status = statuses[i];
        const qreal left = contentMargin + qreal(i) * (c + dividerWidth);
        column.frame = QRectF(left, contentMargin, c, 0);
        const qreal innerLeft = left + columnInset;
        const qreal innerWidth = c - 2 * columnInset;
        column.header = QRectF(innerLeft, contentMargin + columnTopInset, innerWidth, headerHeight);
        qreal y = column.header.bottom() + headerSpacing;
        // A column without a height list counts as empty and gets a placeholder.
        const QList<qreal> heights = i < cardHeights.size() ? cardHeights[i] : QList<qreal>{};
        column.cards.reserve(heights.size());
        for (const qreal height : heights) {
            column.cards.append(QRectF(innerLeft, y, innerWidth, height));
            y += height + cardSpacing;
        }
        if (column.cards.isEmpty()) {
            column.placeholder = QRectF(innerLeft, y, innerWidth, placeholderMinHeight);
            tallest = std::max(tallest, column.placeholder.bottom());
        } else {
            tallest = std::max(tallest, column.cards.last().bottom() + bottomPadding);
        }
        geometry.m_columns.append(column);
    }
    const qreal height = std::max(availableHeight, tallest + contentMargin);
    for (qsizetype i = 0; i < geometry.m_columns.size(); ++i) {
        Column& column = geometry.m_columns[i];
        column.frame.setHeight(height - 2 * contentMargin);
        // The line sits in the middle of the gap: with 160-wide columns the first gap runs from
        // 176 to 193 and its line from 184 to 185.
        if (i > 0)
            column.divider = QRectF(column.frame.left() - dividerWidth / 2 - 0.5,
                                    column.frame.top() + dividerInset, 1,
                                    std::max<qreal>(column.frame.height() - 2 * dividerInset, 0));
    }
    geometry.m_contentSize = QSizeF(kanbanContentWidth(availableWidth), height);
    return geometry;
}

std::optional<TaskBoardGeometry::CardPosition> TaskBoardGeometry::cardAt(const QPointF& point) const
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const Column& column = m_columns[i];
        if (point.x() < column.header.left() || point.x() > column.header.right())
            continue;
        // Cards are stacked top to bottom: the first whose bottom is not above the point.
        const auto found =
            std::lower_bound(column.cards.cbegin(), column.cards.cend(), point.y(),
                             [](const QRectF& card, qreal y) { return card.bottom() < y; });
        // In the gap between two cards the search finds the lower one, whose top is still below
        // the point, so nothing is hit.
        if (found != column.cards.cend() && found->top() <= point.y())
            return CardPosition{int(i), int(found - column.cards.cbegin())};
        return std::nullopt;
    }
    return std::nullopt;
}

QRectF TaskBoardGeometry::insertionMarker(int column, int index) const
{
    const Column& at = m_columns.at(column);
    if (at.cards.isEmpty())
        return at.placeholder;
    // With a card top at 100 the gap centre is 95 and the 3-high marker starts at 93.5. An index
    // at or past the card count means after the last card; a negative one must not be passed.
    const qreal gapCentre = index < at.cards.size() ? at.cards[index].top() - cardSpacing / 2
                                                    : at.cards.last().bottom() + cardSpacing / 2;
    return QRectF(at.header.left() + 2, gapCentre - markerHeight / 2, at.header.width() - 4,
                  markerHeight);
}

/*
 * Lays out child widgets in rows of equal columns without a QLayout. One routine, layoutCells,
 * both measures for heightForWidth and sizeHint and places the cells after a resize or a change of
 * content, so the height reported and the height used agree. m_cells finds a widget by id, m_ids
 * gives the order, and orderedCells joins the two and adds the creation tile.
 */
#include "DesignSystem/Layout/AdaptiveGrid.h"

namespace DesignSystem {

AdaptiveGrid::AdaptiveGrid(qreal minTileWidth, qreal maxTileWidth, qreal spacing,
                           CellFactory content, QWidget* parent)
    : QWidget(parent), m_minTileWidth(minTileWidth), m_maxTileWidth(maxTileWidth),
      m_spacing(spacing), m_content(std::move(content))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void AdaptiveGrid::setItems(const QStringList& ids)
{
    QHash<QString, QWidget*> kept;
    for (const QString& id : ids) {
        // Taking each reused cell out leaves in m_cells just those whose id is gone, which are
        // deleted after the loop. Ids must be distinct, as the map holds one cell for each.
        QWidget* cell = m_cells.take(id);
        if (!cell) {
            cell = m_content(id);
            cell->setParent(this);
            // A widget given a new parent is hidden until shown.
            cell->show();
        }
        kept.insert(id, cell);
    }
    qDeleteAll(m_cells);
    m_cells = kept;
    m_ids = ids;
    updateGeometry();
    // Placed at once, because a grid whose size does not change gets no resize event.
    layoutCells(width(), true);
}

void AdaptiveGrid::setCreationCell(QWidget* creation)
{
    delete m_creation;
    m_creation = creation;
    creation->setParent(this);
    creation->show();
    updateGeometry();
    layoutCells(width(), true);
}

QList<QWidget*> AdaptiveGrid::orderedCells() const
{
    QList<QWidget*> cells;
    for (const QString& id : m_ids)
        cells << m_cells.value(id);
    // The QPointer turns null if the tile is deleted elsewhere, and the grid then ends with the
    // items.
    if (m_creation)
        cells << m_creation;
    return cells;
}

AdaptiveGridColumns AdaptiveGrid::columns() const
{
    return AdaptiveGridColumns::make(width(), m_minTileWidth, m_maxTileWidth, m_spacing);
}

// Places the cells row by row; returns the height they take.
int AdaptiveGrid::layoutCells(int width, bool apply) const
{
    const AdaptiveGridColumns grid =
        AdaptiveGridColumns::make(width, m_minTileWidth, m_maxTileWidth, m_spacing);
    const QList<QWidget*> cells = orderedCells();
    // Rounded down so a cell never exceeds its column, while x is computed from the unrounded
    // width so errors do not add up. With columns of 100.5 and a spacing of 10, cells are 100 wide
    // and start at 0, 111 and 221.
    const int cellWidth = qFloor(grid.width);
    int y = 0;
    // Seven cells in three columns give rows starting at 0, 3 and 6. The loop ends only if the
    // count is at least 1.
    for (int row = 0; row * grid.count < cells.size(); ++row) {
        int rowHeight = 0;
        for (int column = 0; column < grid.count; ++column) {
            const int index = row * grid.count + column;
            if (index >= cells.size())
                break;
            QWidget* cell = cells[index];
            const int h = cell->hasHeightForWidth() ? cell->heightForWidth(cellWidth)
                                                    : cell->sizeHint().height();
            rowHeight = std::max(rowHeight, h);
            // Right to left, the first cell takes the trailing edge and each row fills leftwards.
            const int x = qRound(column * (grid.width + m_spacing));
            if (apply)
                cell->setGeometry(layoutDirection() == Qt::RightToLeft ? width - x - cellWidth : x,
                                  y, cellWidth, h);
        }
        y += rowHeight + static_cast<int>(m_spacing);
    }
    // Each row added a gap below itself, and the last one is taken off: two rows of 40 with a
    // spacing of 10 reach 100 and return 90.
    return cells.isEmpty() ? 0 : y - static_cast<int>(m_spacing);
}

int AdaptiveGrid::heightForWidth(int width) const
{
    return layoutCells(width, false);
}

QSize AdaptiveGrid::sizeHint() const
{
    const int width = qCeil(m_minTileWidth);
    // The height is that for the present width, but for no less than one tile, as the grid may
    // still be narrower than that.
    return {width, heightForWidth(std::max(width, this->width()))};
}

void AdaptiveGrid::resizeEvent(QResizeEvent*)
{
    layoutCells(width(), true);
}

} // namespace DesignSystem

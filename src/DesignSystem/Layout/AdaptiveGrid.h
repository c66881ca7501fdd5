// A grid of tiles whose column count follows its width (see AdaptiveGridColumns), filled row by
// row with one cell per item, each aligned to the leading edge of its cell. Cells are kept by
// item id, so a cell keeps its state when the items are reordered. A catalog grid ends with a
// creation tile after the items.
#pragma once

#include "DesignSystem/Rules/AdaptiveGridColumns.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace DesignSystem {

class AdaptiveGrid : public QWidget {
public:
    using CellFactory = std::function<QWidget*(const QString& id)>;

    AdaptiveGrid(qreal minTileWidth, qreal maxTileWidth, qreal spacing, CellFactory content,
                 QWidget* parent = nullptr);

    // Cells of ids seen before are kept; the others are made with the factory.
    void setItems(const QStringList& ids);
    // The tile after the items (a catalog grid's creation card); it owns the last cell.
    void setCreationCell(QWidget* creation);
    QWidget* cell(const QString& id) const { return m_cells.value(id); }
    // The cells in grid order, the creation tile last.
    QList<QWidget*> orderedCells() const;
    AdaptiveGridColumns columns() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int layoutCells(int width, bool apply) const;

    qreal m_minTileWidth;
    qreal m_maxTileWidth;
    qreal m_spacing;
    CellFactory m_content;
    QStringList m_ids;
    QHash<QString, QWidget*> m_cells;
    QPointer<QWidget> m_creation;
};

} // namespace DesignSystem

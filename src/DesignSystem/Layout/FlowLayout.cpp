/*
 * A wrapping layout whose arithmetic sits in two static functions, one measuring the total size
 * and one giving each item's corner. Size queries and setGeometry feed both with the size hints of
 * the items that are not hidden. The two functions apply the same wrapping test, so a change to
 * one must be made in the other, or the reported height no longer matches the lines placed.
 */
#include "DesignSystem/Layout/FlowLayout.h"

#include <QStyle>
#include <QWidget>

#include <limits>

namespace DesignSystem {

FlowLayout::FlowLayout(qreal spacing, QWidget* parent) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, but deleting a widget's item leaves the widget itself to its
    // parent.
    qDeleteAll(m_items);
}

QSizeF FlowLayout::flowSize(const QList<QSizeF>& items, std::optional<qreal> proposedWidth,
                            qreal spacing)
{
    const qreal limit = proposedWidth.value_or(std::numeric_limits<qreal>::infinity());
    qreal x = 0;
    qreal lineHeight = 0;
    qreal finishedHeight = 0;
    qreal widest = 0;
    for (const QSizeF& item : items) {
        // The test uses x after the previous item's trailing spacing.
        if (x > 0 && x + item.width() > limit) {
            widest = std::max(widest, x - spacing);
            finishedHeight += lineHeight + spacing;
            x = 0;
            lineHeight = 0;
        }
        x += item.width() + spacing;
        lineHeight = std::max(lineHeight, item.height());
    }
    // Without items x - spacing is negative, and the clamp turns it into 0. It also caps the width
    // at the limit when a single item is wider.
    const qreal width = std::clamp(std::max(widest, x - spacing), 0.0, limit);
    return {width, finishedHeight + lineHeight};
}

QList<QPointF> FlowLayout::placements(const QList<QSizeF>& items, const QRectF& bounds,
                                      qreal spacing)
{
    QList<QPointF> corners;
    qreal x = bounds.left();
    qreal y = bounds.top();
    qreal lineHeight = 0;
    for (const QSizeF& item : items) {
        if (x > bounds.left() && x + item.width() > bounds.right()) {
            x = bounds.left();
            y += lineHeight + spacing;
            lineHeight = 0;
        }
        corners << QPointF(x, y);
        lineHeight = std::max(lineHeight, item.height());
        x += item.width() + spacing;
    }
    return corners;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items << item;
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // Qt walks a layout until itemAt returns null, so an index past the end has to be answered
    // rather than asserted.
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // The item leaves the list, so the destructor no longer deletes it and the caller owns it.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QList<QLayoutItem*> FlowLayout::shownItems() const
{
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            shown << item;
    return shown;
}

QList<QSizeF> FlowLayout::itemSizes() const
{
    QList<QSizeF> sizes;
    for (QLayoutItem* item : shownItems())
        sizes << QSizeF(item->sizeHint());
    return sizes;
}

QSize FlowLayout::sizeHint() const
{
    return flowSize(itemSizes(), std::nullopt, m_spacing).toSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize smallest;
    // The widest and the tallest hint are enough, since the layout can always fall back to one
    // item per line.
    for (QLayoutItem* item : shownItems())
        smallest = smallest.expandedTo(item->sizeHint());
    return smallest;
}

int FlowLayout::heightForWidth(int width) const
{
    // Rounding up keeps a fractional height from cutting off the last line.
    return qCeil(flowSize(itemSizes(), width, m_spacing).height());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QLayoutItem*> shown = shownItems();
    const QList<QSizeF> sizes = itemSizes();
    const QList<QPointF> corners = placements(sizes, rect, m_spacing);
    // Right to left, each line runs from the right edge, as a box layout mirrors.
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    for (int i = 0; i < shown.size(); ++i)
        shown[i]->setGeometry(
            QStyle::visualRect(direction, rect, QRect(corners[i].toPoint(), sizes[i].toSize())));
}

} // namespace DesignSystem

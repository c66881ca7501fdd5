/*
 * Pure arithmetic on window coordinates, with nothing remembered between calls: cardSize limits
 * the card and origin finds its corner.
 */
#include "DesignSystem/Rules/AppModalPopoverGeometry.h"

#include <algorithm>

namespace AppModalPopoverGeometry {

QPointF origin(const QSizeF& window, const QRectF& anchor, const QSizeF& menu)
{
    qreal y = anchor.bottom() + gap;
    // In a window 600 high, an anchor from 500 to 530 and a menu of 200 give 538 + 200 > 588, so y
    // becomes 500 - 200 - 8 = 292.
    if (y + menu.height() > window.height() - margin)
        y = anchor.top() - menu.height() - gap;
    qreal x = std::min(window.width() - menu.width() - margin, anchor.right() - menu.width());
    y = std::min(window.height() - menu.height() - margin, y);
    return {std::max(x, margin), std::max(y, margin)};
}

QSizeF cardSize(const QSizeF& window, qreal width, qreal contentHeight)
{
    // The floor of 1 keeps the height limit positive in windows under 25 points high.
    return {std::min(window.width() - 2 * margin, width),
            std::min(std::max(window.height() - 2 * margin, qreal(1)), contentHeight)};
}

} // namespace AppModalPopoverGeometry

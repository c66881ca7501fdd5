/*
 * Draws a priority's title centred in a tinted capsule and sizes itself to that text. Font, title
 * and selection feed both the size hint and the painting, so a change of priority must renew both.
 */
#include "DesignSystem/Controls/PriorityBadge.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"

#include <QPainter>

namespace DesignSystem {

PriorityBadge::PriorityBadge(PriorityLevel priority, bool isCardSelected, QWidget* parent)
    : QWidget(parent), m_priority(priority), m_isCardSelected(isCardSelected)
{
    setFont(textFont(TextStyle::caption2, QFont::DemiBold));
    setAccessibleName(priorityTitle(priority));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PriorityBadge::setPriority(PriorityLevel priority, bool isCardSelected)
{
    m_priority = priority;
    m_isCardSelected = isCardSelected;
    setAccessibleName(priorityTitle(priority));
    // Titles differ in width, so the layout has to ask for the size hint again.
    updateGeometry();
    update();
}

AdaptiveColor PriorityBadge::textColor() const
{
    return m_isCardSelected ? TaskCardSurfaceColor::selectedForeground()
                            : priorityColor(m_priority);
}

QSize PriorityBadge::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Leaves 6 at each side and 2 above and below: a title 40 wide in a font 13 high gives 52 by
    // 17.
    return {metrics.horizontalAdvance(priorityTitle(m_priority)) + 12, metrics.height() + 4};
}

void PriorityBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor color = textColor().resolve(this);
    // Half the height as radius makes the ends round; the fill is the text's own colour at 15%
    // opacity.
    fillRounded(painter, rect(), height() / 2.0, faded(color, 0.15));
    painter.setPen(color);
    painter.drawText(rect(), Qt::AlignCenter, priorityTitle(m_priority));
}

} // namespace DesignSystem

/*
 * Fills a widget one unit high with the separator colour, less the indent on its leading side.
 */
#include "DesignSystem/Controls/Divider.h"

#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace DesignSystem {

Divider::Divider(int leadingIndent, QWidget* parent)
    : QWidget(parent), m_leadingIndent(leadingIndent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Divider::paintEvent(QPaintEvent*)
{
    QRect line = rect();
    // With an indent of 40 in a width of 300, the line covers 40 to 299 left to right and 0 to 259
    // right to left.
    if (layoutDirection() == Qt::RightToLeft)
        line.setRight(line.right() - m_leadingIndent);
    else
        line.setLeft(m_leadingIndent);
    QPainter(this).fillRect(line, SystemColor::separator().resolve(this));
}

} // namespace DesignSystem

/*
 * Paints one line of text on a capsule of the same colour at 15 percent, with a fixed size taken
 * from the text.
 */
#include "Tasks/Widgets/List/RepoBadge.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QPainter>

using namespace DesignSystem;

namespace {

QFont repoBadgeFont()
{
    return textFont(TextStyle::caption2, QFont::DemiBold);
}

} // namespace

RepoBadge::RepoBadge(const QString& text, AdaptiveColor color, QWidget* parent)
    : QWidget(parent), m_text(text), m_color(color)
{
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize RepoBadge::sizeHint() const
{
    // Measured with the font paintEvent draws with; a different one would clip the text or loosen
    // the fit. Text 40 wide and 14 high gives 52 by 18: 6 on either side, 2 above and below.
    const QFontMetrics metrics(repoBadgeFont());
    return {metrics.horizontalAdvance(m_text) + 12, metrics.height() + 4};
}

void RepoBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_color.resolve(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(color, 0.15));
    painter.drawPath(capsulePath(rect()));
    painter.setFont(repoBadgeFont());
    painter.setPen(color);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

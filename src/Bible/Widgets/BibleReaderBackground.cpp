/*
 * Paints the window colour and over it a tint that grows from nothing at the top to 5 percent at
 * the bottom, or 6 in the dark scheme, with the colours resolved again at each paint.
 */
#include "Bible/Widgets/BibleReaderBackground.h"

#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QLinearGradient>
#include <QPainter>

using namespace DesignSystem;

void BibleReaderBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool dark = colorSchemeOf(this) == ColorScheme::dark;
    const QColor base = SystemColor::windowBackground().resolve(this);
    QColor tint = BrandColor::dawn().resolve(this);
    tint.setAlphaF(dark ? 0.06 : 0.05);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(1, tint);
    // The opaque base goes first, because the gradient is almost transparent and needs a colour to
    // blend with.
    painter.fillRect(rect(), base);
    painter.fillRect(rect(), gradient);
}

#include "moc_BibleReaderBackground.cpp"

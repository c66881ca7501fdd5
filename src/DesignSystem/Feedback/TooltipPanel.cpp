/*
 * Draws one line of text on a rounded card in a frameless window that sizes itself to the text.
 * The font is fixed in the constructor, and both the size and the painting follow from it.
 */
#include "DesignSystem/Feedback/TooltipPanel.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace DesignSystem {

static constexpr int tooltipHorizontalPadding = 8;
static constexpr int tooltipVerticalPadding = 5;

TooltipPanel::TooltipPanel(const QString& text)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus),
      m_text(text)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(textFont(TextStyle::caption));
    // Comes after setFont(), since sizeHint() measures with the current font.
    resize(sizeHint());
}

QSize TooltipPanel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A text 60 wide and 13 high gives a panel of 76 by 23.
    return {metrics.horizontalAdvance(m_text) + 2 * tooltipHorizontalPadding,
            metrics.height() + 2 * tooltipVerticalPadding};
}

void TooltipPanel::paintEvent(QPaintEvent*)
{
    // Colours are resolved at paint time, so a palette set after construction still counts.
    QPainter painter(this);
    const QRectF bounds = rect();
    // The regular material: the window background, slightly translucent.
    fillRounded(painter, bounds, 6, faded(SystemColor::windowBackground().resolve(this), 0.96));
    strokeInside(painter, bounds, 6, SystemColor::separator().resolve(this), 1);
    painter.setPen(SystemColor::primaryLabel().resolve(this));
    painter.drawText(bounds, Qt::AlignCenter, m_text);
}

} // namespace DesignSystem

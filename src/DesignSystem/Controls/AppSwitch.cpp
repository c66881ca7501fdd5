/*
 * Sizes and paints a switch whose state, text and toggling come from QAbstractButton. The size
 * hint, capsuleRect() and the painting share one geometry, so a change to a gap or margin in one
 * has to be matched in the others.
 */
#include "DesignSystem/Controls/AppSwitch.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace DesignSystem {

namespace {
constexpr int labelGap = 12;
}

AppSwitch::AppSwitch(const QString& title, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pointerCursor(this, true, false);
}

QSize AppSwitch::sizeHint() const
{
    // The 4 extra units leave 2 on each side for the focus ring. A label 100 wide and 16 high
    // gives 100 + 12 + 36 + 4 = 152 by 24.
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + labelGap + capsuleSize.width() + 4,
            std::max(metrics.height(), capsuleSize.height()) + 4};
}

QSize AppSwitch::minimumSizeHint() const
{
    // The same as the hint, so that a layout does not squeeze the label into the capsule.
    return sizeHint();
}

QRectF AppSwitch::capsuleRect() const
{
    return QRectF(width() - capsuleSize.width() - 2, (height() - capsuleSize.height()) / 2.0,
                  capsuleSize.width(), capsuleSize.height());
}

void AppSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = colorSchemeOf(this);
    // Set before any drawing, so it dims label, capsule and ring alike.
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    painter.setPen(SystemColor::primaryLabel().resolve(scheme));
    painter.setFont(font());
    painter.drawText(QRectF(0, 0, capsuleRect().left() - labelGap, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
    paintSwitch(painter, capsuleRect(), isChecked(), scheme);
    // The ring takes the 2 units kept around the capsule: 40 by 24 with a radius of 12.
    if (hasFocus())
        paintFocusRing(painter, capsuleRect().adjusted(-2, -2, 2, 2),
                       capsuleSize.height() / 2.0 + 2, scheme);
}

} // namespace DesignSystem

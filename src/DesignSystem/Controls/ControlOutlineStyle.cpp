/*
 * Runs the base style first and then strokes an outline on top, for the check box indicator, the
 * line edit frame and the combo box. One style object serves every control given to apply(), so it
 * holds no state of a single control; the colour comes from the option's palette at each draw.
 */
#include "DesignSystem/Controls/ControlOutlineStyle.h"

#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace DesignSystem {

static void strokeEdge(QPainter* painter, const QStyleOption* option, qreal radius)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, radius > 0);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(SystemColor::controlOutline().resolve(colorSchemeOf(option->palette)));
    // Half a unit in, a one-pixel antialiased pen lies on whole pixels instead of blurring over
    // two: an edge from 0 to 100 is stroked from 0.5 to 99.5. The square case has antialiasing off
    // and shortens the rectangle by one instead.
    const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius > 0)
        painter->drawRoundedRect(edge, radius, radius);
    else
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void ControlOutlineStyle::apply(QWidget* control)
{
    static auto* const shared = [] {
        auto* style = new ControlOutlineStyle;
        // setStyle does not take ownership, so the application object does; it must exist by the
        // first call.
        style->setParent(qApp);
        return style;
    }();
    control->setStyle(shared);
}

void ControlOutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_IndicatorCheckBox)
        strokeEdge(painter, option, 0);
    else if (element == PE_FrameLineEdit)
        strokeEdge(painter, option, 2);
}

void ControlOutlineStyle::drawComplexControl(ComplexControl control,
                                             const QStyleOptionComplex* option, QPainter* painter,
                                             const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox)
        strokeEdge(painter, option, 2);
}

} // namespace DesignSystem

// Draws the edges of stock check boxes, text fields and pop-up buttons with the control
// outline token: the desktop style takes them from the window colour, which all but vanishes
// on the dark surfaces (and leaves a field on a card of its own colour with no visible edge).
#pragma once

#include <QProxyStyle>

namespace DesignSystem {

class ControlOutlineStyle : public QProxyStyle {
public:
    // Gives `control` the outlined look; the style is shared by every control and lives with
    // the application.
    static void apply(QWidget* control);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

} // namespace DesignSystem

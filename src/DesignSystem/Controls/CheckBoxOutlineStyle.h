// Draws a check box's box with the control outline token: the desktop style takes its edge
// from the window colour, which all but vanishes on the dark surfaces.
#pragma once

#include <QProxyStyle>

class QCheckBox;

namespace DesignSystem {

class CheckBoxOutlineStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Gives `box` the outlined look; the style is shared by every box and lives with the app.
    static void apply(QCheckBox* box);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace DesignSystem

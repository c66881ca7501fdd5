// The application's style: Fusion, with the overflow buttons of tool bars and menu bars drawn
// from the app's own symbols (Qt's images for those are PNG files whose first read asks every
// image-format plugin whether it reads them, and so loads them all, as the window is made), and
// on a dark window the outlines of text fields, text areas, check boxes and radio buttons drawn
// visibly.
#pragma once

#include <QProxyStyle>

namespace DesignSystem {

class ApplicationStyle : public QProxyStyle {
public:
    ApplicationStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace DesignSystem

// Draws a menu item's title in the colour its action carries, since a menu has no per-item
// text colour of its own. The colour lives in the action's "orvTitleColor" property.
#pragma once

#include <QProxyStyle>

class QAction;

namespace DesignSystem {

class MenuItemColorStyle : public QProxyStyle {
public:
    static constexpr const char* titleColorProperty = "orvTitleColor";

    static void setTitleColor(QAction* action, const QColor& color);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace DesignSystem

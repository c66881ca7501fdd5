/*
 * Recolours single menu items by passing the base style a copy of the option with a changed
 * palette. setTitleColor stores the colour on the action, and drawControl reads it back at paint
 * time; whatever has no colour goes to the base style untouched.
 */
#include "DesignSystem/Fields/MenuItemColorStyle.h"

#include <QAction>
#include <QMenu>
#include <QStyleOptionMenuItem>

namespace DesignSystem {

void MenuItemColorStyle::setTitleColor(QAction* action, const QColor& color)
{
    action->setProperty(titleColorProperty, color);
}

void MenuItemColorStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !menu || !item)
        return QProxyStyle::drawControl(element, option, painter, widget);
    // The style option does not name its action, so it is found by the item's centre point.
    const QAction* action = menu->actionAt(item->rect.center());
    const QColor color = action ? action->property(titleColorProperty).value<QColor>() : QColor();
    // Disabled items keep the base style's dimmed text.
    if (!color.isValid() || !(item->state & State_Enabled))
        return QProxyStyle::drawControl(element, option, painter, widget);
    QStyleOptionMenuItem tinted(*item);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        tinted.palette.setColor(role, color);
    QProxyStyle::drawControl(element, &tinted, painter, widget);
}

} // namespace DesignSystem

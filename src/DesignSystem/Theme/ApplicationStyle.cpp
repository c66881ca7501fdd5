#include "DesignSystem/Theme/ApplicationStyle.h"

#include "DesignSystem/Icons/SymbolPainter.h"

#include <QApplication>
#include <QWidget>

namespace DesignSystem {

ApplicationStyle::ApplicationStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const
{
    const auto overflow = [&](const char* symbolName) {
        const QPalette& palette = widget ? widget->palette() : QApplication::palette();
        return symbolIcon(QString::fromLatin1(symbolName), palette.color(QPalette::ButtonText), 6);
    };
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return overflow("chevron.right");
    case SP_ToolBarVerticalExtensionButton:
        return overflow("chevron.down");
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

} // namespace DesignSystem

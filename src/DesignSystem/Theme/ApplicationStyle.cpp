#include "DesignSystem/Theme/ApplicationStyle.h"

#include "DesignSystem/Icons/SymbolPainter.h"

namespace DesignSystem {

ApplicationStyle::ApplicationStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return paletteSymbolIcon(QStringLiteral("chevron.right"), 6);
    case SP_ToolBarVerticalExtensionButton:
        return paletteSymbolIcon(QStringLiteral("chevron.down"), 6);
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

} // namespace DesignSystem

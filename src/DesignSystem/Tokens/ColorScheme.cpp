/*
 * Calls a palette dark when its window colour's HSL lightness is below 128 of 255: 0x2A2A2E, at
 * 44, is dark and 0xF5F5F7, at 246, is light.
 */
#include "DesignSystem/Tokens/ColorScheme.h"

#include <QGuiApplication>
#include <QPalette>

namespace DesignSystem {

ColorScheme colorSchemeOf(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128 ? ColorScheme::dark
                                                             : ColorScheme::light;
}

ColorScheme applicationColorScheme()
{
    return colorSchemeOf(QGuiApplication::palette());
}

} // namespace DesignSystem

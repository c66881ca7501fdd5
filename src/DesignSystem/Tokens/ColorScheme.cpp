#include "DesignSystem/Tokens/ColorScheme.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace DesignSystem {

ColorScheme colorSchemeOf(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128 ? ColorScheme::dark
                                                             : ColorScheme::light;
}

ColorScheme colorSchemeOf(const QWidget* widget)
{
    return colorSchemeOf(widget ? widget->palette() : QApplication::palette());
}

} // namespace DesignSystem

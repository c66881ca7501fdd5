/*
 * Builds light and dark pairs from packed RGB numbers and picks one of the two when asked. The
 * palette overload works out a scheme and passes it to the scheme overload, so the choice is made
 * in one place.
 */
#include "DesignSystem/Tokens/AdaptiveColor.h"

#include "DesignSystem/Tokens/ColorScheme.h"

namespace DesignSystem {

QColor hexColor(unsigned int rgb)
{
    // 0x2E62CF splits into 0x2E, 0x62 and 0xCF; bits above the low 24 are ignored.
    return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

AdaptiveColor AdaptiveColor::adaptive(unsigned int lightRgb, unsigned int darkRgb)
{
    return {hexColor(lightRgb), hexColor(darkRgb)};
}

AdaptiveColor AdaptiveColor::fixed(unsigned int rgb)
{
    return fixed(hexColor(rgb));
}

QColor AdaptiveColor::resolve(ColorScheme scheme) const
{
    return scheme == ColorScheme::dark ? m_dark : m_light;
}

QColor AdaptiveColor::resolve(const QPalette* palette) const
{
    return resolve(palette ? colorSchemeOf(*palette) : applicationColorScheme());
}

static QColor scaledAlpha(QColor color, double opacity)
{
    // Multiplies the alpha already there: 0.5 on a colour at 0.4 gives 0.2.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

AdaptiveColor AdaptiveColor::withOpacity(double opacity) const
{
    return {scaledAlpha(m_light, opacity), scaledAlpha(m_dark, opacity)};
}

} // namespace DesignSystem

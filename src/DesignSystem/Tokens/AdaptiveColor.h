// A colour with one value for the light appearance and one for the dark; it is resolved each
// time it is drawn, so callers never branch on the appearance themselves.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QColor>

namespace DesignSystem {

// 0xRRGGBB as an opaque sRGB colour.
QColor hexColor(unsigned int rgb);

class AdaptiveColor {
public:
    AdaptiveColor() = default;
    AdaptiveColor(QColor light, QColor dark) : m_light(light), m_dark(dark) {}
    static AdaptiveColor adaptive(unsigned int lightRgb, unsigned int darkRgb);
    static AdaptiveColor fixed(unsigned int rgb);
    static AdaptiveColor fixed(QColor color) { return {color, color}; }

    QColor light() const { return m_light; }
    QColor dark() const { return m_dark; }
    QColor resolve(ColorScheme scheme) const
    {
        return scheme == ColorScheme::dark ? m_dark : m_light;
    }
    template <typename Widget> QColor resolve(const Widget* widget) const
    {
        return resolve(colorSchemeOf(widget));
    }

    // Both values with their opacity multiplied by `opacity`.
    AdaptiveColor withOpacity(double opacity) const;

    bool operator==(const AdaptiveColor&) const = default;

private:
    QColor m_light = Qt::transparent;
    QColor m_dark = Qt::transparent;
};

} // namespace DesignSystem

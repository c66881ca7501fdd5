// A colour with one value for the light appearance and one for the dark; it is resolved each
// time it is drawn, so callers never branch on the appearance themselves.
#pragma once

#include <QColor>

class QPalette;

namespace DesignSystem {

enum class ColorScheme;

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
    QColor resolve(ColorScheme scheme) const;
    // In the appearance of `palette`, or of the application without one.
    QColor resolve(const QPalette* palette) const;
    // In a widget's appearance, or the application's without a widget.
    template <typename Widget> QColor resolve(const Widget* widget) const
    {
        return resolve(widget ? &widget->palette() : nullptr);
    }

    // Both values with their opacity multiplied by `opacity`.
    AdaptiveColor withOpacity(double opacity) const;

    bool operator==(const AdaptiveColor&) const = default;

private:
    QColor m_light = Qt::transparent;
    QColor m_dark = Qt::transparent;
};

} // namespace DesignSystem

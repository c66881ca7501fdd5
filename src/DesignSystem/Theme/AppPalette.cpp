/*
 * Resolves the colour tokens for one scheme and assigns them to the roles of a QPalette.
 * Translucent label colours are flattened over the window colour first, several frame shades are
 * derived by lightening or darkening the window, and the Disabled group is overridden last.
 * Nothing is kept here between calls: each one builds a fresh palette.
 */
#include "DesignSystem/Theme/AppPalette.h"

#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

namespace DesignSystem {

// Label colours are translucent tokens; the palette needs them flattened over the window.
static QColor over(const QColor& top, const QColor& bottom)
{
    // Treats `bottom` as opaque, and the result is opaque too, since fromRgbF defaults alpha to 1.
    // Black at alpha 0.5 over white gives 0 * 0.5 + 1 * 0.5 = 0.5 in each channel.
    const float a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a),
                            top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

QPalette appPalette(ColorScheme scheme)
{
    const QColor window = SystemColor::windowBackground().resolve(scheme);
    const QColor base = SystemColor::controlBackground().resolve(scheme);
    const QColor text = over(SystemColor::primaryLabel().resolve(scheme), window);
    const QColor secondary = over(SystemColor::secondaryLabel().resolve(scheme), window);
    const QColor tertiary = over(SystemColor::tertiaryLabel().resolve(scheme), window);
    const QColor accent = BrandAccent::color().resolve(scheme);
    const bool dark = scheme == ColorScheme::dark;

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    // lighter() multiplies the HSV value by factor/100 and darker() divides by it: a value of 255
    // darkened by 103 becomes about 247. A pure black base would stay black when lightened.
    palette.setColor(QPalette::AlternateBase, dark ? base.lighter(115) : base.darker(103));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, tertiary);
    palette.setColor(QPalette::Button, dark ? QColor(0x3A, 0x3A, 0x3C) : QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, BrandAccent::foreground().resolve(scheme));
    palette.setColor(QPalette::Link, BrandAccent::text().resolve(scheme));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Light, dark ? window.lighter(140) : Qt::white);
    palette.setColor(QPalette::Midlight, dark ? window.lighter(120) : window.lighter(104));
    palette.setColor(QPalette::Mid, dark ? window.lighter(160) : window.darker(120));
    palette.setColor(QPalette::Dark, dark ? window.darker(150) : window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    // The two-argument setColor above writes to every colour group, Disabled included, so these
    // overrides must come after it or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, tertiary);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, secondary);
    return palette;
}

} // namespace DesignSystem

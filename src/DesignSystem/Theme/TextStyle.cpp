/*
 * Maps text styles to pixel sizes and builds fonts from them. The font builders apply textScale()
 * themselves, so callers pass unscaled sizes. The scale is read from the application font at each
 * call, so a font already built does not follow a later change.
 */
#include "DesignSystem/Theme/TextStyle.h"

#include <QApplication>

namespace DesignSystem {

qreal textStyleSize(TextStyle style)
{
    switch (style) {
    case TextStyle::largeTitle:
        return 26;
    case TextStyle::title:
        return 22;
    case TextStyle::title2:
        return 17;
    case TextStyle::title3:
        return 15;
    case TextStyle::headline:
        return 13;
    case TextStyle::body:
        return 13;
    case TextStyle::callout:
        return 12;
    case TextStyle::subheadline:
        return 11;
    case TextStyle::footnote:
        return 10;
    case TextStyle::caption:
        return 10;
    case TextStyle::caption2:
        return 10;
    }
    return 13;
}

// A 10-point application font is the default size of Linux desktops.
qreal textScale()
{
    const QFont font = QApplication::font();
    // The point size is -1 for a font set in pixels, which is then measured against 13, the body
    // size. A 12-point font gives 1.2, so body text becomes 15.6 and is rounded to 16 pixels.
    if (font.pointSizeF() > 0)
        return font.pointSizeF() / 10.0;
    return font.pixelSize() > 0 ? font.pixelSize() / 13.0 : 1.0;
}

static QFont sized(QFont font, qreal pixelSize, QFont::Weight weight)
{
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(weight);
    return font;
}

QFont textFont(TextStyle style, QFont::Weight weight)
{
    // A headline asked for in Normal comes out DemiBold; other weights pass through unchanged.
    const QFont::Weight resolved =
        style == TextStyle::headline && weight == QFont::Normal ? QFont::DemiBold : weight;
    return sized(QApplication::font(), textStyleSize(style) * textScale(), resolved);
}

QFont monospacedFont(qreal pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return sized(font, pixelSize * textScale(), weight);
}

QFont scaledFont(const QString& family, qreal pixelSize)
{
    // Unlike sized(), this sets no weight: the family alone selects the face.
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(pixelSize * textScale())));
    return font;
}

} // namespace DesignSystem

// The text styles of the interface and their fonts. Sizes are logical pixels, scaled in
// proportion to the user's application font so that every style grows with it.
#pragma once

#include <QFont>

namespace DesignSystem {

enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2
};

// The style's size for the default application font.
qreal textStyleSize(TextStyle style);
// How much the user's application font is larger than the default one.
qreal textScale();
QFont textFont(TextStyle style, QFont::Weight weight = QFont::Normal);
QFont monospacedFont(qreal pixelSize, QFont::Weight weight);
// A face of `family` at `pixelSize` for the default text size, scaled like every text style.
QFont scaledFont(const QString& family, qreal pixelSize);

} // namespace DesignSystem

// One text's advance in one font, measured again only when the text or the font changes: a
// widget that lays itself out on every resize, size query and paint measures the same text over
// and over, and each measure shapes it afresh.
#pragma once

#include <QFont>
#include <QString>

namespace DesignSystem {

class MeasuredAdvance {
public:
    int of(const QString& text, const QFont& font);

private:
    QString m_text;
    QFont m_font;
    int m_advance = -1;
};

// `text` as drawn in `width` pixels: whole when its measured `advance` (rounded, as
// QFontMetrics gives it) leaves room, else cut with a trailing ellipsis as
// QFontMetrics::elidedText cuts it. A text that fits is not shaped again to tell.
QString elidedToFit(const QString& text, const QFont& font, int advance, int width);

} // namespace DesignSystem

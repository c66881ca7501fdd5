#include "DesignSystem/Theme/MeasuredAdvance.h"

#include <QFontMetrics>

namespace DesignSystem {

int MeasuredAdvance::of(const QString& text, const QFont& font)
{
    if (m_advance < 0 || text != m_text || font != m_font) {
        m_advance = QFontMetrics(font).horizontalAdvance(text);
        m_text = text;
        m_font = font;
    }
    return m_advance;
}

QString elidedToFit(const QString& text, const QFont& font, int advance, int width)
{
    // Below the width by a whole pixel, the exact advance is below it too.
    if (advance < width)
        return text;
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

} // namespace DesignSystem

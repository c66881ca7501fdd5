#include "DesignSystem/Controls/TextLineCache.h"

#include "Platform/Core/BoundedCache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace DesignSystem {

QString TextLineCache::elided(const QString& text, const QFont& font, qreal width)
{
    return Platform::keptOrMade(m_cuts, Key{text, font, width}, m_capacity, [&] {
        return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    });
}

const TextLineCache::Line& TextLineCache::line(const QString& text, const QFont& font)
{
    return Platform::keptOrMade(m_lines, Key{text, font}, m_capacity,
                                [&] { return laidOut(text, font); });
}

// Laid out as drawText lays out one line: unlimited width, trailing blanks included.
TextLineCache::Line TextLineCache::laidOut(const QString& text, const QFont& font)
{
    Line made;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine measured = layout.createLine();
    if (measured.isValid()) {
        measured.setLineWidth(0x01000000);
        made.width = measured.horizontalAdvance();
        // QTextLine::height() is rounded up; drawText centres by the exact one.
        made.height = measured.ascent() + measured.descent();
    }
    layout.endLayout();
    made.runs = layout.glyphRuns();
    return made;
}

void TextLineCache::draw(QPainter& painter, const QRectF& box, const QString& text,
                         const QFont& font, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return;
    painter.setFont(font);
    // A kept line places its strike-out or underline by its own rounding, a pixel off
    // drawText's at some positions; decorated lines are rare (declined meetings) and drawn
    // afresh.
    if (font.strikeOut() || font.underline() || font.overline()) {
        painter.drawText(box, int(alignment) | Qt::TextSingleLine, text);
        return;
    }
    const Line& found = line(text, font);
    qreal x = box.left();
    if (alignment & Qt::AlignRight)
        x += box.width() - found.width;
    else if (alignment & Qt::AlignHCenter)
        x += (box.width() - found.width) / 2;
    qreal y = box.top();
    if (alignment & Qt::AlignBottom)
        y += box.height() - found.height;
    else if (alignment & Qt::AlignVCenter)
        y += (box.height() - found.height) / 2;
    for (const QGlyphRun& run : found.runs)
        painter.drawGlyphRun(QPointF(x, y), run);
}

void TextLineCache::clear()
{
    m_lines.clear();
    m_cuts.clear();
}

} // namespace DesignSystem

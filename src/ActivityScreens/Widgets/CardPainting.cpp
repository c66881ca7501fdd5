/*
 * Draws card surfaces, text lines and button faces straight onto a painter, for list rows that
 * have no widgets of their own. Positions are given as the top left of the text, and the text
 * functions return the space used, so callers can place what follows. paintCard and paintButton
 * restore the painter; drawLine and drawWrapped leave their font and pen set.
 */
#include "ActivityScreens/Widgets/CardPainting.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace CardPainting {

using namespace DesignSystem;

// Layers go from back to front: base fill, then at most one tint, then the border, which would be
// covered if drawn earlier.
void paintCard(QPainter& painter, const QRectF& rect, AppCardRole role, const AppCardState& state,
               bool hovering, ColorScheme scheme)
{
    const AppCardLook look = AppCardLook::make(role, state, hovering);
    painter.save();
    // Applies to all the layers below, and the restore keeps it from fading what the caller draws
    // next.
    painter.setOpacity(look.opacity);
    fillRounded(painter, rect, state.cornerRadius, look.baseFill.resolve(scheme));
    if (look.stateFill == AppCardLook::Fill::selected)
        fillRounded(painter, rect, state.cornerRadius, BrandAccent::selected().resolve(scheme));
    else if (look.stateFill == AppCardLook::Fill::hoverGradient)
        fillGradient(painter, rect, state.cornerRadius, BrandAccent::gradient(0.3), scheme);
    strokeInside(painter, rect, state.cornerRadius, look.border.resolve(scheme), look.borderWidth);
    painter.restore();
}

qreal drawLine(QPainter& painter, const QPointF& topLeft, qreal width, const QString& text,
               const QFont& font, const QColor& color)
{
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    painter.setFont(font);
    painter.setPen(color);
    // drawText places the baseline, so the ascent is added to the top: a line at 36 with an ascent
    // of 12 is drawn at 48.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), shown);
    // Measures the elided text, not the width offered, so the next text can follow closely.
    return metrics.horizontalAdvance(shown);
}

// Only the left, top and width of the rectangle are used; the height is limited by maxLines alone.
qreal drawWrapped(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& color, int maxLines)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    qreal y = 0;
    QList<QPair<QString, qreal>> lines;
    for (int i = 0; i < maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The line is broken here, so its start and length can be read only afterwards.
        line.setLineWidth(rect.width());
        QString piece = text.mid(line.textStart(), line.textLength());
        // When text is left over on the last allowed line, everything from that line's start is
        // elided to the width. With 100 characters, two lines and breaks at 40 and 80, the second
        // piece is cut from characters 40 to 100 and ends in an ellipsis.
        if (i == maxLines - 1 && line.textStart() + line.textLength() < text.size())
            piece = metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, rect.width());
        lines.append({piece.trimmed(), y});
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    painter.setFont(font);
    painter.setPen(color);
    for (const auto& [piece, offset] : lines)
        painter.drawText(QPointF(rect.left(), rect.top() + offset + metrics.ascent()), piece);
    return y;
}

// The 40 covers the 32 that paintButton keeps for symbol and margins, plus 8 spare. A title 50
// wide gives a button of 90 and 58 for the text, so it is not elided. Both functions must use the
// same font.
qreal buttonWidth(const QString& title)
{
    return QFontMetricsF(textFont(TextStyle::callout)).horizontalAdvance(title) + 40;
}

void paintButton(QPainter& painter, const QRectF& rect, const QString& symbol, const QString& title,
                 ColorScheme scheme, bool prominent)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = prominent ? BrandColor::ink().resolve(scheme)
                                  : SystemColor::controlBackground().resolve(scheme);
    const QColor ink = prominent ? BrandColor::onInk().resolve(scheme)
                                 : SystemColor::primaryLabel().resolve(scheme);
    fillRounded(painter, rect, 6, fill);
    strokeInside(painter, rect, 6, SystemColor::separator().resolve(scheme), 0.5);
    // The symbol ends 22 from the left edge, 6 before the title.
    paintSymbol(painter, QRectF(rect.left() + 8, rect.center().y() - 7, 14, 14), symbol, ink);
    drawLine(painter, QPointF(rect.left() + 28, rect.center().y() - 8), rect.width() - 32, title,
             textFont(TextStyle::callout), ink);
    painter.restore();
}

} // namespace CardPainting

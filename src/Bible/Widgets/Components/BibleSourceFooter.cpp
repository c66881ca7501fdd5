/*
 * Paints the line itself instead of letting QLabel do it. The base class only keeps the full text,
 * the font and the accessible name, while paintEvent draws the seal and a possibly shortened text.
 * symbolSize(), taken from the font height, feeds both size hints and the painting, so the room
 * asked for matches what is drawn.
 */
#include "Bible/Widgets/Components/BibleSourceFooter.h"

#include "Bible/Workspace/BibleReaderPresentation.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

BibleSourceFooter::BibleSourceFooter(const BibleKit::SourceProvenance& provenance,
                                     QWidget* parent)
    : QLabel(BibleReaderPresentation::sourceFooterText(provenance), parent)
{
    setTextFormat(Qt::PlainText);
    setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption2));
    setForegroundRole(QPalette::WindowText);
    // Ignored lets a layout make the line narrower than its text, which is what leads to the
    // ellipsis; the height stays fixed at one line.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAccessibleName(BibleReaderPresentation::sourceFooterAccessibilityLabel(provenance));
}

int BibleSourceFooter::symbolSize() const
{
    return fontMetrics().height();
}

QSize BibleSourceFooter::sizeHint() const
{
    return {symbolSize() + spacing + fontMetrics().horizontalAdvance(text()), fontMetrics().height()};
}

QSize BibleSourceFooter::minimumSizeHint() const
{
    return {symbolSize(), fontMetrics().height()};
}

void BibleSourceFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = DesignSystem::SystemColor::secondaryLabel().resolve(this);
    const int symbol = symbolSize();
    const qreal top = (height() - symbol) / 2.0;
    DesignSystem::paintSymbol(painter, QRectF(0, top, symbol, symbol),
                              QStringLiteral("checkmark.seal"), secondary);
    painter.setPen(secondary);
    // With a font height of 14 the text starts at 14 + 6 = 20, so a widget 100 wide leaves 80 for
    // it before it is cut.
    const QRect line = rect().adjusted(symbol + spacing, 0, 0, 0);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, line.width()));
}

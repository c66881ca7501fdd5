/*
 * Lays one content widget inside padding and paints the background behind it. The overlay flag
 * settles both halves: the layout reserves shadowMargins() around the card, and paintEvent takes
 * the same margins off again to find the card, so the two must keep using the same value.
 */
#include "DesignSystem/Controls/AppPopoverSurface.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QVBoxLayout>

namespace DesignSystem {

AppPopoverSurface::AppPopoverSurface(int width, int padding, bool isWindowOverlay, QWidget* content,
                                     QWidget* parent)
    : QWidget(parent), m_isWindowOverlay(isWindowOverlay)
{
    auto* layout = new QVBoxLayout(this);
    QMargins margins(padding, padding, padding, padding);
    if (isWindowOverlay)
        margins += shadowMargins();
    layout->setContentsMargins(margins);
    layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    // The side shadow margins come on top, so the card keeps the asked width: 300 gives a 332 wide
    // widget for an overlay and 300 otherwise.
    setFixedWidth(width + (isWindowOverlay ? shadowMargins().left() + shadowMargins().right() : 0));
    setAttribute(Qt::WA_TranslucentBackground, isWindowOverlay);
}

void AppPopoverSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor background = SystemColor::windowBackground().resolve(this);
    if (!m_isWindowOverlay) {
        // The presentation that hosts the surface shows the window background at 0.98.
        painter.fillRect(rect(), faded(background, 0.98));
        return;
    }
    const QRectF card = QRectF(rect()).marginsRemoved(QMarginsF(shadowMargins()));
    const QColor shadow = BrandColor::void_().resolve(this);
    // A soft shadow of the void colour at 0.25, radius 16, 6 points down.
    for (int step = 16; step >= 1; step -= 3) {
        // Six layers, widest and faintest first. At step 16 the layer reaches 10 above the card
        // and 22 below, just what shadowMargins() reserves.
        fillRounded(painter, card.adjusted(-step, -step + 6, step, step + 6), cardRadius + step,
                    faded(shadow, 0.25 / 6 * (1.0 - step / 17.0)));
    }
    fillRounded(painter, card, cardRadius, background);
}

} // namespace DesignSystem

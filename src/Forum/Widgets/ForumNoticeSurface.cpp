/*
 * Paints a rounded panel behind a vertical layout; both constructors end in the same fill,
 * optional stroke and body, and the colours are resolved at each paint for the widget as it is
 * then.
 */
#include "Forum/Widgets/ForumNoticeSurface.h"

#include <QPainter>
#include <QVBoxLayout>

ForumNoticeSurface::ForumNoticeSurface(DesignSystem::AdaptiveColor tint, double fillOpacity,
                                       std::optional<double> strokeOpacity, int margin, int spacing,
                                       QWidget* parent)
    : QWidget(parent), m_fill(tint.withOpacity(fillOpacity)), m_body(new QVBoxLayout(this))
{
    if (strokeOpacity)
        m_stroke = tint.withOpacity(*strokeOpacity);
    m_body->setContentsMargins(margin, margin, margin, margin);
    m_body->setSpacing(spacing);
}

// Delegates with a full fill opacity and no stroke, then sets the stroke itself, as it has a
// colour of its own and is not derived from the fill.
ForumNoticeSurface::ForumNoticeSurface(DesignSystem::AdaptiveColor fill,
                                       DesignSystem::AdaptiveColor stroke, int margin, int spacing,
                                       QWidget* parent)
    : ForumNoticeSurface(std::move(fill), 1, std::nullopt, margin, spacing, parent)
{
    m_stroke = std::move(stroke);
}

void ForumNoticeSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the 1-wide outline is not clipped: at a width of 100 it
    // runs from 0.5 to 99.5 and covers 0 to 1 and 99 to 100.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(m_stroke ? QPen(m_stroke->resolve(this), 1) : Qt::NoPen);
    painter.setBrush(m_fill.resolve(this));
    painter.drawRoundedRect(shape, 8, 8);
}

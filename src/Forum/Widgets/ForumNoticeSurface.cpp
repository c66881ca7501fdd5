#include "Forum/Widgets/ForumNoticeSurface.h"

#include <QPainter>
#include <QVBoxLayout>

ForumNoticeSurface::ForumNoticeSurface(DesignSystem::AdaptiveColor tint, double fillOpacity,
                                       std::optional<double> strokeOpacity, int margin, int spacing,
                                       QWidget* parent)
    : QWidget(parent), m_tint(std::move(tint)), m_fillOpacity(fillOpacity),
      m_strokeOpacity(strokeOpacity), m_body(new QVBoxLayout(this))
{
    m_body->setContentsMargins(margin, margin, margin, margin);
    m_body->setSpacing(spacing);
}

void ForumNoticeSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(m_strokeOpacity ? QPen(m_tint.withOpacity(*m_strokeOpacity).resolve(this), 1)
                                   : Qt::NoPen);
    painter.setBrush(m_tint.withOpacity(m_fillOpacity).resolve(this));
    painter.drawRoundedRect(shape, 8, 8);
}

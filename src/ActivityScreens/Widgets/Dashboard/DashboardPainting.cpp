#include "ActivityScreens/Widgets/Dashboard/DashboardPainting.h"

#include "ActivityScreens/Dashboard/DashboardAxisLayout.h"
#include "DesignSystem/Controls/Painting.h"

#include <QPainter>
#include <QWidget>

namespace DashboardPainting {

QColor tone(DesignSystem::AnalyticsColor::Tone tone, const QWidget* widget)
{
    return DesignSystem::AnalyticsColor::resolve(tone, DesignSystem::colorSchemeOf(widget));
}

void strokeHatch(QPainter& painter, const QRectF& band, const QColor& color, qreal lineWidth)
{
    if (band.isEmpty())
        return;
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    QPen pen(color, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.translate(band.topLeft());
    painter.drawLines(DashboardHatch::lines(QRectF(QPointF(0, 0), band.size())));
    painter.restore();
}

void paintChip(QPainter& painter, const QRectF& rect, const QColor& fill, bool hatched,
               const QColor& hatch, qreal hatchWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = DesignSystem::roundedPath(rect, 2);
    painter.setClipPath(shape);
    painter.fillPath(shape, fill);
    if (hatched)
        strokeHatch(painter, rect, hatch, hatchWidth);
    painter.restore();
}

} // namespace DashboardPainting

// The brand's own images, drawn in their own colours (never tinted like the symbols): the
// emblem, and the full symbol on its tile.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace DesignSystem::BrandImage {

inline const QString watermark = QStringLiteral("OrvVelmo3DWatermark");
inline const QString fullBrandSymbol = QStringLiteral("OrvVelmoFullBrandSymbol");

// The named image scaled to fit `rect`, centred, keeping its proportions.
void paint(QPainter& painter, const QRectF& rect, const QString& name, qreal opacity = 1.0);

} // namespace DesignSystem::BrandImage

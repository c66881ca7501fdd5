// The brand's own images, drawn in their own colours (never tinted like the symbols): the
// emblem, the full symbol on its tile, and the application's icon.
#pragma once

#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace DesignSystem::BrandImage {

inline const QString watermark = QStringLiteral("OrvVelmo3DWatermark");
inline const QString fullBrandSymbol = QStringLiteral("OrvVelmoFullBrandSymbol");

// The named image scaled to fit `rect`, centred, keeping its proportions.
void paint(QPainter& painter, const QRectF& rect, const QString& name, qreal opacity = 1.0);

// The icon theme's icon of the application when the desktop has one installed, else the one
// bundled, so a window always carries it.
QIcon applicationIcon();

} // namespace DesignSystem::BrandImage

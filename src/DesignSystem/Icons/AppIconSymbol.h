// A symbol drawn in one flat colour or in the brand look (the accent symbol tone). "alarm" is
// drawn struck through by a diagonal line in the primary label colour.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace DesignSystem {

void paintAppIconSymbol(QPainter& painter, const QRectF& rect, const QString& systemImage,
                        bool usesBrandPalette, const QColor& monochromeColor, ColorScheme scheme);

} // namespace DesignSystem

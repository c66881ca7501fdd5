// Drawing shared by the dashboard's cards: analytics tones for the widget's appearance, the
// hatch laid inside a band, and the legend chips (a plain colour, or the unattributed
// colour under the hatch).
#pragma once

#include "DesignSystem/Tokens/AnalyticsColor.h"

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

namespace DashboardPainting {

QColor tone(DesignSystem::AnalyticsColor::Tone tone, const QWidget* widget);
// The hatch over `band`, its stripes anchored at the band's corner and cut at its edges.
void paintHatch(QPainter& painter, const QRectF& band, const QColor& color, qreal lineWidth);
// A 14 × 8 chip with corners of 2: filled, or hatched over the unattributed tone.
void paintChip(QPainter& painter, const QRectF& rect, const QColor& fill, bool hatched,
               const QColor& hatch, qreal hatchWidth);

} // namespace DashboardPainting

// Drawing of one marker card on the ruler: the washed surface by tone, its shadows, the compact
// one-line or two-row content with the time range, and the completion mark of a done routine.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Timeline/TimelineMarker.h"

#include <QBrush>
#include <QRectF>
#include <QTimeZone>
#include <optional>

class QPainter;

namespace TimelineCardPainter {
QColor textColor(const TimelineMarker& marker, bool isSelected, DesignSystem::ColorScheme scheme);
// `slot` is the card's frame (full lane width, interaction height); the surface is drawn
// `visualHeight` tall at its top. The text ends before `textEnd` when given: a card drawn
// over this one may hide what lies past it.
void paint(QPainter& painter, const TimelineMarker& marker, const QRectF& slot, double visualHeight,
           bool isSelected, int overlapRank, const QTimeZone& zone,
           DesignSystem::ColorScheme scheme, std::optional<double> textEnd = std::nullopt);
// The two layers of `paint`: the surface (its shadows and fill, which follow the tone, the
// routine, the size, the selection and whether it overlaps another), and the content over it.
void paintMarkerSurface(QPainter& painter, const TimelineMarker& marker, const QRectF& slot,
                        double visualHeight, bool isSelected, int overlapRank,
                        DesignSystem::ColorScheme scheme);
void paintContent(QPainter& painter, const TimelineMarker& marker, const QRectF& slot,
                  double visualHeight, bool isSelected, const QTimeZone& zone,
                  DesignSystem::ColorScheme scheme, std::optional<double> textEnd = std::nullopt);
// The soft shadow under a card surface.
void paintShadow(QPainter& painter, const QRectF& surface, double radius, double blur,
                 const QColor& color);
// A card's surface, rounded by `radius`: the overlap shadow of a card drawn over another
// (`overlapRank` from 1), the selection's shadow, and `fill`. It leaves the pen off and the
// brush on `fill`.
void paintSurface(QPainter& painter, const QRectF& surface, double radius, const QBrush& fill,
                  int overlapRank, bool isSelected, DesignSystem::ColorScheme scheme);
} // namespace TimelineCardPainter

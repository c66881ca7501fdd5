// The block being created on a timeline: the accent's gradient, darkened for its label, with a
// bar at its leading edge, "Novo compromisso" and its two times joined by an en dash. Every
// timeline that opens a creation popover draws its block this way.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Timeline/TimelineInterval.h"

#include <QRectF>
#include <QTimeZone>

class QPainter;

namespace TimelineProvisionalBlock {

void paint(QPainter& painter, const QRectF& block, const TimelineInterval& interval,
           const QTimeZone& zone, DesignSystem::ColorScheme scheme);

} // namespace TimelineProvisionalBlock

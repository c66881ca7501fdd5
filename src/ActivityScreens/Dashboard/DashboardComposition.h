// The composition ring's figures and geometry: the attributed share, the unattributed time
// (never below zero) and the two boundary ticks across the ring, at twelve o'clock and where
// the attributed arc ends, drawn only when the share lies strictly between 0 and 1.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include <QLineF>
#include <QList>
#include <QSizeF>

namespace DashboardComposition {

constexpr qreal ringSize = 124;
constexpr qreal ringInset = 6;
constexpr qreal ringStroke = 11;

double attributedShare(const DashboardMetrics& metrics);
double unattributedSeconds(const DashboardMetrics& metrics);
// Radial ticks across the whole ring, in the ring's frame of `size`.
QList<QLineF> boundaryTicks(double share, const QSizeF& size = {ringSize, ringSize});

} // namespace DashboardComposition

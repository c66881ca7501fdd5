// Draws a symbol by name, tinted in one colour, fitted into a rectangle.
#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>

namespace Platform {
class Timers;
}

class QPainter;

namespace DesignSystem {

void paintSymbol(QPainter& painter, const QRectF& rect, const QString& symbolName,
                 const QColor& color);

// The symbol as an icon of 32 pixels, drawn `inset` pixels in from each edge.
QIcon symbolIcon(const QString& symbolName, const QColor& color, qreal inset);
// The same at any size (the inset scaled from 32 pixels), drawn each time in the application
// palette's button text colour of that moment, disabled or not: it follows a change of theme.
QIcon paletteSymbolIcon(const QString& symbolName, qreal inset);

// From now on the process keeps the symbols it renders in `filePath` (see `SymbolCoverage`),
// written once three seconds of `timers` have passed without a new render, and draws those kept
// there by an earlier run without rendering them again; an empty path keeps them in memory
// alone. Before the first symbol is painted.
void keepSymbolsBetweenRuns(const QString& filePath, Platform::Timers& timers);

} // namespace DesignSystem

// Draws a symbol by name, tinted in one colour, fitted into a rectangle.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace DesignSystem {

void paintSymbol(QPainter& painter, const QRectF& rect, const QString& symbolName,
                 const QColor& color);

} // namespace DesignSystem

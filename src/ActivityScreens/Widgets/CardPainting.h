// Drawing helpers of the automation and activity lists: the shared card surface painted into
// an item view row, one line of text elided to a width, and a symbol.
#pragma once

#include "DesignSystem/Controls/AppCardSurface.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace CardPainting {

// The card's fill, its selection or hover tint and its hairline border.
void paintCard(QPainter& painter, const QRectF& rect, DesignSystem::AppCardRole role,
               const DesignSystem::AppCardState& state, bool hovering,
               DesignSystem::ColorScheme scheme);
// One line in `font`, elided on the right; returns the width drawn.
qreal drawLine(QPainter& painter, const QPointF& topLeft, qreal width, const QString& text,
               const QFont& font, const QColor& color);
// Lines of wrapped text, at most `maxLines`; returns the height used.
qreal drawWrapped(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& color, int maxLines);
// A bordered button face with a symbol and a title.
void paintButton(QPainter& painter, const QRectF& rect, const QString& symbol, const QString& title,
                 DesignSystem::ColorScheme scheme, bool prominent = false);
qreal buttonWidth(const QString& title);

} // namespace CardPainting

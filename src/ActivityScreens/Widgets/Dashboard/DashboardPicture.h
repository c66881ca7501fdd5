// A painted widget's picture, kept while what it shows stays the same: a page resize that
// leaves a card's size and content alone then costs a copy of the picture, not its painting
// and text shaping again. The owner calls `invalidate` whenever its content changes; a new
// size, pixel ratio or appearance paints anew by itself.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QPixmap>
#include <functional>

class QPainter;
class QWidget;

class DashboardPicture {
public:
    void invalidate() { m_picture = QPixmap(); }
    // Draws the kept picture of `widget` at its origin, painting it first with `paint` when
    // there is none for the widget's size, the painter's pixel ratio and the appearance.
    void draw(QPainter& painter, const QWidget& widget,
              const std::function<void(QPainter&)>& paint);

private:
    QPixmap m_picture;
    DesignSystem::ColorScheme m_scheme{};
};

// A control drawn faded as a whole: its drawing goes into a layer of the control's size, which
// is then drawn at the opacity, so what overlaps inside it does not show through. The look of a
// QGraphicsOpacityEffect, without the effect's off-screen render of the widget, which first
// delivers the pending move and resize events of the widgets around it.
#pragma once

#include <functional>

class QPainter;
class QWidget;

namespace DesignSystem {

// `paint` draws the control from its top left; at an opacity of 1 it draws straight on
// `painter`.
void paintFaded(QPainter& painter, const QWidget& control, qreal opacity,
                const std::function<void(QPainter&)>& paint);

} // namespace DesignSystem

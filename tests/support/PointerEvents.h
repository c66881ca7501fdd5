// Pointer events sent straight to a widget, without moving the real cursor.
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

namespace TestSupport {

inline void enter(QWidget& widget)
{
    QEnterEvent event(QPointF(3, 3), QPointF(3, 3), widget.mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(&widget, &event);
}

// An event of `type` without details; an enter comes with a pointer position, as widgets expect.
inline void send(QWidget& widget, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        enter(widget);
        return;
    }
    QEvent event(type);
    QApplication::sendEvent(&widget, &event);
}

} // namespace TestSupport

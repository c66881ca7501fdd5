// Pointer events sent straight to a widget, without moving the real cursor.
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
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

// A left-button press, moves in `steps` even steps and a release, as a pointer drag delivers
// them to the widget under it.
inline void drag(QWidget& widget, QPointF from, QPointF to, int steps = 4)
{
    auto deliver = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                       Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    deliver(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= steps; ++step)
        deliver(QEvent::MouseMove, from + (to - from) * step / steps, Qt::NoButton, Qt::LeftButton);
    deliver(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

inline void click(QWidget& widget, QPointF at)
{
    drag(widget, at, at, 0);
}

} // namespace TestSupport

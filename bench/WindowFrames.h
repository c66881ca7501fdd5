// The frames the application's large windows (500,000 pixels or more) put on screen: the instant
// each update request or expose such a window handled returned, when its widgets painted at least
// a tenth of the window in it, and the interface thread's CPU time then. Qt paints the window's
// backing store and flushes it to the X server inside that handling, so its end is when the frame
// left for the server. Carets, a button's fade and other small repaints are left out.
#pragma once

#include <QList>
#include <QObject>
#include <QRegion>

class WindowFrames : public QObject {
public:
    // Watches every window of the application from now on.
    WindowFrames();

    struct Frame {
        qint64 at;
        qint64 interfaceCpu;
    };

    // The frames since the last `forget`: their monotonic instants and the interface thread's CPU
    // time then, in nanoseconds.
    const QList<Frame>& frames() const { return m_frames; }
    void forget() { m_frames.clear(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_handling = false;
    QRegion m_painted;
    QList<Frame> m_frames;
};

// The window in front on the X11 display, as the window manager announces it in the root
// window's _NET_ACTIVE_WINDOW, followed through PropertyNotify on a connection of our own (no
// polling), and the X server's own count of the time since the last input (the
// MIT-SCREEN-SAVER extension). Main thread only.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace Platform {

struct X11WindowFacts {
    QString instanceName; // first part of WM_CLASS
    QString className;    // second part of WM_CLASS
    qint64 processId = 0; // _NET_WM_PID, 0 when unset
    QString title;        // _NET_WM_NAME (UTF-8), else WM_NAME
};

class X11ActiveWindow : public QObject {
    Q_OBJECT
public:
    explicit X11ActiveWindow(QObject* parent = nullptr);
    ~X11ActiveWindow() override;

    // False when no X server could be reached (a Wayland session without XWayland, say).
    bool isConnected() const;
    // Whether the window manager names an active window.
    bool hasActiveWindow() const;
    // The active window's properties; none without one, or when it went away meanwhile.
    std::optional<X11WindowFacts> activeWindowFacts();
    // None when the server lacks the extension.
    std::optional<double> secondsSinceLastInput();

signals:
    // Another window became the active one.
    void activeWindowChanged();

private:
    class Connection;
    void readEvents();
    std::unique_ptr<Connection> m_connection;
};

} // namespace Platform

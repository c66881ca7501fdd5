// The system-wide quick-capture key, Super+Shift+N, grabbed on the X11 root window through a
// connection of our own, whatever application has the focus. The grab covers the Caps Lock
// and Num Lock states too, so the key works with either lock on. Holding the key down gives
// one press, not a stream of repeats.
//
// Under Wayland there is no such grab for an application to make; `grab()` says so and the
// application goes on without the key. Main thread only.
#pragma once

#include "Platform/HotKey/HotKeyFailure.h"

#include <QObject>
#include <memory>

namespace Platform {

template <class T, class E> class Result;

class GlobalHotKey : public QObject {
    Q_OBJECT
public:
    explicit GlobalHotKey(QObject* parent = nullptr);
    // Releases the grab.
    ~GlobalHotKey() override;

    // Grabs the key; nothing happens when it is grabbed already. On failure nothing stays
    // grabbed and a later call tries again.
    Result<void, HotKeyFailure> grab();
    void ungrab();
    bool isGrabbed() const;

signals:
    void pressed();

private:
    class Connection;
    void readEvents();
    std::unique_ptr<Connection> m_connection;
    bool m_held = false;
};

} // namespace Platform

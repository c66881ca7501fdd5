// A second X client that plays the window manager: it makes windows carrying the properties
// applications set (WM_CLASS, _NET_WM_PID, _NET_WM_NAME or WM_NAME), names one of them in the
// root window's _NET_ACTIVE_WINDOW, and moves the pointer through XTEST as a person would.
// The test holds the display's turn while it changes these, which every process shares.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include <xcb/xcb.h>

namespace TestSupport {

class FakeWindowManager {
public:
    struct Window {
        QByteArray instanceName;
        QByteArray className;
        std::optional<uint32_t> processId;
        std::optional<QString> netWmName; // UTF-8
        std::optional<QByteArray> wmName; // Latin-1
    };

    FakeWindowManager();
    // Takes the windows and the active-window property away.
    ~FakeWindowManager();
    bool connected() const { return m_root != XCB_WINDOW_NONE; }

    xcb_window_t create(const Window& window);
    void activate(xcb_window_t window);
    void setTitle(xcb_window_t window, const QString& netWmName);
    // Any property, in any format (8, 16 or 32 bits a unit), as a careless client may set it.
    void setProperty(xcb_window_t window, const char* name, const char* type, uint8_t format,
                     const QByteArray& value);
    void movePointer();

private:
    xcb_atom_t atom(const char* name);
    void sync();

    xcb_connection_t* m_xcb = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QList<xcb_window_t> m_windows;
    int16_t m_pointerOffset = 0;
};

} // namespace TestSupport

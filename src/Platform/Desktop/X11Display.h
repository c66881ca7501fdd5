// A short-lived connection of our own to the X display the environment names, for a message
// to the window manager or the launchers on the root window of the default screen.
#pragma once

#include <xcb/xcb.h>

namespace Platform {

class X11Display {
public:
    X11Display();
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    // False without a display, or when its screen cannot be found.
    bool isOpen() const { return m_root != XCB_WINDOW_NONE; }
    xcb_connection_t* connection() const { return m_xcb; }
    xcb_window_t root() const { return m_root; }
    // XCB_ATOM_NONE when the server does not answer.
    xcb_atom_t atom(const char* name) const;
    // A round trip, so that what was sent has reached the server before the connection goes.
    void sync() const;

private:
    xcb_connection_t* m_xcb;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

} // namespace Platform

#include "Platform/Desktop/X11Display.h"

#include <cstdlib>
#include <cstring>

namespace Platform {

X11Display::X11Display()
{
    int screenNumber = 0;
    m_xcb = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_xcb))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_xcb));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.data)
        m_root = screens.data->root;
}

X11Display::~X11Display()
{
    xcb_disconnect(m_xcb);
}

xcb_atom_t X11Display::atom(const char* name) const
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_xcb, xcb_intern_atom(m_xcb, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

void X11Display::sync() const
{
    std::free(xcb_get_input_focus_reply(m_xcb, xcb_get_input_focus(m_xcb), nullptr));
}

} // namespace Platform

#include "Platform/Desktop/X11WindowActivation.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include <xcb/xcb.h>

namespace Platform::X11WindowActivation {

namespace {

std::optional<uint32_t>& waitingPress()
{
    static std::optional<uint32_t> press;
    return press;
}

// Source indication of an application's request, as opposed to a pager's.
constexpr uint32_t fromApplication = 1;

} // namespace

void notePress(uint32_t serverTime)
{
    waitingPress() = serverTime;
}

bool activateAfterPress(uint32_t window)
{
    const std::optional<uint32_t> press = std::exchange(waitingPress(), std::nullopt);
    if (!press)
        return false;
    int screenNumber = 0;
    xcb_connection_t* xcb = xcb_connect(nullptr, &screenNumber);
    bool sent = false;
    if (!xcb_connection_has_error(xcb)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(xcb));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        static constexpr char name[] = "_NET_ACTIVE_WINDOW";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            xcb, xcb_intern_atom(xcb, 0, std::strlen(name), name), nullptr);
        if (atom && screens.data) {
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = atom->atom;
            message.data.data32[0] = fromApplication;
            message.data.data32[1] = *press;
            xcb_send_event(xcb, 0, screens.data->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&message));
            // A round trip, so the request has reached the server before the connection goes.
            std::free(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
            sent = true;
        }
        std::free(atom);
    }
    xcb_disconnect(xcb);
    return sent;
}

} // namespace Platform::X11WindowActivation

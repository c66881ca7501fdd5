#include "Platform/Desktop/X11WindowActivation.h"

#include "Platform/Desktop/X11Display.h"

#include <optional>
#include <utility>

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
    const X11Display display;
    if (!display.isOpen())
        return false;
    const xcb_atom_t activeWindow = display.atom("_NET_ACTIVE_WINDOW");
    if (activeWindow == XCB_ATOM_NONE)
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = activeWindow;
    message.data.data32[0] = fromApplication;
    message.data.data32[1] = *press;
    xcb_send_event(display.connection(), 0, display.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    display.sync();
    return true;
}

} // namespace Platform::X11WindowActivation

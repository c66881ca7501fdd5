#include "Platform/Desktop/X11StartupNotification.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace Platform::X11StartupNotification {

namespace {

xcb_atom_t atom(xcb_connection_t* xcb, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return found;
}

} // namespace

QByteArray removeMessage(const QString& id)
{
    QByteArray value = id.toUtf8();
    if (value.contains(' ') || value.contains('"') || value.contains('\\')) {
        value.replace('\\', "\\\\").replace('"', "\\\"");
        value = '"' + value + '"';
    }
    return "remove: ID=" + value;
}

bool complete(const QString& id)
{
    if (id.isEmpty())
        return false;
    int screenNumber = 0;
    xcb_connection_t* xcb = xcb_connect(nullptr, &screenNumber);
    bool sent = false;
    if (!xcb_connection_has_error(xcb)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(xcb));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        const xcb_atom_t begin = atom(xcb, "_NET_STARTUP_INFO_BEGIN");
        const xcb_atom_t more = atom(xcb, "_NET_STARTUP_INFO");
        if (screens.data && begin != XCB_ATOM_NONE && more != XCB_ATOM_NONE) {
            const xcb_window_t root = screens.data->root;
            // The message ends with its NUL, which may open a piece of its own.
            const QByteArray message = removeMessage(id) + '\0';
            for (qsizetype offset = 0; offset < message.size(); offset += 20) {
                xcb_client_message_event_t piece{};
                piece.response_type = XCB_CLIENT_MESSAGE;
                piece.format = 8;
                piece.window = root;
                piece.type = offset == 0 ? begin : more;
                std::memcpy(piece.data.data8, message.constData() + offset,
                            std::min<qsizetype>(20, message.size() - offset));
                xcb_send_event(xcb, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                               reinterpret_cast<const char*>(&piece));
            }
            // A round trip, so the pieces have reached the server before the connection goes.
            std::free(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
            sent = true;
        }
    }
    xcb_disconnect(xcb);
    return sent;
}

} // namespace Platform::X11StartupNotification

#include "Platform/Desktop/X11StartupNotification.h"

#include "Platform/Desktop/X11Display.h"

#include <algorithm>
#include <cstring>

namespace Platform::X11StartupNotification {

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
    const X11Display display;
    if (!display.isOpen())
        return false;
    const xcb_atom_t begin = display.atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = display.atom("_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return false;
    // The message ends with its NUL, which may open a piece of its own.
    const QByteArray message = removeMessage(id) + '\0';
    for (qsizetype offset = 0; offset < message.size(); offset += 20) {
        xcb_client_message_event_t piece{};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = display.root();
        piece.type = offset == 0 ? begin : more;
        std::memcpy(piece.data.data8, message.constData() + offset,
                    std::min<qsizetype>(20, message.size() - offset));
        xcb_send_event(display.connection(), 0, display.root(), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&piece));
    }
    display.sync();
    return true;
}

} // namespace Platform::X11StartupNotification

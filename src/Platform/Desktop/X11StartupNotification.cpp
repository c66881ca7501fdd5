#include "Platform/Desktop/X11StartupNotification.h"

#include "Platform/Desktop/X11Display.h"

#include <QList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace Platform::X11StartupNotification {

namespace {

// The message in its 20-byte pieces, ending with its NUL, which may open a piece of its own.
void sendRemove(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t begin, xcb_atom_t more,
                const QString& id)
{
    const QByteArray message = removeMessage(id) + '\0';
    for (qsizetype offset = 0; offset < message.size(); offset += 20) {
        xcb_client_message_event_t piece{};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = root;
        piece.type = offset == 0 ? begin : more;
        std::memcpy(piece.data.data8, message.constData() + offset,
                    std::min<qsizetype>(20, message.size() - offset));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&piece));
    }
}

// The atoms of `names`, asked together; none when the server does not answer.
std::optional<QList<xcb_atom_t>> askAtoms(xcb_connection_t* connection,
                                          std::initializer_list<const char*> names)
{
    if (!connection || xcb_connection_has_error(connection))
        return std::nullopt;
    QList<xcb_intern_atom_cookie_t> asked;
    for (const char* name : names)
        asked << xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    QList<xcb_atom_t> atoms;
    for (const xcb_intern_atom_cookie_t cookie : asked) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        atoms << (reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
        std::free(reply);
    }
    if (atoms.contains(xcb_atom_t(XCB_ATOM_NONE)))
        return std::nullopt;
    return atoms;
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
    const X11Display display;
    if (!display.isOpen())
        return false;
    const xcb_atom_t begin = display.atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = display.atom("_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return false;
    sendRemove(display.connection(), display.root(), begin, more, id);
    display.sync();
    return true;
}

bool nameOnWindow(xcb_connection_t* connection, std::uint32_t window, const QString& id)
{
    const auto atoms = askAtoms(connection, {"_NET_STARTUP_ID", "UTF8_STRING"});
    if (id.isEmpty() || !atoms)
        return false;
    const QByteArray value = id.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms->at(0), atoms->at(1), 8,
                        uint32_t(value.size()), value.constData());
    xcb_flush(connection);
    return true;
}

bool completeOver(xcb_connection_t* connection, std::uint32_t window, const QString& id)
{
    const auto atoms = askAtoms(connection, {"_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO"});
    if (id.isEmpty() || !atoms)
        return false;
    xcb_get_geometry_reply_t* placed =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = placed ? placed->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(placed);
    if (root == XCB_WINDOW_NONE)
        return false;
    sendRemove(connection, root, atoms->at(0), atoms->at(1), id);
    xcb_flush(connection);
    return true;
}

} // namespace Platform::X11StartupNotification

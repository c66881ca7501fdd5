// The end of a launch's startup feedback on X11: the launcher (a menu, a panel) shows a busy
// cursor or spinner until the application it started says "remove" for the launch's
// DESKTOP_STARTUP_ID on the root window. A launch handed to the copy already running has to be
// ended by that copy, or the spinner runs until the launcher gives up; a launch that starts the
// application ends it with its first window, which carries the id for the window manager.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

struct xcb_connection_t;

namespace Platform::X11StartupNotification {

// The message for `id`: "remove: ID=<id>", the value quoted where it holds a space, a quote or
// a backslash.
QByteArray removeMessage(const QString& id);

// Sends it to the root window of the X display the environment names, in the 20-byte pieces of
// "_NET_STARTUP_INFO_BEGIN" and "_NET_STARTUP_INFO"; false without an X display.
bool complete(const QString& id);

// Over a connection of the application's own, for its first window: names the launch `id` on
// `window` before it is mapped ("_NET_STARTUP_ID", against which window managers match the
// launch's focus), and once it is mapped sends the message to its root. False when the server
// did not answer.
bool nameOnWindow(xcb_connection_t* connection, std::uint32_t window, const QString& id);
bool completeOver(xcb_connection_t* connection, std::uint32_t window, const QString& id);

} // namespace Platform::X11StartupNotification

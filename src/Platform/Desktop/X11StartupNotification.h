// The end of a launch's startup feedback on X11: the launcher (a menu, a panel) shows a busy
// cursor or spinner until the application it started says "remove" for the launch's
// DESKTOP_STARTUP_ID on the root window. Qt says it for the process it starts in; a launch
// handed to the copy already running has to be ended by that copy, or the spinner runs until
// the launcher gives up.
#pragma once

#include <QByteArray>
#include <QString>

namespace Platform::X11StartupNotification {

// The message for `id`: "remove: ID=<id>", the value quoted where it holds a space, a quote or
// a backslash.
QByteArray removeMessage(const QString& id);

// Sends it to the root window of the X display the environment names, in the 20-byte pieces of
// "_NET_STARTUP_INFO_BEGIN" and "_NET_STARTUP_INFO"; false without an X display.
bool complete(const QString& id);

} // namespace Platform::X11StartupNotification

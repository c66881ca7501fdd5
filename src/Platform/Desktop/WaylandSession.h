// Whether this process runs in a Wayland session, where other clients' windows, key grabs and
// input counts are out of an X11 client's reach (XWayland shows only its own clients).
#pragma once

#include <QtGlobal>

namespace Platform {

inline bool isWaylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace Platform

// The two message buses the desktop layer talks to: the user's session bus (the desktop's
// idle monitors and the accessibility bus) and the system bus (logind). Tests hand in a
// private bus for both.
#pragma once

#include <QDBusConnection>

namespace Platform {

struct DesktopBuses {
    QDBusConnection session = QDBusConnection::sessionBus();
    QDBusConnection system = QDBusConnection::systemBus();
};

} // namespace Platform

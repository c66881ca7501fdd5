// The desktops' own idle counters on the session bus, which answer under Wayland too:
// GNOME's Mutter IdleMonitor and the freedesktop ScreenSaver service. None when the service
// is not there or does not answer within a quarter of a second.
#pragma once

#include <QDBusConnection>
#include <optional>

namespace Platform::SessionIdleMonitors {

std::optional<double> mutterIdleSeconds(QDBusConnection& sessionBus);
std::optional<double> screenSaverIdleSeconds(QDBusConnection& sessionBus);

} // namespace Platform::SessionIdleMonitors

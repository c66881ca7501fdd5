// GIO's D-Bus types, registered by a module that calls GLib before it makes anything else.
// Registered by two threads at once they can deadlock: one thread, making GDBusConnection's type,
// waits for the lock of GLib's class initialisation to add the type's interfaces, while another
// holds that lock in a proxy's class initialisation and waits for that same type (the keychain's
// first read beside the calendar's first bus connection hung the program at its start). Once
// registered, neither waits.
#pragma once

// GLib's headers name struct members `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace Platform {

inline void registerGioDBusTypes()
{
    g_type_ensure(G_TYPE_DBUS_CONNECTION);
    g_type_ensure(G_TYPE_DBUS_PROXY);
}

} // namespace Platform

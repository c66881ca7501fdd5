// How the desktop knows this application. The id names its desktop entry
// ("com.ovvelmo.OrvVelmo.desktop", installed from data/) and its icon, and is what the program
// announces as its desktop file name, so launchers, the notification server and the portal tie
// windows and notifications to the entry. The name is what people see.
#pragma once

namespace Platform::ApplicationIdentity {

inline constexpr const char* id = "com.ovvelmo.OrvVelmo";
inline constexpr const char* name = "Orv-Velmo";

} // namespace Platform::ApplicationIdentity

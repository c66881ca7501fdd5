// The process's local time zone read once. While TZ is unset, the C library checks the system's
// zone file again on every local-time conversion (a stat of /etc/localtime each time, which a
// list of 10,000 tasks pays per task), and Qt looks at /etc/localtime, /etc/timezone and /etc/TZ
// again each time it is asked for the system's zone. Pointing TZ at that same file at start keeps
// the user's zone and lets both keep what they read: by the zone's name where /etc/localtime links
// into the C library's zone folder (the name Qt reads from that link), by the file's own path
// otherwise. A TZ the user set is left as it is.
#pragma once

namespace Platform::LocalTimeZone {

// Call first thing in main, before any thread or local-time conversion.
void readOnce();

} // namespace Platform::LocalTimeZone

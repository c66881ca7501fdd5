// The process's local time zone read once. While TZ is unset, the C library checks the system's
// zone file again on every local-time conversion (a stat of /etc/localtime each time, which a
// list of 10,000 tasks pays per task). Pointing TZ at that same file at start keeps the
// user's zone and lets the library keep what it read; a TZ the user set is left as it is.
#pragma once

namespace Platform::LocalTimeZone {

// Call first thing in main, before any thread or local-time conversion.
void readOnce();

} // namespace Platform::LocalTimeZone

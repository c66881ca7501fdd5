// The process keeps OAuth tokens and pasted keys in memory while it runs; a core dump would
// write them to disk in the clear, where the system keeps dumps. Turning dumps off for the
// whole process at start is the one measure that also covers Qt's and libsecret's copies.
#pragma once

namespace Platform::CoreDumps {

// Sets the core file size limit, soft and hard, to zero; false when the system refused.
bool disable();

} // namespace Platform::CoreDumps

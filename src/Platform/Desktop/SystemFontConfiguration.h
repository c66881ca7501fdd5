// The system's font configuration (fontconfig's configuration files and font caches), which the
// font database reads on its first use. fontconfig loads it once per process, atomically, so
// loading it on a worker leaves the interface thread's first font use only the rest.
#pragma once

namespace Platform::SystemFontConfiguration {

// Loads it unless it is loaded already; whether it is loaded.
bool load();

} // namespace Platform::SystemFontConfiguration

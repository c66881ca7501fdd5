// Qt keeps one list per process of the families it falls back on for a family that names one of
// fontconfig's aliases (the desktop's "Sans Serif", "monospace"), and makes it, with fontconfig
// sorting every installed face, at the first face made in that family. The interface's first
// faces are such; made on a worker, the lists are there when the interface thread needs them.
#pragma once

#include <functional>

namespace DesignSystem::FontFallbacksAhead {

// The lists of the application's font and of the desktop's fixed-pitch font, whose families are
// read here, on the interface thread; the work runs on another thread, after the application's
// own faces are registered (a registration empties the lists).
std::function<void()> ofTheInterfaceFonts();

} // namespace DesignSystem::FontFallbacksAhead

// The faces of the text styles the pages draw in, opened and their common glyphs drawn once per
// process, a face a step, ahead of the pages. A face's first use costs about a millisecond to
// match and open and another to shape and rasterise its glyphs; a page opened for the first time
// would pay that for each style it draws in that no page shown before used.
#pragma once

#include <QList>
#include <functional>

namespace DesignSystem::TextStyleWarmUp {

// One step per face, each short enough to run on a turn of the event loop of its own; none after
// the first call.
QList<std::function<void()>> steps();

} // namespace DesignSystem::TextStyleWarmUp

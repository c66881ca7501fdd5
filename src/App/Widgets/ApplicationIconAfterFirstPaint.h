// The application's icon, which every window carries, set once the start's first window has
// painted, behind the turn that follows the paint: making it (Qt's SVG icon engine loaded, the
// icon rendered at each size the X server keeps) waits until the first frame is on screen.
#pragma once

#include <QIcon>
#include <functional>

namespace ApplicationIconAfterFirstPaint {

// `icon` is asked once, then.
void install(std::function<QIcon()> icon);

} // namespace ApplicationIconAfterFirstPaint

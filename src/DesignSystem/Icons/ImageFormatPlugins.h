// Qt's image-format plugins. The first read of an image that no plugin claims by its name's
// suffix loads every one of them, to ask each whether it reads the data: the menu bar's
// overflow icon, a PNG of Qt's style, does so before the first frame. Qt's plugin loader is
// thread-safe and hands each plugin to the interface thread, so loading them on a worker leaves
// that read only the reading.
#pragma once

namespace DesignSystem::ImageFormatPlugins {

// Loads them by the same question, about a PNG made in memory; whether it was recognised.
bool load();

} // namespace DesignSystem::ImageFormatPlugins

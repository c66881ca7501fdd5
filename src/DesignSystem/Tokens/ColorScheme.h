// The two appearances a colour can be drawn in, and how a widget tells which one it is in.
#pragma once

class QPalette;
class QWidget;

namespace DesignSystem {

enum class ColorScheme { light, dark };

// A palette whose window colour is dark draws the dark appearance; the theme installs such a
// palette for dark mode, so every widget knows its appearance at paint time.
ColorScheme colorSchemeOf(const QPalette& palette);
ColorScheme colorSchemeOf(const QWidget* widget);

} // namespace DesignSystem

// The two appearances a colour can be drawn in, and how a widget tells which one it is in.
#pragma once

class QPalette;

namespace DesignSystem {

enum class ColorScheme { light, dark };

// A palette whose window colour is dark draws the dark appearance; the theme installs such a
// palette for dark mode, so every widget knows its appearance at paint time.
ColorScheme colorSchemeOf(const QPalette& palette);
// The appearance of the application palette, for drawing outside any widget.
ColorScheme applicationColorScheme();

// A widget's appearance is its palette's, or the application's without a widget. A template, so
// the tokens stay free of widget types: only widget code instantiates it.
template <typename Widget> ColorScheme colorSchemeOf(const Widget* widget)
{
    return widget ? colorSchemeOf(widget->palette()) : applicationColorScheme();
}

} // namespace DesignSystem

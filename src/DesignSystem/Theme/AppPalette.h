// The widget palette of each appearance, built from the colour tokens. Installing it is what
// tells every widget, at paint time, which appearance it draws (see colorSchemeOf).
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QPalette>

namespace DesignSystem {

QPalette appPalette(ColorScheme scheme);

} // namespace DesignSystem

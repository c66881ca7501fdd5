// The desktop's own colours that surfaces and labels draw with (label levels, separator,
// control outline, control and window backgrounds), as adaptive colours in the light and dark
// appearance.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

namespace DesignSystem {

struct SystemColor {
    SystemColor() = delete;
    static const AdaptiveColor& primaryLabel();
    static const AdaptiveColor& secondaryLabel();
    static const AdaptiveColor& tertiaryLabel();
    static const AdaptiveColor& separator();
    // The edge of a control that must be seen to be used (a check box, a field).
    static const AdaptiveColor& controlOutline();
    static const AdaptiveColor& controlBackground();
    static const AdaptiveColor& underPageBackground();
    static const AdaptiveColor& windowBackground();
};

} // namespace DesignSystem

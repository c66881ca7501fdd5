// The accent blue, the colour drawn on it and its gradients.
#pragma once

#include "DesignSystem/Tokens/AccentGradient.h"

namespace DesignSystem {

struct BrandAccent {
    BrandAccent() = delete;
    static const AdaptiveColor& color();
    static const AdaptiveColor& foreground();
    static const AdaptiveColor& symbolTone();
    static const AdaptiveColor& subtle();
    static const AdaptiveColor& selected();

    static const AccentGradient& gradient();
    static const AccentGradient& hoverGradient();
    static const AccentGradient& pressedGradient();
    static const AccentGradient& selectedGradient();
    // A new gradient on each call: the accent stops at `opacity`.
    static AccentGradient gradient(double opacity);
};

} // namespace DesignSystem

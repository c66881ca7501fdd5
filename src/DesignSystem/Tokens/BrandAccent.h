// The accent blue, the colour drawn on it and its gradients.
#pragma once

#include "DesignSystem/Tokens/AccentGradient.h"

namespace DesignSystem {

struct BrandAccent {
    BrandAccent() = delete;
    static const AdaptiveColor& color();
    static const AdaptiveColor& foreground();
    static const AdaptiveColor& symbolTone();
    // The accent as the colour of text: darker in light and lighter in dark, for 4.5:1.
    static const AdaptiveColor& text();
    // The accent as a surface for text in `foreground`: deep enough for 4.5:1.
    static const AdaptiveColor& textSurface();
    // Deeper still: text in `foreground` keeps 4.5:1 on it under a selected card's tint.
    static const AdaptiveColor& deepTextSurface();
    // Laid over the full gradient under text in `foreground`: darkens its light end to 4.5:1.
    static const AdaptiveColor& labelScrim();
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

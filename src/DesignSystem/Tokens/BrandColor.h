// Brand surfaces and chrome. The aliases hold the same colour as their source so that a call
// site names its role rather than the accent.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

namespace DesignSystem {

struct BrandColor {
    BrandColor() = delete;
    static const AdaptiveColor& void_();
    static const AdaptiveColor& bone();
    static const AdaptiveColor& glory();
    static const AdaptiveColor& dawn();
    static const AdaptiveColor& ink();
    static const AdaptiveColor& inkText();
    static const AdaptiveColor& onInk();
    static const AdaptiveColor& sidebarSelection();
    static const AdaptiveColor& onSidebarSelection();
    static const AdaptiveColor& topbarSurface();
    static const AdaptiveColor& sidebarChromeSurface();
    static const AdaptiveColor& chromeDivider();
    static const AdaptiveColor& kanbanSurface();
    static const AdaptiveColor& velmoGlass();
};

} // namespace DesignSystem

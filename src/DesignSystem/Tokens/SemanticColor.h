// Status and category colours.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

namespace DesignSystem {

// A mere scope for its functions: the deleted constructor rules out instances. The references
// returned point to tokens owned by the functions, so a caller may hold one but never frees it.
struct SemanticColor {
    SemanticColor() = delete;
    static const AdaptiveColor& info();
    static const AdaptiveColor& success();
    static const AdaptiveColor& warning();
    static const AdaptiveColor& danger();
    static const AdaptiveColor& dangerStrong();
    static const AdaptiveColor& attention();
    static const AdaptiveColor& purple();
    static const AdaptiveColor& pink();
    static const AdaptiveColor& teal();
    static const AdaptiveColor& neutral();
    static const AdaptiveColor& onFill();
};

} // namespace DesignSystem

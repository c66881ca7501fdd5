/*
 * Holds the accent's tokens as function-local statics, each built on its first call and then
 * returned by reference. The subtle and selected tints derive from color(), and the shared
 * gradients from gradient(double), so a change to either base reaches them; the remaining tokens
 * spell out their own values. Building on demand also lets one token use another without depending
 * on the order in which files initialise their statics.
 */
#include "DesignSystem/Tokens/BrandAccent.h"

namespace DesignSystem {

const AdaptiveColor& BrandAccent::color()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x387BF7, 0x387BF7);
    return token;
}

const AdaptiveColor& BrandAccent::foreground()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0xF2F9FE);
    return token;
}

const AdaptiveColor& BrandAccent::symbolTone()
{
    // Equal to color() but written out separately, so a change there does not carry over.
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x387BF7, 0x387BF7);
    return token;
}

const AdaptiveColor& BrandAccent::text()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x2563D9, 0x6FA0FA);
    return token;
}

const AdaptiveColor& BrandAccent::textSurface()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x2563D9, 0x2563D9);
    return token;
}

const AdaptiveColor& BrandAccent::deepTextSurface()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x1E54C4, 0x1E54C4);
    return token;
}

const AdaptiveColor& BrandAccent::labelScrim()
{
    // An alpha of 77 out of 255 is about 30 percent black.
    static const AdaptiveColor token = AdaptiveColor::fixed(QColor(0, 0, 0, 77));
    return token;
}

const AdaptiveColor& BrandAccent::subtle()
{
    // A translucent tint, not a pale opaque blue: whatever lies beneath shows through.
    static const AdaptiveColor token = color().withOpacity(0.12);
    return token;
}

const AdaptiveColor& BrandAccent::selected()
{
    static const AdaptiveColor token = color().withOpacity(0.16);
    return token;
}

// Light-to-deep in the light appearance, deep-to-light in the dark one.
AccentGradient BrandAccent::gradient(double opacity)
{
    const AccentGradient base(AdaptiveColor::adaptive(0x5697F8, 0x3478F6),
                              AdaptiveColor::adaptive(0x3478F6, 0x5697F8));
    return base.withOpacity(opacity);
}

const AccentGradient& BrandAccent::gradient()
{
    // The argument selects the overload that builds a gradient; without it this function would
    // call itself while its static is still being initialised.
    static const AccentGradient token = gradient(1.0);
    return token;
}

const AccentGradient& BrandAccent::hoverGradient()
{
    static const AccentGradient token = gradient(0.3);
    return token;
}

const AccentGradient& BrandAccent::pressedGradient()
{
    static const AccentGradient token = gradient(0.42);
    return token;
}

const AccentGradient& BrandAccent::selectedGradient()
{
    static const AccentGradient token = gradient(0.36);
    return token;
}

} // namespace DesignSystem

/*
 * Pairs a light-appearance value with a dark-appearance one for each status and category colour.
 * The accessors share no state: each holds its own token, so no token depends on another being
 * built first. In all but onFill the first value is the darker, so the colour stands out on a
 * light background and its partner on a dark one.
 */
#include "DesignSystem/Tokens/SemanticColor.h"

namespace DesignSystem {

// Every token is built on its first read (a thread-safe static) and kept for the process.

const AdaptiveColor& SemanticColor::info()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x1F6FA5, 0x78BFF2);
    return token;
}

const AdaptiveColor& SemanticColor::success()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x237A3B, 0x62D47B);
    return token;
}

const AdaptiveColor& SemanticColor::warning()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x9A5B00, 0xFFB24A);
    return token;
}

const AdaptiveColor& SemanticColor::danger()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xB4232F, 0xFF7B82);
    return token;
}

// A step further from the background than danger in both appearances: darker in light (0x8E1522
// against 0xB4232F), paler in dark (0xFF9AA0 against 0xFF7B82).
const AdaptiveColor& SemanticColor::dangerStrong()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x8E1522, 0xFF9AA0);
    return token;
}

const AdaptiveColor& SemanticColor::attention()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x7A6100, 0xF3D36A);
    return token;
}

const AdaptiveColor& SemanticColor::purple()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x6F42A5, 0xC9A7FF);
    return token;
}

const AdaptiveColor& SemanticColor::pink()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xA83D6F, 0xFF9BC8);
    return token;
}

const AdaptiveColor& SemanticColor::teal()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x18766F, 0x62D7CC);
    return token;
}

const AdaptiveColor& SemanticColor::neutral()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x5E6470, 0xAEB4C0);
    return token;
}

// The pair runs the other way from the others, pale in light and dark in dark, so it contrasts
// with them in either appearance.
const AdaptiveColor& SemanticColor::onFill()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xFFFFFF, 0x081B2B);
    return token;
}

} // namespace DesignSystem

#include "DesignSystem/Tokens/SystemColor.h"

namespace DesignSystem {

static QColor black(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity));
}

static QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

const AdaptiveColor& SystemColor::primaryLabel()
{
    static const AdaptiveColor token{black(0.85), white(0.85)};
    return token;
}

const AdaptiveColor& SystemColor::secondaryLabel()
{
    static const AdaptiveColor token{black(0.5), white(0.55)};
    return token;
}

const AdaptiveColor& SystemColor::tertiaryLabel()
{
    static const AdaptiveColor token{black(0.26), white(0.25)};
    return token;
}

const AdaptiveColor& SystemColor::separator()
{
    static const AdaptiveColor token{black(0.1), white(0.1)};
    return token;
}

const AdaptiveColor& SystemColor::controlBackground()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xFFFFFF, 0x1E1E1E);
    return token;
}

const AdaptiveColor& SystemColor::underPageBackground()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xE3E3E6, 0x282828);
    return token;
}

const AdaptiveColor& SystemColor::windowBackground()
{
    // Lighter than the task fields' grey in light, darker than it in dark, so fields stand out.
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xF6F6F7, 0x232325);
    return token;
}

} // namespace DesignSystem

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
    // Dark enough for 4.5:1 on the window, the fields and the grouped backgrounds.
    static const AdaptiveColor token{black(0.62), white(0.62)};
    return token;
}

const AdaptiveColor& SystemColor::tertiaryLabel()
{
    // Placeholders and hints are text too: still 4.5:1, a step lighter than the secondary.
    static const AdaptiveColor token{black(0.58), white(0.59)};
    return token;
}

const AdaptiveColor& SystemColor::separator()
{
    static const AdaptiveColor token{black(0.1), white(0.1)};
    return token;
}

const AdaptiveColor& SystemColor::controlOutline()
{
    // Opaque, so a control's edge keeps 3:1 whatever surface it sits on.
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x7A7A7F, 0x8A8A8F);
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

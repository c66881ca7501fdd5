// Chart tones, resolved for the colour scheme the chart is drawn in.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QColor>
#include <array>

namespace DesignSystem {

struct AnalyticsColor {
    AnalyticsColor() = delete;

    enum class Tone {
        azure,
        teal,
        violet,
        rose,
        clay,
        moss,
        unassigned,
        track,
        remaining,
        seriesBoundary
    };
    static const std::array<Tone, 10>& allTones();

    struct HexPair {
        unsigned int light;
        unsigned int dark;
    };
    static HexPair hex(Tone tone);
    static QColor resolve(Tone tone, ColorScheme scheme);
};

} // namespace DesignSystem

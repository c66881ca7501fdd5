// How a screen header arranges itself in the width it gets: the actions beside the title block
// when both fit (8 apart, at least 16 of room between), else under it; the subtitle beside the
// title when both fit (8 apart), else under it.
#pragma once

namespace DesignSystem {

struct ScreenHeaderArrangement {
    bool actionsBelow = false;
    bool subtitleBelow = false;

    static ScreenHeaderArrangement make(double availableWidth, double titleWidth,
                                        double subtitleWidth, double actionsWidth);
    bool operator==(const ScreenHeaderArrangement&) const = default;
};

} // namespace DesignSystem

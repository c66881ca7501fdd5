// The column rule of the catalog grids: as many columns as fit at the minimum tile width with
// the spacing between them, at least one, sharing the width equally and never wider than the
// maximum tile width.
#pragma once

namespace DesignSystem {

struct AdaptiveGridColumns {
    int count = 1;
    double width = 0;

    static AdaptiveGridColumns make(double availableWidth, double minTileWidth, double maxTileWidth,
                                    double spacing);
    bool operator==(const AdaptiveGridColumns&) const = default;
};

} // namespace DesignSystem

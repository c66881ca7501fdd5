// The width rule of the content-and-detail split: side by side from 781 points on (420 kept for
// the content, 1 for the divider, a detail of 360 to 620), the detail covering everything below.
#pragma once

namespace DesignSystem {

struct DetailSplitGeometry {
    bool detailCoversContent = false;
    bool isSideBySide = false;
    double contentWidth = 0;
    double visibleContentWidth = 0;
    double detailWidth = 0;

    static constexpr double minimumContentWidth = 420;
    static constexpr double dividerWidth = 1;
    static constexpr double minimumDetailWidth = 360;
    static constexpr double maximumDetailWidth = 620;

    // A negative or infinite available width counts as 0; a proposal that is not a number
    // counts as the minimum detail.
    static DetailSplitGeometry make(double availableWidth, double proposedDetailWidth,
                                    bool isPresented);
    // The detail width a resize settles at for that available width.
    static double clampDetailWidth(double availableWidth, double proposedDetailWidth);

    bool operator==(const DetailSplitGeometry&) const = default;
};

} // namespace DesignSystem

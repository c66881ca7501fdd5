/*
 * Decides the two wrapping flags of a header from measured widths alone. The actions are settled
 * first, because the room left for the subtitle depends on where they went.
 */
#include "DesignSystem/Rules/ScreenHeaderArrangement.h"

#include <algorithm>

namespace DesignSystem {

static constexpr double spacing = 8;
static constexpr double minimumGap = 16;

ScreenHeaderArrangement ScreenHeaderArrangement::make(double availableWidth, double titleWidth,
                                                      double subtitleWidth, double actionsWidth)
{
    // A subtitle width of zero means no subtitle, so no spacing is added for it.
    const double titleRow = titleWidth + (subtitleWidth > 0 ? spacing + subtitleWidth : 0);
    const double titleBlockNarrow =
        subtitleWidth > 0 ? std::max(titleWidth, subtitleWidth) : titleWidth;
    ScreenHeaderArrangement arrangement;
    if (actionsWidth > 0) {
        // A header 600 wide with actions of 200 leaves 600 - 200 - 16 - 16 = 368 for the title
        // block.
        const double besideActions = availableWidth - actionsWidth - 2 * spacing - minimumGap;
        // The title block takes the first of its own arrangements that fits beside the actions.
        const double titleBlock = titleRow <= besideActions ? titleRow : titleBlockNarrow;
        arrangement.actionsBelow = titleBlock > besideActions;
    }
    const double titleRoom = arrangement.actionsBelow || actionsWidth <= 0
                                 ? availableWidth
                                 : availableWidth - actionsWidth - 2 * spacing - minimumGap;
    // With that 368, a title of 250 and a subtitle of 200 need 458, so the subtitle drops while
    // the actions stay beside. Had the actions dropped, the subtitle would be measured against the
    // full width.
    arrangement.subtitleBelow = subtitleWidth > 0 && titleRow > titleRoom;
    return arrangement;
}

} // namespace DesignSystem

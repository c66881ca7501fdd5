/*
 * Maps a highlight colour to an adaptive design colour, left for the caller to resolve.
 */
#include "Bible/Widgets/BibleNoteMarkerColor.h"

#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

using namespace DesignSystem;

namespace BibleNoteMarkerColor {

AdaptiveColor of(BibleHighlightColor color)
{
    switch (color) {
    case BibleHighlightColor::gold:
        return SemanticColor::attention();
    case BibleHighlightColor::rose:
        return SemanticColor::pink();
    case BibleHighlightColor::blue:
        return SemanticColor::info();
    case BibleHighlightColor::green:
        return SemanticColor::success();
    case BibleHighlightColor::none:
        break;
    }
    // Reached by a verse without a highlight colour, and by a value outside the enumeration: a
    // label tone at 18 percent opacity.
    return SystemColor::secondaryLabel().withOpacity(0.18);
}

} // namespace BibleNoteMarkerColor

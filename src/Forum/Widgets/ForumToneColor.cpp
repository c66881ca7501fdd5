/*
 * Maps a label's tone to its colour: glory comes from the brand's colours, the others from the
 * semantic ones.
 */
#include "Forum/Widgets/ForumToneColor.h"

#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"

using namespace DesignSystem;

AdaptiveColor forumToneColor(ForumLabels::Tone tone)
{
    switch (tone) {
    case ForumLabels::Tone::danger:
        return SemanticColor::danger();
    case ForumLabels::Tone::info:
        return SemanticColor::info();
    case ForumLabels::Tone::success:
        return SemanticColor::success();
    case ForumLabels::Tone::glory:
        return BrandColor::glory();
    // Neutral leaves the switch for the final return, which needs no default case.
    case ForumLabels::Tone::neutral:
        break;
    }
    return SemanticColor::neutral();
}

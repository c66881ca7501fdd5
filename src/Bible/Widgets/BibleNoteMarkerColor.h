// The colour of a verse's note-marker dot for each highlight colour.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Model/Bible/BibleHighlightColor.h"

namespace BibleNoteMarkerColor {

DesignSystem::AdaptiveColor of(BibleHighlightColor color);

} // namespace BibleNoteMarkerColor

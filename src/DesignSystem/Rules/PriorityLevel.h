// The four task priorities as the design system knows them, with the title and colour a badge
// or a card draws for each; the task model maps its own priorities onto these.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>

namespace DesignSystem {

enum class PriorityLevel { low, medium, high, urgent };

QString priorityTitle(PriorityLevel level);
AdaptiveColor priorityColor(PriorityLevel level);

} // namespace DesignSystem

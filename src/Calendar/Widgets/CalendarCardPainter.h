// Paints one card of the calendar's grids: an event block or pill on the meeting's teal wash,
// a task block (with its priority bar) or pill on the task's blue wash; selected cards take
// the full colour.
#pragma once

#include "Calendar/Screen/CalendarGridScene.h"
#include "DesignSystem/Tokens/ColorScheme.h"

class QPainter;

namespace CalendarCardPainter {

void paint(QPainter& painter, const CalendarGridScene::Card& card, bool isSelected,
           bool hasFocus, DesignSystem::ColorScheme scheme);

} // namespace CalendarCardPainter

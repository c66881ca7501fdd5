// The status menu's trigger as drawn inside a custom-painted surface: the status glyph
// (diameter 14), optionally the status title, and a small chevron pointing down, on a rounded
// fill that shows hover and the open popover.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Model/Tasks/ExecutionStatus.h"

#include <QColor>
#include <QRectF>
#include <optional>

class QPainter;

struct ExecutionStatusTriggerLook {
    ExecutionStatus status = ExecutionStatus::todo;
    // Colours glyph, title and chevron; without it each uses its own colour.
    std::optional<QColor> tint;
    bool displaysTitle = false;
    bool isHovered = false;
    bool isPresented = false;
};

namespace ExecutionStatusTrigger {

QSizeF size(const ExecutionStatusTriggerLook& look);
void paint(QPainter& painter, const QRectF& rect, const ExecutionStatusTriggerLook& look,
           DesignSystem::ColorScheme scheme);

} // namespace ExecutionStatusTrigger

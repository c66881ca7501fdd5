// Draws one kanban card from its content: the blue wash (strong while emphasised, that is
// selected or under its open status menu), the accent bar, the title row with the status
// trigger, the metadata rows and the footer. Heights and hit areas come from the same
// measurements as the drawing, so the board can lay cards out without painting them.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Tasks/Board/TaskBoardCardContent.h"

#include <QRectF>

class QPainter;

struct TaskBoardCardLook {
    bool isEmphasised = false;
    bool isTriggerHovered = false;
    bool isMenuPresented = false;
    DesignSystem::ColorScheme scheme = DesignSystem::ColorScheme::light;
};

namespace TaskBoardCardPainter {

inline constexpr qreal cornerRadius = 12;

qreal height(const TaskBoardCardContent& card, qreal width);
QRectF triggerRect(const TaskBoardCardContent& card, const QRectF& frame);
QRectF titleRect(const TaskBoardCardContent& card, const QRectF& frame);
void paint(QPainter& painter, const QRectF& frame, const TaskBoardCardContent& card,
           const TaskBoardCardLook& look);

} // namespace TaskBoardCardPainter

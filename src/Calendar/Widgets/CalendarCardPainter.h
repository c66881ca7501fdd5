// Drawing of the calendar's four cards: the event block and month pill, the task block with its
// priority bar and the task pill. What they say and whether they look selected comes from
// CalendarCardContent; the grids decide where they go and handle their clicks.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Model/Tasks/TaskPriority.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace CalendarCardPainter {

struct EventCard {
    QString title;
    QString timeText; // empty for the month pill
    bool isStruckThrough = false;
    bool isSelected = false;
};

struct TaskCard {
    QString title;
    QString timeText; // empty for the pill
    TaskPriority priority = TaskPriority::medium;
    bool isSelected = false;
};

void paintEventBlock(QPainter& painter, const QRectF& bounds, const EventCard& card,
                     DesignSystem::ColorScheme scheme);
void paintMonthEventPill(QPainter& painter, const QRectF& bounds, const EventCard& card,
                         DesignSystem::ColorScheme scheme);
void paintTaskBlock(QPainter& painter, const QRectF& bounds, const TaskCard& card,
                    DesignSystem::ColorScheme scheme);
void paintTaskPill(QPainter& painter, const QRectF& bounds, const TaskCard& card,
                   DesignSystem::ColorScheme scheme);

} // namespace CalendarCardPainter

// Drawing of the compact card of a scheduled task: the task wash, the accent bar, the status
// glyph, the title (two lines from 44 points), the schedule line and the timer mark, with the
// overlap and selection shadows. The timeline's ruler and its tray both draw it.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Model/Tasks/TaskCardAppearance.h"

#include <QRectF>
#include <QTimeZone>
#include <optional>

class IssueTask;
class QPainter;

namespace TodayAgendaTaskCardPainter {

struct Look {
    bool isSelected = false;
    bool isTimerActive = false;
    int overlapRank = 0;
    double cornerRadius = 8;
    qint64 estimateSeconds = 0;
    TaskCardAppearance appearance;
    // Where the text must end: a card drawn over this one may hide what lies past it.
    std::optional<double> textEnd;
};

void paint(QPainter& painter, const IssueTask& task, const QRectF& card, const Look& look,
           const QTimeZone& zone, DesignSystem::ColorScheme scheme);

} // namespace TodayAgendaTaskCardPainter

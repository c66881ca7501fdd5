// Drawing of the calendar's four cards: the event block and month pill, the task block with its
// priority bar and the task pill. What they say and whether they look selected comes from
// CalendarCardContent; the grids decide where they go and handle their clicks. A card is drawn
// in three layers: the selection shadow outside its bounds, its body (surface and content)
// inside them, and the task block's priority bar over its leading edge. The body alone is what
// a kept picture of the card holds (CalendarCardPictures).
#pragma once

#include "Calendar/Screen/CalendarGridScene.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "Model/Tasks/TaskPriority.h"

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
namespace DesignSystem {
class TextLineCache;
}

namespace CalendarCardPainter {

// What the cards of one paint share: the appearance, the text styles, and the lines the view
// keeps laid out from one paint to the next.
struct Style {
    Style(DesignSystem::ColorScheme scheme, DesignSystem::TextLineCache& lines);

    DesignSystem::ColorScheme scheme;
    DesignSystem::TextLineCache& lines;
    QFont title;
    QFont time;
    QFont pill;
};

struct Card {
    CalendarGridScene::CardKind kind = CalendarGridScene::CardKind::eventBlock;
    QString title;
    QString timeText; // empty on pills
    bool isStruckThrough = false;
    bool isSelected = false;
    TaskPriority priority = TaskPriority::medium; // tasks only
    bool operator==(const Card&) const = default;
};

// The width a pill in this font takes beside its title: insets and the event's dot or the
// task's icon, whichever is wider.
double pillChromeWidth(const QFont& pill);

// The three layers in their order.
void paint(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style);
void paintShadow(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style);
void paintBody(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style);
// The body's rounded surface alone, the first thing paintBody draws.
void paintSurface(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style);
// Task cards lie on a gradient, event cards on one colour.
bool hasGradientSurface(const Card& card);
void paintPriorityBar(QPainter& painter, const QRectF& bounds, const Card& card,
                      const Style& style);

} // namespace CalendarCardPainter

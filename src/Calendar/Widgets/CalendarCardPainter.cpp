#include "Calendar/Widgets/CalendarCardPainter.h"

#include "Calendar/Screen/CalendarCardContent.h"
#include "DesignSystem/Controls/TextLineCache.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Timeline/Widgets/TimelineCardPainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace DesignSystem;

namespace {

constexpr unsigned int eventLight = 0x18766F;
constexpr unsigned int eventDark = 0x62D7CC;
constexpr unsigned int taskLightStart = 0x5697F8;
constexpr unsigned int taskDarkStart = 0x3478F6;

QBrush eventSurface(bool isSelected, ColorScheme scheme)
{
    return TaskCardSurfaceColor::wash(eventLight, eventDark, isSelected).resolve(scheme);
}

QBrush taskSurface(const QRectF& bounds, bool isSelected, ColorScheme scheme)
{
    QLinearGradient gradient(bounds.topLeft(), bounds.topRight());
    gradient.setColorAt(
        0, TaskCardSurfaceColor::wash(taskLightStart, taskDarkStart, isSelected).resolve(scheme));
    gradient.setColorAt(
        1, TaskCardSurfaceColor::wash(taskDarkStart, taskLightStart, isSelected).resolve(scheme));
    return gradient;
}

QColor eventText(bool isSelected, ColorScheme scheme)
{
    return isSelected ? SemanticColor::onFill().resolve(scheme)
                      : timelineMarkerForeground(TimelineMarkerTone::meeting, scheme);
}

QColor taskForeground(bool isSelected, ColorScheme scheme)
{
    return isSelected ? TaskCardSurfaceColor::selectedForeground().resolve(scheme)
                      : SystemColor::primaryLabel().resolve(scheme);
}

void fillSurface(QPainter& painter, const QRectF& bounds, double radius, const QBrush& brush)
{
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);
    painter.fillPath(path, brush);
}

double cornerRadius(CalendarGridScene::CardKind kind, const QRectF& bounds)
{
    switch (kind) {
    case CalendarGridScene::CardKind::eventPill:
        return 5;
    case CalendarGridScene::CardKind::taskPill:
        return bounds.height() / 2;
    case CalendarGridScene::CardKind::eventBlock:
    case CalendarGridScene::CardKind::taskBlock:
        break;
    }
    return 7;
}

// One line, cut with an ellipsis; struck through on request. Returns the line's height.
double drawLine(QPainter& painter, const CalendarCardPainter::Style& style, const QRectF& area,
                const QString& text, QFont font, const QColor& color, bool isStruckThrough)
{
    font.setStrikeOut(isStruckThrough);
    painter.setPen(color);
    style.lines.draw(painter, area, style.lines.elided(text, font, area.width()), font);
    return QFontMetricsF(font).height();
}

void drawTwoLines(QPainter& painter, const CalendarCardPainter::Style& style, const QRectF& bounds,
                  const QString& title, const QString& time, const QColor& titleColor,
                  const QColor& timeColor, bool isStruckThrough)
{
    const QRectF inner = bounds.adjusted(7, 7, -7, -7);
    painter.save();
    painter.setClipRect(bounds);
    const double used =
        drawLine(painter, style, inner, title, style.title, titleColor, isStruckThrough);
    drawLine(painter, style, inner.adjusted(0, used + 2, 0, 0), time, style.time, timeColor, false);
    painter.restore();
}

// A pill's inner area, and where its title starts after the event's dot or the task's icon.
QRectF eventPillInner(const QRectF& bounds)
{
    return bounds.adjusted(6, 4, -6, -4);
}
QRectF eventPillTitleArea(const QRectF& bounds)
{
    return eventPillInner(bounds).adjusted(9, 0, 0, 0);
}
QRectF taskPillInner(const QRectF& bounds)
{
    return bounds.adjusted(7, 4, -7, -4);
}
double taskPillIcon(const QFont& pill)
{
    return QFontMetricsF(pill).height() * 0.9;
}
QRectF taskPillTitleArea(const QRectF& bounds, const QFont& pill)
{
    return taskPillInner(bounds).adjusted(taskPillIcon(pill) + 4, 0, 0, 0);
}

} // namespace

namespace CalendarCardPainter {

double pillChromeWidth(const QFont& pill)
{
    const QRectF sample(0, 0, 200, 40);
    return sample.width() -
           std::min(eventPillTitleArea(sample).width(), taskPillTitleArea(sample, pill).width());
}

using Kind = CalendarGridScene::CardKind;

Style::Style(ColorScheme scheme, TextLineCache& lines)
    : scheme(scheme), lines(lines), title(textFont(TextStyle::caption, QFont::DemiBold)),
      time(textFont(TextStyle::caption2)), pill(textFont(TextStyle::caption))
{
}

void paint(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style)
{
    paintShadow(painter, bounds, card, style);
    paintBody(painter, bounds, card, style);
    paintPriorityBar(painter, bounds, card, style);
}

void paintShadow(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style)
{
    if (!card.isSelected)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    TimelineCardPainter::paintShadow(painter, bounds.translated(0, 2),
                                     cornerRadius(card.kind, bounds), 12,
                                     TaskCardSurfaceColor::selectionShadow().resolve(style.scheme));
    painter.restore();
}

bool hasGradientSurface(const Card& card)
{
    return card.kind == Kind::taskBlock || card.kind == Kind::taskPill;
}

void paintSurface(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillSurface(painter, bounds, cornerRadius(card.kind, bounds),
                hasGradientSurface(card) ? taskSurface(bounds, card.isSelected, style.scheme)
                                         : eventSurface(card.isSelected, style.scheme));
    painter.restore();
}

void paintBody(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style)
{
    const ColorScheme scheme = style.scheme;
    paintSurface(painter, bounds, card, style);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (card.kind) {
    case Kind::eventBlock: {
        const QColor text = eventText(card.isSelected, scheme);
        drawTwoLines(painter, style, bounds, card.title, card.timeText, text, text,
                     card.isStruckThrough);
        break;
    }
    case Kind::eventPill: {
        const QColor text = eventText(card.isSelected, scheme);
        const QRectF inner = eventPillInner(bounds);
        painter.setPen(Qt::NoPen);
        painter.setBrush(text);
        painter.drawEllipse(QRectF(inner.left(), inner.center().y() - 2.5, 5, 5));
        painter.setClipRect(bounds);
        const QRectF titleArea = eventPillTitleArea(bounds);
        QFont drawn = style.pill;
        drawn.setStrikeOut(card.isStruckThrough);
        painter.setPen(text);
        style.lines.draw(painter, titleArea,
                         style.lines.elided(card.title, drawn, titleArea.width()), drawn,
                         Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
    case Kind::taskBlock: {
        const QColor time = card.isSelected
                                ? TaskCardSurfaceColor::selectedForeground().resolve(scheme)
                                : SystemColor::secondaryLabel().resolve(scheme);
        drawTwoLines(painter, style, bounds, card.title, card.timeText,
                     taskForeground(card.isSelected, scheme), time, false);
        break;
    }
    case Kind::taskPill: {
        const QColor content = taskForeground(card.isSelected, scheme);
        const QRectF inner = taskPillInner(bounds);
        const double icon = taskPillIcon(style.pill);
        paintSymbol(painter, QRectF(inner.left(), inner.center().y() - icon / 2, icon, icon),
                    QStringLiteral("checklist"), content);
        painter.setClipRect(bounds);
        const QRectF titleArea = taskPillTitleArea(bounds, style.pill);
        painter.setPen(content);
        style.lines.draw(painter, titleArea,
                         style.lines.elided(card.title, style.pill, titleArea.width()), style.pill,
                         Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
    }
    painter.restore();
}

void paintPriorityBar(QPainter& painter, const QRectF& bounds, const Card& card, const Style& style)
{
    if (card.kind != Kind::taskBlock)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(bounds.left() - 1, bounds.top(), 3, bounds.height()), 1.5, 1.5);
    painter.fillPath(bar, CalendarTaskCardContent::priorityBarColor(card.priority, card.isSelected)
                              .resolve(style.scheme));
    painter.restore();
}

} // namespace CalendarCardPainter

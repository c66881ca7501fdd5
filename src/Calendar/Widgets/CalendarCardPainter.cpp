#include "Calendar/Widgets/CalendarCardPainter.h"

#include "Calendar/Screen/CalendarCardContent.h"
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

void fill(QPainter& painter, const QRectF& bounds, double radius, const QBrush& brush,
          bool isSelected, ColorScheme scheme)
{
    if (isSelected)
        TimelineCardPainter::paintShadow(painter, bounds.translated(0, 2), radius, 12,
                                         TaskCardSurfaceColor::selectionShadow().resolve(scheme));
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);
    painter.fillPath(path, brush);
}

// One line, cut with an ellipsis; struck through on request. Returns the line's height.
double drawLine(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
                const QColor& color, bool isStruckThrough)
{
    QFont drawn = font;
    drawn.setStrikeOut(isStruckThrough);
    painter.setFont(drawn);
    painter.setPen(color);
    const QFontMetricsF metrics(drawn);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     metrics.elidedText(text, Qt::ElideRight, area.width()));
    return metrics.height();
}

void drawTwoLines(QPainter& painter, const QRectF& bounds, const QString& title,
                  const QString& time, const QColor& titleColor, const QColor& timeColor,
                  bool isStruckThrough)
{
    const QRectF inner = bounds.adjusted(7, 7, -7, -7);
    painter.save();
    painter.setClipRect(bounds);
    const double used =
        drawLine(painter, inner, title, textFont(TextStyle::caption, QFont::DemiBold), titleColor,
                 isStruckThrough);
    drawLine(painter, inner.adjusted(0, used + 2, 0, 0), time, textFont(TextStyle::caption2),
             timeColor, false);
    painter.restore();
}

} // namespace

namespace CalendarCardPainter {

void paintEventBlock(QPainter& painter, const QRectF& bounds, const EventCard& card,
                     ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fill(painter, bounds, 7, eventSurface(card.isSelected, scheme), card.isSelected, scheme);
    const QColor text = eventText(card.isSelected, scheme);
    drawTwoLines(painter, bounds, card.title, card.timeText, text, text, card.isStruckThrough);
    painter.restore();
}

void paintMonthEventPill(QPainter& painter, const QRectF& bounds, const EventCard& card,
                         ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fill(painter, bounds, 5, eventSurface(card.isSelected, scheme), card.isSelected, scheme);
    const QColor text = eventText(card.isSelected, scheme);
    const QRectF inner = bounds.adjusted(6, 4, -6, -4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(text);
    painter.drawEllipse(QRectF(inner.left(), inner.center().y() - 2.5, 5, 5));
    painter.setClipRect(bounds);
    const QFont font = textFont(TextStyle::caption);
    const QRectF titleArea = inner.adjusted(9, 0, 0, 0);
    QFont drawn = font;
    drawn.setStrikeOut(card.isStruckThrough);
    painter.setFont(drawn);
    painter.setPen(text);
    painter.drawText(
        titleArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetricsF(drawn).elidedText(card.title, Qt::ElideRight, titleArea.width()));
    painter.restore();
}

void paintTaskBlock(QPainter& painter, const QRectF& bounds, const TaskCard& card,
                    ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fill(painter, bounds, 7, taskSurface(bounds, card.isSelected, scheme), card.isSelected, scheme);
    const QColor time = card.isSelected ? TaskCardSurfaceColor::selectedForeground().resolve(scheme)
                                        : SystemColor::secondaryLabel().resolve(scheme);
    drawTwoLines(painter, bounds, card.title, card.timeText,
                 taskForeground(card.isSelected, scheme), time, false);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(bounds.left() - 1, bounds.top(), 3, bounds.height()), 1.5, 1.5);
    painter.fillPath(
        bar,
        CalendarTaskCardContent::priorityBarColor(card.priority, card.isSelected).resolve(scheme));
    painter.restore();
}

void paintTaskPill(QPainter& painter, const QRectF& bounds, const TaskCard& card,
                   ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = bounds.height() / 2;
    fill(painter, bounds, radius, taskSurface(bounds, card.isSelected, scheme), card.isSelected,
         scheme);
    const QColor content = taskForeground(card.isSelected, scheme);
    const QRectF inner = bounds.adjusted(7, 4, -7, -4);
    const QFont font = textFont(TextStyle::caption);
    const double icon = QFontMetricsF(font).height() * 0.9;
    paintSymbol(painter, QRectF(inner.left(), inner.center().y() - icon / 2, icon, icon),
                QStringLiteral("checklist"), content);
    painter.setClipRect(bounds);
    const QRectF titleArea = inner.adjusted(icon + 4, 0, 0, 0);
    painter.setFont(font);
    painter.setPen(content);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(card.title, Qt::ElideRight, titleArea.width()));
    painter.restore();
}

} // namespace CalendarCardPainter

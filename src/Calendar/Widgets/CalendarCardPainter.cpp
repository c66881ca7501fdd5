#include "Calendar/Widgets/CalendarCardPainter.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

using namespace DesignSystem;

namespace {

using Kind = CalendarGridScene::CardKind;

constexpr qreal blockPadding = 7;

QBrush cardSurface(const CalendarGridScene::Card& card, bool isSelected, ColorScheme scheme,
               const QRectF& rect)
{
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    if (card.isEvent()) {
        const QColor wash =
            TaskCardSurfaceColor::wash(0x18766F, 0x62D7CC, isSelected).resolve(scheme);
        gradient.setColorAt(0, wash);
        gradient.setColorAt(1, wash);
    } else {
        gradient.setColorAt(
            0, TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, isSelected).resolve(scheme));
        gradient.setColorAt(
            1, TaskCardSurfaceColor::wash(0x3478F6, 0x5697F8, isSelected).resolve(scheme));
    }
    return gradient;
}

QColor priorityBarColor(TaskPriority priority, ColorScheme scheme)
{
    switch (priority) {
    case TaskPriority::low:
        return SystemColor::secondaryLabel().resolve(scheme);
    case TaskPriority::medium:
        return SemanticColor::info().resolve(scheme);
    case TaskPriority::high:
        return SemanticColor::warning().resolve(scheme);
    case TaskPriority::urgent:
        return SemanticColor::danger().resolve(scheme);
    }
    return {};
}

void cardText(QPainter& painter, const QRectF& rect, const QString& line, const QFont& font,
          const QColor& color, bool struckOut = false)
{
    QFont drawn = font;
    drawn.setStrikeOut(struckOut);
    painter.setFont(drawn);
    painter.setPen(color);
    const QString elided =
        QFontMetricsF(drawn).elidedText(line, Qt::ElideRight, std::max<qreal>(rect.width(), 0));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
}

} // namespace

void CalendarCardPainter::paint(QPainter& painter, const CalendarGridScene::Card& card,
                                bool isSelected, bool hasFocus, ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect = card.rect;
    const bool isPill = card.kind == Kind::eventPill || card.kind == Kind::taskPill;
    const qreal radius = card.kind == Kind::taskPill ? rect.height() / 2
                         : card.kind == Kind::eventPill ? 5
                                                        : 7;
    if (isSelected)
        fillRounded(painter, rect.translated(0, 2),
                    radius, faded(TaskCardSurfaceColor::selectionShadow().resolve(scheme), 0.5));
    fillRounded(painter, rect, radius, cardSurface(card, isSelected, scheme, rect));

    const QColor foreground =
        card.isEvent() ? (isSelected ? SemanticColor::onFill().resolve(scheme)
                                     : timelineMarkerForeground(TimelineMarkerTone::meeting, scheme))
        : isSelected ? TaskCardSurfaceColor::selectedForeground().resolve(scheme)
                     : SystemColor::primaryLabel().resolve(scheme);
    const QColor secondary = card.isEvent() || isSelected
                                 ? foreground
                                 : SystemColor::secondaryLabel().resolve(scheme);
    const QFont caption = textFont(TextStyle::caption);
    if (isPill) {
        const QRectF inner = rect.adjusted(card.kind == Kind::taskPill ? 7 : 6, 0,
                                           card.kind == Kind::taskPill ? -7 : -6, 0);
        qreal left = inner.left();
        if (card.kind == Kind::eventPill) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(foreground);
            painter.drawEllipse(QRectF(left, rect.center().y() - 2.5, 5, 5));
            left += 9;
        } else {
            paintSymbol(painter, QRectF(left, rect.center().y() - 5.5, 11, 11),
                        QStringLiteral("checklist"), foreground);
            left += 15;
        }
        cardText(painter, QRectF(left, rect.top(), inner.right() - left, rect.height()), card.title,
             caption, foreground, card.isDeclined);
    } else {
        const QFont title = textFont(TextStyle::caption, QFont::DemiBold);
        const QFont time = textFont(TextStyle::caption2);
        const qreal titleHeight = QFontMetricsF(title).height();
        const QRectF inner = rect.adjusted(blockPadding, blockPadding, -blockPadding, -blockPadding);
        cardText(painter, QRectF(inner.left(), inner.top(), inner.width(), titleHeight), card.title,
             title, foreground, card.isDeclined);
        cardText(painter,
             QRectF(inner.left(), inner.top() + titleHeight + 2, inner.width(),
                    inner.bottom() - inner.top() - titleHeight - 2),
             card.timeText, time, secondary);
        if (card.task) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(isSelected ? TaskCardSurfaceColor::selectedForeground().resolve(scheme)
                                        : priorityBarColor(card.task->priority(), scheme));
            painter.drawPath(capsulePath(QRectF(rect.left() - 1, rect.top(), 3, rect.height())));
        }
    }
    if (hasFocus) {
        painter.setBrush(Qt::NoBrush);
        strokeInside(painter, rect, radius, BrandAccent::color().resolve(scheme), 2);
    }
    painter.restore();
}

/*
 * Paints one scheduled task's card from the outside in: the gradient surface with its shadows, the
 * accent bar, then, clipped to the rounded card, the status glyph, the timer mark, the title and
 * the schedule line. The card's height sets the padding, the number of title lines and whether the
 * schedule shows, while the look decides where text ends on the right. When the card is selected,
 * one foreground colour replaces the separate colours of the bar, glyph, timer and text.
 */
#include "Tasks/Widgets/TodayTimeline/TodayAgendaTaskCardPainter.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Rules/TaskCardRules.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Theme/WrappedLines.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/List/TaskRowContent.h"
#include "Tasks/TodayTimeline/TodayAgendaTaskCardContent.h"
#include "Tasks/Widgets/Board/ExecutionStatusGlyph.h"
#include "Timeline/Widgets/TimelineCardPainter.h"

#include <QLinearGradient>
#include <QPainter>

using namespace DesignSystem;

namespace TodayAgendaTaskCardPainter {

void paint(QPainter& painter, const IssueTask& task, const QRectF& card, const Look& look,
           const QTimeZone& zone, ColorScheme scheme)
{
    const bool emphasised = look.isSelected;
    QLinearGradient wash(card.topLeft(), card.topRight());
    wash.setColorAt(0, TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, emphasised).resolve(scheme));
    wash.setColorAt(1, TaskCardSurfaceColor::wash(0x3478F6, 0x5697F8, emphasised).resolve(scheme));
    TimelineCardPainter::paintSurface(painter, card, look.cornerRadius, wash, look.overlapRank,
                                      emphasised, scheme);
    const QColor selected = TaskCardSurfaceColor::selectedForeground().resolve(scheme);
    const auto accent =
        TaskCardRules::accentColor(look.appearance, TaskRowContent::cardFacts(task, {}));
    if (accent) {
        painter.setBrush(emphasised ? selected : accent->resolve(scheme));
        painter.drawPath(
            capsulePath(QRectF(card.left() + 1, card.top() + 1, 3, card.height() - 2)));
    }
    // The surface and bar are already painted; a card without height has no room for the rest.
    // Leaving before save() keeps the painter's saved states balanced.
    if (card.height() <= 0)
        return;

    painter.save();
    painter.setClipPath(roundedPath(card, look.cornerRadius));
    // The accent bar covers 1 to 4 from the left edge, so content starting at 10 stays 6 clear of
    // it.
    const double leading = accent ? 10 : 8;
    const double padding = TodayAgendaTaskCardContent::verticalPadding(card.height());
    const QRectF inner = card.adjusted(leading, padding, -8, -padding);
    const bool done = task.executionStatus() == ExecutionStatus::done;
    // With no padding the card is too short to hang the glyph from its top, so the glyph is
    // centred and the clip trims it: on a card from 100 to 116 it would span 98 to 118 and show
    // 100 to 116.
    const QRectF glyph(inner.left(), padding > 0 ? inner.top() : card.center().y() - 10, 20, 20);
    ExecutionStatusGlyph::paint(painter, glyph, task.executionStatus(), scheme,
                                emphasised ? std::optional(selected) : std::nullopt);
    // Text stops 8 before a covering card. With the inner edge at 192 and textEnd at 150, right is
    // 142; an active timer then takes 133 to 142 and leaves the title ending at 129, a gap of 4.
    double right = look.textEnd ? std::min(inner.right(), *look.textEnd - 8) : inner.right();
    if (look.isTimerActive) {
        const QRectF timer(right - 9, glyph.center().y() - 4.5, 9, 9);
        paintSymbol(painter, timer, QStringLiteral("timer"),
                    emphasised ? selected : SemanticColor::success().resolve(scheme));
        right -= 13;
    }
    QFont titleFont = textFont(TextStyle::body, QFont::DemiBold);
    titleFont.setPointSizeF(11);
    titleFont.setStrikeOut(done);
    const QFontMetricsF metrics(titleFont);
    const double textLeft = glyph.right() + 7;
    // A narrow or mostly covered card can put right before textLeft; the width then stays at zero
    // instead of turning negative.
    const double textWidth = std::max(0.0, right - textLeft);
    painter.setFont(titleFont);
    painter.setPen(emphasised ? selected
                   : done     ? SystemColor::secondaryLabel().resolve(scheme)
                              : SystemColor::primaryLabel().resolve(scheme));
    const int lines = TodayAgendaTaskCardContent::titleLines(card.height());
    // The title follows the glyph's rule: 2 below the padding when there is some, otherwise one
    // line centred on the card.
    const double titleTop =
        padding > 0 ? inner.top() + 2 : card.center().y() - metrics.height() / 2;
    // Each line ends inside its room, the last elided: a card drawn over this one begins there.
    const QStringList titleLines = wrappedLines(task.title(), titleFont, textWidth, lines);
    for (qsizetype line = 0; line < titleLines.size(); ++line)
        painter.drawText(
            QRectF(textLeft, titleTop + metrics.height() * line, textWidth, metrics.height()),
            Qt::AlignLeft | Qt::AlignTop, titleLines[line]);
    const auto schedule =
        TodayAgendaTaskCardContent::scheduleLabel(task, look.estimateSeconds, zone);
    if (schedule && TodayAgendaTaskCardContent::showsScheduleLine(card.height())) {
        QFont time = monospacedFont(8.5 * 96.0 / 72.0, QFont::Medium);
        painter.setFont(time);
        painter.setPen(emphasised ? selected : SystemColor::secondaryLabel().resolve(scheme));
        // Placed after the lines the title really took, not the number it was allowed, so a short
        // title pulls the schedule up beneath it.
        painter.drawText(QRectF(textLeft, titleTop + metrics.height() * titleLines.size() + 3,
                                textWidth, QFontMetricsF(time).height()),
                         Qt::AlignLeft | Qt::AlignTop,
                         QFontMetricsF(time).elidedText(*schedule, Qt::ElideRight, textWidth));
    }
    painter.restore();
}

} // namespace TodayAgendaTaskCardPainter

/*
 * Paints planner entries and completed tasks with a shared fill, rounded shape and line drawing.
 * An entry first gets its fill, then its colours and insets, and then one of three text layouts;
 * its shaped and elided texts come from the caller's KeptCardTexts. A completed task is shaped
 * afresh at each paint, and its height is worked out beforehand by taskCardHeight, which repeats
 * the wrapping arithmetic of paintTask, so the two must change together.
 */
#include "Tasks/Widgets/Upcoming/PlanningCardPainter.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Upcoming/UpcomingPlanningCardTexts.h"
#include "Tasks/Widgets/Upcoming/KeptCardTexts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

using namespace DesignSystem;

namespace {

QBrush planningFill(const UpcomingCalendarItem& item, const QRectF& rect, bool isSelected,
                    ColorScheme scheme)
{
    // A routine leaves here with its own fill, so the gradient below serves only the other kinds.
    if (item.kind == UpcomingCalendarItemKind::routine)
        return RoutineCardSurfaceColor::fill(item.routineID, isSelected, scheme);
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    if (item.kind == UpcomingCalendarItemKind::meeting) {
        // Both stops get the same teal, which makes the gradient a flat fill.
        const QColor teal =
            TaskCardSurfaceColor::wash(0x18766F, 0x62D7CC, isSelected).resolve(scheme);
        gradient.setColorAt(0, teal);
        gradient.setColorAt(1, teal);
    } else {
        // The two blues trade places as arguments between the left and the right stop.
        gradient.setColorAt(
            0, TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, isSelected).resolve(scheme));
        gradient.setColorAt(
            1, TaskCardSurfaceColor::wash(0x3478F6, 0x5697F8, isSelected).resolve(scheme));
    }
    return gradient;
}

// Only routines and unselected cards tell secondary text from the title. On any other selected
// card both take the selected foreground, so the times look as strong as the title.
QColor planningForeground(const UpcomingCalendarItem& item, bool isSelected, ColorScheme scheme,
                          bool secondary)
{
    if (item.kind == UpcomingCalendarItemKind::routine) {
        QColor color = RoutineCardSurfaceColor::foreground(isSelected, scheme);
        if (secondary)
            color.setAlphaF(0.78);
        return color;
    }
    if (isSelected)
        return TaskCardSurfaceColor::selectedForeground().resolve(scheme);
    return (secondary ? SystemColor::secondaryLabel() : SystemColor::primaryLabel())
        .resolve(scheme);
}

// Draws `laid` at `rect`'s top left; the height used.
double drawLines(QPainter& painter, const QRectF& rect, const LaidOutLines& laid,
                 const QFont& shown)
{
    // The painter's font is for the elided line alone; the other lines draw with the font their
    // layout was shaped in.
    painter.setFont(shown);
    for (const QTextLine& line : laid.lines) {
        // The addresses can be compared because the loop walks the same const list by reference,
        // without copying its lines. The elided text stands at the y its line was given when laid
        // out.
        if (laid.elidedLast && &line == &laid.lines.last()) {
            painter.drawText(
                QRectF(rect.left(), rect.top() + line.y(), rect.width(), laid.lineHeight),
                Qt::AlignLeft | Qt::AlignTop, *laid.elidedLast);
            continue;
        }
        line.draw(&painter, rect.topLeft());
    }
    return laid.height;
}

QFont struckOut(QFont font)
{
    font.setStrikeOut(true);
    return font;
}

QFont monospaceHinted(QFont font)
{
    font.setStyleHint(QFont::Monospace);
    return font;
}

// The times before a one-line card's title: the range while a few letters of the title still
// fit after it, else the start alone, and in a card too narrow for any title the start with no
// separator, and then no title. A time is never cut mid-way ("09:00-09:").
const QString singleRowSeparator = QStringLiteral(" · ");

// For example, with 30 points of title room, a range of 80 and a start of 45, both with separator:
// a width of 120 gives the range (110), 100 gives the start with separator (75), and 70 gives the
// start alone.
QString singleRowTimes(const UpcomingCalendarItem& item, const TaskCalendar& calendar, double width,
                       const QFont& times, const QFont& titleFont)
{
    const QFontMetricsF metrics(times);
    const double titleRoom = QFontMetricsF(titleFont).horizontalAdvance(QStringLiteral("Abc…"));
    const QString& separator = singleRowSeparator;
    const QString range = UpcomingPlanningCardTexts::shortTimeText(item, calendar);
    if (metrics.horizontalAdvance(range + separator) + titleRoom <= width)
        return range + separator;
    // Cuts at the en dash of the range; a text without one comes back whole.
    const QString start = range.section(QChar(0x2013), 0, 0);
    if (metrics.horizontalAdvance(start + separator) + titleRoom <= width)
        return start + separator;
    // The missing separator is also the sign by which paintItem leaves the title out.
    return start;
}

} // namespace

namespace PlanningCardPainter {

// Members are initialised in the order the struct declares them, so compactTitle and title must
// stay declared before the fonts copied from them.
ItemFonts::ItemFonts()
    : compactTitle(textFont(TextStyle::caption2, QFont::DemiBold)),
      compactTitleStruck(struckOut(compactTitle)), singleRowTimes(monospaceHinted(compactTitle)),
      title(textFont(TextStyle::caption, QFont::DemiBold)), titleStruck(struckOut(title)),
      timeLine(textFont(TextStyle::caption2))
{
}

void paintItem(QPainter& painter, const QRectF& rect, const UpcomingCalendarItem& item,
               bool compact, std::optional<double> visualHeight, bool isSelected,
               ColorScheme scheme, const TaskCalendar& calendar, const ItemFonts& fonts,
               KeptCardTexts& texts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillRounded(painter, rect, cornerRadius, planningFill(item, rect, isSelected, scheme));
    const bool struck =
        item.isCompleted || item.participationStatus == CalendarParticipationStatus::declined;
    // A height of exactly 28 still takes the single row. Without a visual height the card gets the
    // full layout, however low its rectangle is.
    const bool singleRow = !compact && visualHeight && *visualHeight <= singleRowHeight;
    const double horizontal = compact ? 5 : 7;
    // A single row is centred vertically and needs no inset above or below; 7 points on each side
    // would leave only 6 of a 20-point card.
    const double vertical = singleRow ? 0 : horizontal;
    const QRectF inner = rect.adjusted(horizontal, vertical, -horizontal, -vertical);
    // Keeps long text from running over neighbouring cards. It replaces any clip the caller had
    // set, which the restore at the end brings back.
    painter.setClipRect(rect);
    const QColor title = planningForeground(item, isSelected, scheme, false);
    const QColor secondary = planningForeground(item, isSelected, scheme, true);
    const QFont& compactTitle = struck ? fonts.compactTitleStruck : fonts.compactTitle;
    if (compact) {
        painter.setPen(title);
        drawLines(painter, inner, texts.lines(item.title, compactTitle, inner.size(), 1),
                  compactTitle);
    } else if (singleRow) {
        const QFont& times = fonts.singleRowTimes;
        const QString prefix =
            singleRowTimes(item, calendar, inner.width(), times, fonts.compactTitle);
        painter.setFont(times);
        painter.setPen(secondary);
        const double prefixWidth = QFontMetricsF(times).horizontalAdvance(prefix);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, prefix);
        painter.setPen(title);
        const QFont& shown = compactTitle;
        painter.setFont(shown);
        // The title starts where the measured prefix ends and is elided to what is left of the
        // row.
        const QRectF rest = inner.adjusted(prefixWidth, 0, 0, 0);
        if (prefix.endsWith(singleRowSeparator))
            painter.drawText(rest, Qt::AlignLeft | Qt::AlignVCenter,
                             texts.elided(item.title, shown, rest.width()));
    } else {
        painter.setPen(title);
        const QFont& titleFont = struck ? fonts.titleStruck : fonts.title;
        // The times and a 4-point gap are taken off before title lines are counted. With 15-point
        // title lines and 14-point times, an inner height of 80 gives 62 / 15, so 4 lines; 30
        // gives 0, raised to 2.
        const QFont& times = fonts.timeLine;
        // A narrow column wraps the title onto as many lines as the card holds above its times,
        // two at least, rather than cutting it after a few letters.
        const int titleLines =
            std::max(2, int((inner.height() - 4 - QFontMetricsF(times).height()) /
                            QFontMetricsF(fonts.title).height()));
        // The height really used, not the room allowed, places the times, so they follow closely
        // under a short title.
        const double used =
            drawLines(painter, inner, texts.lines(item.title, titleFont, inner.size(), titleLines),
                      titleFont);
        painter.setFont(times);
        painter.setPen(secondary);
        const QRectF line(inner.left(), inner.top() + used + 4, inner.width(),
                          QFontMetricsF(times).height());
        // The times are dropped rather than cut when they would cross the card's bottom edge. The
        // test is against the outer rectangle, so they may reach into the bottom inset.
        if (line.bottom() <= rect.bottom())
            painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                             texts.elided(UpcomingPlanningCardTexts::timeText(item, calendar),
                                          times, line.width()));
    }
    painter.restore();
}

// With a width of 114 the inner width is 100. Chips 40, 50 and 30 wide, padding included, put two
// in the first row (40 + 4 + 50 = 94) and the third in a second. With a 15-point title line and
// 16-point chips the height is 14 + 15 + 4 + 32 + 4 = 69.
double taskCardHeight(const QString& title, const QStringList& chips, double width)
{
    const QFontMetricsF titleMetrics(textFont(TextStyle::caption, QFont::DemiBold));
    const QFontMetricsF chipMetrics(textFont(TextStyle::caption2));
    // The floor of 1 keeps the chip widths positive on a card narrower than its insets.
    const double inner = std::max(width - 14, 1.0);
    // A title wider than one line counts as two, the most that paintTask lays out.
    const int titleLines = titleMetrics.horizontalAdvance(title) > inner ? 2 : 1;
    double x = 0;
    int rows = chips.isEmpty() ? 0 : 1;
    for (const QString& chip : chips) {
        const double chipWidth = std::min(chipMetrics.horizontalAdvance(chip) + 8, inner);
        // The test on x keeps a chip as wide as the row from leaving an empty row before it.
        if (x > 0 && x + chipWidth > inner) {
            ++rows;
            x = 0;
        }
        x += chipWidth + 4;
    }
    const double chipHeight = chipMetrics.height() + 4;
    return 14 + titleLines * titleMetrics.height() +
           (rows ? 4 + rows * chipHeight + (rows - 1) * 4 : 0);
}

void paintTask(QPainter& painter, const QRectF& rect, const QString& title,
               const QStringList& chips, bool isSelected,
               const std::optional<AdaptiveColor>& accent, ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An item left at its defaults is enough here: planningFill reads only its kind and, for a
    // routine, its routineID.
    UpcomingCalendarItem task;
    fillRounded(painter, rect, cornerRadius, planningFill(task, rect, isSelected, scheme));
    if (accent) {
        const QRectF bar(rect.left(), rect.top() + 5, 3, rect.height() - 10);
        fillRounded(
            painter, bar, 1.5,
            (isSelected ? TaskCardSurfaceColor::selectedForeground() : *accent).resolve(scheme));
    }
    const QRectF inner = rect.adjusted(7, 7, -7, -7);
    const QColor foreground = isSelected
                                  ? TaskCardSurfaceColor::selectedForeground().resolve(scheme)
                                  : SystemColor::primaryLabel().resolve(scheme);
    painter.setPen(foreground);
    const QFont titleFont = struckOut(textFont(TextStyle::caption, QFont::DemiBold));
    // The temporary layout lives until the whole statement ends, so it outlasts the drawing.
    const double used =
        drawLines(painter, inner, LaidOutLines(title, titleFont, inner.size(), 2), titleFont);
    const QFont chipFont = textFont(TextStyle::caption2);
    const QFontMetricsF chipMetrics(chipFont);
    painter.setFont(chipFont);
    const QColor chipText = isSelected ? TaskCardSurfaceColor::selectedForeground().resolve(scheme)
                                       : SystemColor::secondaryLabel().resolve(scheme);
    QColor chipFill = SystemColor::primaryLabel().resolve(scheme);
    chipFill.setAlphaF(0.08);
    double x = 0;
    // Measured from the inner top, as the rows of chips are, with the same 4-point gap that
    // taskCardHeight counts.
    double y = used + 4;
    const double chipHeight = chipMetrics.height() + 4;
    for (const QString& chip : chips) {
        const double width = std::min(chipMetrics.horizontalAdvance(chip) + 8, inner.width());
        if (x > 0 && x + width > inner.width()) {
            x = 0;
            y += chipHeight + 4;
        }
        const QRectF capsule(inner.left() + x, inner.top() + y, width, chipHeight);
        // The pen is switched inside the loop because each capsule is filled without an outline
        // while its text needs the pen back.
        painter.setPen(Qt::NoPen);
        painter.setBrush(chipFill);
        painter.drawPath(capsulePath(capsule));
        painter.setPen(chipText);
        // The 4 points on each side are the 8 added to the chip's width; only a chip narrowed to
        // the row's width has its text elided.
        painter.drawText(capsule.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                         chipMetrics.elidedText(chip, Qt::ElideRight, width - 8));
        x += width + 4;
    }
    painter.restore();
}

} // namespace PlanningCardPainter

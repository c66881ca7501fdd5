/*
 * Draws a TodayTimelineBoard's day and turns mouse, keyboard and accessibility input into calls on
 * that board. The board holds the rows, scale, selection, draft and pending move; the ruler adds
 * derived geometry, cached pictures, the state of a press and its open popups. A board change runs
 * relayout(), which settles where texts end, compares each affected card with what was kept of it
 * and repaints the changed places, or everything when the backdrop changed. paintEvent() then
 * draws from those caches, and while the ruler is shown two timer chains move the current time
 * line and refresh the board.
 */
#include "Tasks/Widgets/TodayTimeline/TodayTimelineRuler.h"

#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Rules/TaskCardRules.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/ProcessFlags.h"
#include "Tasks/Planning/TaskDurations.h"
#include "Tasks/TodayTimeline/TodayAgendaTaskCardContent.h"
#include "Tasks/Widgets/TodayTimeline/TodayAgendaTaskCardPainter.h"
#include "Timeline/TimelineCardContent.h"
#include "Timeline/Widgets/MeetingDetailsPopover.h"
#include "Timeline/Widgets/MeetingLinkConfirmation.h"
#include "Timeline/Widgets/RoutineTimelineActionsPopover.h"
#include "Timeline/Widgets/TimelineCardPainter.h"
#include "Timeline/Widgets/TimelineCurrentTimeMask.h"
#include "Timeline/Widgets/TimelineProvisionalBlock.h"
#include "Timeline/Widgets/TimelineRulerPainter.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

using namespace DesignSystem;

namespace {

constexpr double laneOriginX = TodayTimelineBoard::rulerColumnWidth;
// The top of a card that holds its title and schedule line.
constexpr double cardTextBand = 44;

// The rectangles' union, made pairwise: adding them one by one to a region costs the square of
// their number, as each addition copies the region so far.
QRegion united(const QList<QRect>& rects)
{
    QList<QRegion> regions(rects.cbegin(), rects.cend());
    while (regions.size() > 1) {
        QList<QRegion> pairs;
        pairs.reserve((regions.size() + 1) / 2);
        for (qsizetype index = 0; index + 1 < regions.size(); index += 2)
            pairs.append(regions[index].united(regions[index + 1]));
        // The odd region of a round goes on unmerged, so five rectangles become 3 regions, then 2,
        // then 1.
        if (regions.size() % 2 == 1)
            pairs.append(regions.last());
        regions = std::move(pairs);
    }
    return regions.isEmpty() ? QRegion() : regions.first();
}

// Whatever id is not workStart reads as the end of the working day, so a further kind of boundary
// would need its own case here.
QString workBoundaryTitle(const TimelineMarker& marker)
{
    return marker.routineID == QStringLiteral("workStart") ? QStringLiteral("Início do expediente")
                                                           : QStringLiteral("Fim do expediente");
}

} // namespace

TodayTimelineRuler::TodayTimelineRuler(TodayTimelineBoard& board, QWidget* parent)
    : QWidget(parent), m_board(board), m_timers(&Platform::Timers::system())
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(&m_board, &TodayTimelineBoard::changed, this, [this] {
        const TodayTimelineBoard::Change& change = m_board.lastChange();
        // No keys means every card. An empty set is different: it still runs the partial pass,
        // which checks text ends, size and draft.
        relayout(change.everyCard ? std::nullopt : std::optional(change.keys));
    });
    relayout();
    exposeCards(this);
}

// The view that owns the board destroys it before its child widgets.
TodayTimelineRuler::~TodayTimelineRuler()
{
    DesignSystem::deleteBeforeOwner(m_popover, this);
}

void TodayTimelineRuler::setLaneWidth(double laneWidth)
{
    // Horizontal frames are fractions of this width, so the full pass without keys is needed.
    m_laneWidth = laneWidth;
    relayout();
}

void TodayTimelineRuler::setAppearance(const TaskCardAppearance& appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    // The appearance reaches a card only through the accent in its inputs, so cards whose accent
    // stays the same keep their picture and are not repainted. Geometry does not depend on it,
    // hence no relayout.
    update(keepUnchangedCards());
}

void TodayTimelineRuler::setTimerTask(const IssueTask* task)
{
    if (task == m_timerTask)
        return;
    QSet<QString> keys;
    // Only rows of the old and the new timer task can look different. The check for a task matters
    // when either pointer is null: without it, rows that have no task would match.
    for (const TodayTimelineBoard::Row& row : m_board.day().rows)
        if (row.task && (row.task == m_timerTask || row.task == task))
            keys.insert(row.key);
    // Set before the comparison below, because cardInputs() reads it to tell whether a row's timer
    // is active.
    m_timerTask = task;
    update(keepUnchangedCards(keys));
}

void TodayTimelineRuler::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // While the waits exist both timer chains are running; starting again would double them.
    if (m_shownWaits)
        return;
    m_shownWaits = new QObject(this);
    // What the hidden minutes would have moved.
    advanceClock();
    const QDateTime now = m_board.now();
    // A layout a minute old or more is refreshed at once; a younger one waits for the rest of its
    // minute.
    if (m_board.laidOutAt().secsTo(now) >= 60)
        m_board.refresh();
    tickEverySecond();
    // A layout made 40 seconds ago is due in 20'000 ms. The clamp covers an overdue layout, which
    // gives 0, and a clock set back, which would otherwise postpone the refresh beyond a minute.
    const qint64 due = std::clamp<qint64>(now.msecsTo(m_board.laidOutAt().addSecs(60)), 0, 60'000);
    m_timers->after(std::chrono::milliseconds(due), m_shownWaits, [this] { refreshEveryMinute(); });
}

void TodayTimelineRuler::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Both timer chains hang on this object as their context, so deleting it ends them until the
    // next show event makes a new one.
    delete m_shownWaits;
}

void TodayTimelineRuler::tickEverySecond()
{
    // Each wait arms the next one. The line itself moves once a minute, so checking every second
    // keeps it at most about a second late.
    m_timers->after(std::chrono::seconds(1), m_shownWaits, [this] {
        advanceClock();
        tickEverySecond();
    });
}

void TodayTimelineRuler::refreshEveryMinute()
{
    m_board.refresh();
    m_timers->after(std::chrono::seconds(60), m_shownWaits, [this] { refreshEveryMinute(); });
}

void TodayTimelineRuler::advanceClock()
{
    const QDateTime now = m_board.now();
    // The schedule counts from the first time the line is drawn.
    if (!m_timelineStart.isValid())
        m_timelineStart = now;
    // Whole minutes since the start, which keeps the start's seconds: begun at 10:00:25, at
    // 10:03:10 there are 165 seconds, so 2 periods, and the line stands at 10:02:25. If the clock
    // goes back before the start, the line stays at the start.
    const qint64 periods = std::max<qint64>(m_timelineStart.secsTo(now) / 60, 0);
    const QDateTime tick = m_timelineStart.addSecs(periods * 60);
    if (tick != m_lineTime) {
        // Only the strips the line leaves and comes to.
        const QRect left = lineBand(m_lineTime).toAlignedRect();
        // The old band has to be taken before this assignment. On the first call the old time is
        // invalid, its band is empty and only the new strip is repainted.
        m_lineTime = tick;
        update(QRegion(left) + lineBand(tick).toAlignedRect());
    }
}

// The strip that holds the current time line, empty for an invalid time or one outside the day's
// window. advanceClock() repaints it and paintCurrentTime() draws within it, so what was drawn is
// also what gets erased when the line moves.
QRectF TodayTimelineRuler::lineBand(const QDateTime& time) const
{
    const TodayTimelineBoard::Day& day = m_board.day();
    if (!time.isValid() || time < day.window.start || time > day.window.end)
        return {};
    const double lineY = day.scale.y(time);
    return {0, std::floor(lineY - TimelineRulerPainter::indicatorHeight), double(width()),
            2 * TimelineRulerPainter::indicatorHeight};
}

QRect TodayTimelineRuler::drawnArea(const QRectF& frame)
{
    // The margin takes in the shadows around the frame and matches the one the card pictures are
    // made with; rounding outwards keeps partly covered pixels.
    return frame.adjusted(-cardCacheMargin, -cardCacheMargin, cardCacheMargin, cardCacheMargin)
        .toAlignedRect();
}

// A card keeps its picture only while everything it shows is the same.
void TodayTimelineRuler::keepCard(const QString& key, QList<QRect>& changed)
{
    const TodayTimelineBoard::Row* row = m_board.row(key);
    const auto old = m_keptCards.find(key);
    const bool known = old != m_keptCards.end();
    // The row has left the day: its old place must be repainted, and its entry goes so that the
    // cache does not grow with vanished cards.
    if (!row) {
        if (known) {
            changed.append(drawnArea(old->frame));
            m_keptCards.erase(old);
        }
        return;
    }
    KeptCard card{cardInputs(*row), cardFrame(*row)};
    // The inputs hold the position only as a fraction of a pixel, so a card moved by whole pixels
    // keeps its picture: from 100.25 to 160.25 it does, from 100.25 to 160.5 it does not.
    if (known && old->inputs == card.inputs) {
        card.shown = old->shown;
        card.picture = old->picture;
    }
    // A card that moved needs both places repainted, the new one to show it and the old one to
    // clear it, even when its picture is still good.
    if (!known || old->inputs != card.inputs || old->frame != card.frame) {
        changed.append(drawnArea(card.frame));
        if (known)
            changed.append(drawnArea(old->frame));
    }
    m_keptCards.insert(key, std::move(card));
}

// Brings the kept cards up to date for the given keys, or for all cards without keys, and returns
// the region to repaint. It does not call update() itself, so relayout() can join the region with
// the draft's.
QRegion TodayTimelineRuler::keepUnchangedCards(const std::optional<QSet<QString>>& keys)
{
    QList<QRect> changed;
    // What lies out of view is painted as it scrolls in: only the places in view are united,
    // which for a change of many cards is the most of the work.
    const QRect shown = visibleRegion().boundingRect();
    const auto inView = [&] {
        // Cards out of view have still had their entries renewed by now; only their repaint is
        // dropped.
        changed.removeIf([&](const QRect& place) { return !shown.intersects(place); });
        return united(changed);
    };
    if (keys) {
        for (const QString& key : *keys)
            keepCard(key, changed);
        return inView();
    }
    // Keys of kept cards are added to those of the day, otherwise rows that have vanished would
    // never be visited and cleared. Collecting them first also matters because keepCard() inserts
    // into and erases from m_keptCards.
    QSet<QString> every;
    for (const TodayTimelineBoard::Row& row : m_board.day().rows)
        every.insert(row.key);
    for (auto kept = m_keptCards.cbegin(); kept != m_keptCards.cend(); ++kept)
        every.insert(kept.key());
    for (const QString& key : every)
        keepCard(key, changed);
    return inView();
}

// Rebuilds what follows from the board's day, for the given keys or for every card. Text ends come
// first, because keepUnchangedCards() compares inputs that contain them; then the size, because
// the backdrop includes it; the repaint comes last, when everything is known.
void TodayTimelineRuler::relayout(const std::optional<QSet<QString>>& keys)
{
    const TodayTimelineBoard::Day& day = m_board.day();
    const QList<TimelineCardRegion> regions = cardRegions();
    // The ends follow the regions alone: a change of what cards show keeps them.
    if (regions != m_textEndRegions) {
        m_rowTextEnds = TimelineCardRegion::textEnds(regions, cardTextBand);
        m_textEndRegions = regions;
    }
    // Runs parallel to day.rows, as cardRegions() adds one region for each row in the same order.
    const QList<double>& textEnds = m_rowTextEnds;
    QRegion changed;
    if (!keys) {
        m_textEnds.clear();
        for (qsizetype index = 0; index < day.rows.size(); ++index)
            m_textEnds.insert(day.rows[index].key, textEnds[index]);
        changed = keepUnchangedCards();
    } else {
        // A card's text ends where a card drawn over it begins, so a change may move the ends
        // of the cards it reaches: those are drawn again too.
        QSet<QString> touched = *keys;
        // Keys of rows that left the day lose their text end here; keepCard() then clears their
        // place.
        for (const QString& key : *keys)
            if (!m_board.row(key))
                m_textEnds.remove(key);
        for (qsizetype index = 0; index < day.rows.size(); ++index) {
            const QString& key = day.rows[index].key;
            const auto known = m_textEnds.find(key);
            // A row not seen before or one whose end moved joins the touched cards, even if the
            // board did not name it.
            if (known == m_textEnds.end() || *known != textEnds[index]) {
                m_textEnds.insert(key, textEnds[index]);
                touched.insert(key);
            }
        }
        changed = keepUnchangedCards(touched);
    }
    // The ruler grows past the day when a card hangs over its end: with a timeline of 960 and a
    // lowest card ending at 970, it becomes 978 high.
    double bottom = day.timelineHeight;
    for (const TodayTimelineBoard::Row& row : day.rows)
        bottom = std::max(bottom, cardFrame(row).bottom() + 8);
    setFixedSize(int(std::ceil(m_laneWidth + laneOriginX)), int(std::ceil(bottom)));
    // Built after setFixedSize(), since size() is part of the comparison and a ruler that changed
    // size is repainted whole.
    Backdrop backdrop{day.window, day.scale, day.workBoundaries, m_board.calendar().timeZone(),
                      size()};
    // The name is spoken from the window and zone alone, so it is renewed when they change, or
    // when none has been set yet.
    if (backdrop.window != m_backdrop.window || backdrop.zone != m_backdrop.zone ||
        accessibleName().isEmpty())
        setAccessibleName(
            TimelineRulerPainter::rulerAccessibilityLabel(backdrop.window, backdrop.zone));
    // Told after text, frames and size are settled, so that whoever asks for the cards in reply
    // gets the new ones.
    announceCardsChanged(this);
    const QRectF draft = draftFrame();
    if (backdrop != m_backdrop) {
        m_backdrop = std::move(backdrop);
        update();
    } else {
        // The block being dragged out has no shadow; a point around it covers its antialiasing.
        for (const QRectF& block : {m_shownDraft, draft})
            if (!block.isEmpty())
                changed += block.adjusted(-1, -1, 1, 1).toAlignedRect();
        update(changed);
    }
    // Remembered on both paths, so the next layout knows which place to clear when the draft moves
    // or goes.
    m_shownDraft = draft;
}

QPalette TodayTimelineRuler::windowPalette() const
{
    // An inherited palette carries no resolve mask; set every role so the window keeps them.
    QPalette copy = palette();
    copy.setResolveMask(~QPalette::ResolveMask(0));
    return copy;
}

QSize TodayTimelineRuler::sizeHint() const
{
    return size();
}

// The area a row takes on the ruler. In a lane 400 wide, fractions of 0.5 and 0.5 start the card
// 200 into the lane and make it 200 less the trailing space; a card narrower than that space gets
// width zero, not a negative one.
QRectF TodayTimelineRuler::cardFrame(const TodayTimelineBoard::Row& row) const
{
    const TodayAgendaLanePlacement& placement = row.placement;
    return QRectF(
        laneOriginX + placement.leftFraction * m_laneWidth, placement.y,
        std::max(0.0, placement.widthFraction * m_laneWidth - TodayTimelineBoard::trailingSpace),
        row.frameHeight);
}

// The card's painted body: the same place as its frame, but with the card's own height, which may
// differ from the frame's.
QRectF TodayTimelineRuler::cardSurface(const TodayTimelineBoard::Row& row) const
{
    QRectF frame = cardFrame(row);
    frame.setHeight(row.cardHeight);
    return frame;
}

QList<TimelineCardRegion> TodayTimelineRuler::cardRegions() const
{
    QList<TimelineCardRegion> regions;
    for (const TodayTimelineBoard::Row& row : m_board.day().rows) {
        // Task cards take 8, the corner radius that Look starts with and paintCard() leaves as it
        // is. The two have to agree, since the current time line is masked by these regions.
        const double radius =
            row.entry.marker() ? TimelineCardContent::cornerRadius(row.cardHeight) : 8;
        regions.append({cardSurface(row), m_board.isSelected(row), row.placement.rank, radius});
    }
    return regions;
}

// Walks the paint order backwards, so where cards overlap the one drawn on top is found. The
// pointer leads into the board's rows and should be used before the board changes; null means free
// space.
const TodayTimelineBoard::Row* TodayTimelineRuler::rowAt(const QPointF& point) const
{
    const QList<TodayTimelineBoard::Row>& rows = m_board.day().rows;
    const QList<TimelineCardRegion> regions = cardRegions();
    const QList<int> order = TimelineCardRegion::paintOrder(regions);
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        if (roundedPath(cardFrame(rows[*it]), 6).contains(point))
            return &rows[*it];
    }
    return nullptr;
}

QList<TodayTimelineRuler::AccessibleElement> TodayTimelineRuler::accessibleElements() const
{
    const QTimeZone zone = m_board.calendar().timeZone();
    const TodayTimelineBoard::Day& day = m_board.day();
    QList<AccessibleElement> elements;
    // Below the cards: a press on a card reaches the card, one on free space makes a block.
    elements.append({QStringLiteral("free-space"), freeSpaceLabel,
                     m_board.isResetting() ? TodayTimelineBoard::resetMessage : freeSpaceHint,
                     QRectF(laneOriginX, 0, m_laneWidth, height()).toAlignedRect(), false, false});
    for (const TodayTimelineBoard::Row& row : day.rows) {
        AccessibleElement element{
            row.key, {}, {}, cardFrame(row).toAlignedRect(), true, m_board.isSelected(row)};
        if (const TimelineMarker* marker = row.entry.marker()) {
            element.label = TimelineCardContent::accessibilityLabel(*marker, zone);
            element.hint = TimelineCardContent::accessibilityHint(marker->tone);
        } else if (row.task) {
            // The card reads as everything it holds: its title, then its schedule line even
            // when the card is too short to draw it, as a routine card says its time, then its
            // status, which the card shows by its glyph (done or not).
            element.label = row.task->title();
            if (const std::optional<QString> schedule = TodayAgendaTaskCardContent::scheduleLabel(
                    *row.task, TaskDurations::estimateSeconds(*row.task), zone))
                element.label += QStringLiteral(", ") + *schedule;
            element.label += QStringLiteral(", ") + title(row.task->executionStatus());
            element.hint = TodayAgendaTaskCardContent::accessibilityHint;
        }
        elements.append(element);
    }
    const double indicatorWidth = std::max(width() - TimelineRulerPainter::lineOriginX, 0.0);
    auto indicatorRect = [&](const QDateTime& time) {
        // A strip 9 high centred on the time: at y 100 it runs from 95.5 to 104.5, which rounds
        // outwards to 95 and 105.
        return QRectF(TimelineRulerPainter::lineOriginX, day.scale.y(time) - 4.5, indicatorWidth, 9)
            .toAlignedRect();
    };
    for (const TimelineMarker& marker : day.workBoundaries) {
        elements.append(
            {QStringLiteral("boundary:") + marker.id,
             workBoundaryTitle(marker) + QStringLiteral(", ") +
                 formattedPTBR(marker.date, DateStyle::omitted, TimeStyle::shortened, zone),
             {},
             indicatorRect(marker.date),
             false,
             false});
    }
    // Unlike the boundaries, the current time is listed only while it lies in the day's window,
    // the same condition under which its line is drawn.
    if (m_lineTime >= day.window.start && m_lineTime <= day.window.end) {
        elements.append({QStringLiteral("now"),
                         QStringLiteral("Agora, ") + formattedPTBR(m_lineTime, DateStyle::omitted,
                                                                   TimeStyle::shortened, zone),
                         {},
                         indicatorRect(m_lineTime),
                         false,
                         false});
    }
    return elements;
}

void TodayTimelineRuler::paintEvent(QPaintEvent* event)
{
    // Covers a paint that comes before any call to advanceClock(); without it the line would have
    // no time to be drawn at.
    if (!m_timelineStart.isValid())
        advanceClock();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const TodayTimelineBoard::Day& day = m_board.day();
    const std::optional<TodayTimelineScale> scale = day.scale;
    TimelineRulerPainter::paintGuides(painter, width(), day.window, scale, m_board.calendar(),
                                      scheme);
    TimelineRulerPainter::paintRuler(painter, day.window, scale, m_board.calendar(), scheme,
                                     event->rect());

    // The work boundaries lie beneath the cards: a card starting at the boundary keeps its
    // title's top, the accents of its capitals included.
    for (const TimelineMarker& marker : day.workBoundaries) {
        TimelineRulerPainter::paintEdgeIndicator(
            painter, QPointF(TimelineRulerPainter::lineOriginX, day.scale.y(marker.date)),
            std::max(width() - TimelineRulerPainter::lineOriginX, 0.0),
            BrandAccent::color().resolve(scheme));
    }

    const QList<TimelineCardRegion> regions = cardRegions();
    // Cards and their shadows outside the region being painted are skipped.
    const QRegion& exposed = event->region();
    // Colours are baked into the pictures but are not part of a card's inputs, so a new scheme has
    // to drop them all. The byte count starts over with the surfaces it measures.
    if (m_cardCacheScheme != scheme) {
        m_keptCards.clear();
        m_surfaces.clear();
        m_surfaceBytes = 0;
        m_cardCacheScheme = scheme;
    }
    for (int index : TimelineCardRegion::paintOrder(regions)) {
        const TodayTimelineBoard::Row& row = day.rows[index];
        const QRectF frame = cardFrame(row);
        // Tested with the shadow margin included: a card outside the exposed region may still cast
        // its shadow into it.
        if (!exposed.intersects(drawnArea(frame)))
            continue;
        const QPointF origin = frame.topLeft() - QPointF(cardCacheMargin, cardCacheMargin);
        // A card is drawn straight onto the ruler the first time it shows after it changed and
        // kept as a picture from its second showing, so a change repaints no faster than once.
        auto kept = m_keptCards.find(row.key);
        // Makes an entry where none is left, as after the scheme change above, or where the size
        // no longer fits. It starts as not yet shown, so the card is drawn in place this time.
        if (kept == m_keptCards.end() || kept->inputs.size != frame.size())
            kept = m_keptCards.insert(row.key, KeptCard{cardInputs(row), frame});
        // A picture made for another pixel ratio, such as 1 before the window moved to a screen
        // with 2, is not stretched; the next branch makes it anew, since the card has been shown.
        if (!kept->picture.isNull() && kept->picture.devicePixelRatio() == devicePixelRatioF()) {
            painter.drawPixmap(origin, kept->picture);
        } else if (kept->shown) {
            kept->picture = cardPicture(row, scheme);
            painter.drawPixmap(origin, kept->picture);
        } else {
            kept->shown = true;
            paintCardInPlace(painter, origin, row, scheme);
        }
    }
    // The order stacks them: the draft covers cards, the current time line comes after both, and
    // the focus ring is last so that nothing hides it.
    paintDraft(painter);
    paintCurrentTime(painter, exposed);
    paintCardFocus(painter, this);
}

// What paintCard reads, in the form it reads it.
TodayTimelineRuler::CardInputs
TodayTimelineRuler::cardInputs(const TodayTimelineBoard::Row& row) const
{
    // Decides whether a kept picture may be reused. Anything new that paintCard() takes into
    // account must be added here too, or a change of it would leave the old picture on screen.
    CardInputs inputs;
    const QRectF frame = cardFrame(row);
    inputs.size = frame.size();
    // The part within a pixel: a card at x 120.4 gives 0.4. It is compared because the antialiased
    // edges depend on it.
    inputs.subpixel = frame.topLeft() - QPointF(std::floor(frame.x()), std::floor(frame.y()));
    inputs.visualHeight = row.cardHeight;
    inputs.selected = m_board.isSelected(row);
    inputs.rank = row.placement.rank;
    inputs.zone = m_board.calendar().timeZone();
    if (const TimelineMarker* marker = row.entry.marker()) {
        inputs.marker = *marker;
    } else if (row.face) {
        // The schedule line follows the task's schedule, planned duration, estimate and
        // priority, all of them in its face or its entry.
        inputs.face = row.face;
        inputs.estimateSeconds = row.entry.task()->estimateSeconds;
        inputs.timerActive = row.task == m_timerTask;
        inputs.accent = TaskCardRules::accentColor(m_appearance, row.face->facts);
    }
    // Measured from the card's left edge, so moving a card together with its text end changes
    // nothing: 100 to 180 and 140 to 220 both give 80.
    inputs.textWidth = m_textEnds.value(row.key, frame.right()) - frame.left();
    return inputs;
}

void TodayTimelineRuler::paintCardInPlace(QPainter& painter, const QPointF& origin,
                                          const TodayTimelineBoard::Row& row, ColorScheme scheme)
{
    // Where and within what the card's picture would land: a picture is drawn at the nearest
    // whole device pixel and holds only the margin around the card.
    QPointF shift;
    // With no more than a translation, ruler units and device pixels are equally large, so the
    // rounding can be applied as a shift: an origin mapped to 100.4 shifts by -0.4. Under scaling
    // the shift stays zero.
    const QTransform device = painter.deviceTransform();
    if (device.type() <= QTransform::TxTranslate) {
        const QPointF mapped = device.map(origin);
        shift = QPointF(qRound(mapped.x()), qRound(mapped.y())) - mapped;
    }
    const QSizeF size = cardFrame(row).size() + QSizeF(2 * cardCacheMargin, 2 * cardCacheMargin);
    const TimelineMarker* marker = row.entry.marker();
    // Drawn before the shift is applied, as a picture already lands on whole pixels by itself;
    // shifting it as well would count the rounding twice.
    if (marker)
        painter.drawPixmap(origin, surfacePicture(row, *marker, scheme));
    painter.save();
    painter.translate(shift);
    // Cuts the drawing to what a picture would hold, so the card looks the same when its picture
    // takes over at the second showing.
    painter.setClipRect(QRectF(origin, size), Qt::IntersectClip);
    if (marker)
        TimelineCardPainter::paintContent(painter, *marker, cardFrame(row), row.cardHeight,
                                          m_board.isSelected(row), m_board.calendar().timeZone(),
                                          scheme,
                                          m_textEnds.value(row.key, cardFrame(row).right()));
    else
        paintCard(painter, row, scheme);
    painter.restore();
}

// Returns the marker card's background from the cache, painting it first if needed. The reference
// leads into m_surfaces and may not outlive the next insertion or clearing, so draw it at once.
const QPixmap& TodayTimelineRuler::surfacePicture(const TodayTimelineBoard::Row& row,
                                                  const TimelineMarker& marker, ColorScheme scheme)
{
    const QRectF frame = cardFrame(row);
    const qreal ratio = devicePixelRatioF();
    const bool selected = m_board.isSelected(row);
    // Ranks of 1 and above share one key, so the surface may depend on whether the card overlaps
    // another but not on how deep it lies.
    const bool overlaps = row.placement.rank >= 1;
    // A shadow is laid on whole pixels of the ruler, so it sits in the picture by where the card
    // falls within a pixel; a surface without one is the same picture anywhere.
    QPointF subpixel;
    if (selected || overlaps)
        subpixel = frame.topLeft() - QPointF(std::floor(frame.x()), std::floor(frame.y()));
    const SurfaceKey key{frame.size(), subpixel,    row.cardHeight,   selected,
                         overlaps,     marker.tone, marker.routineID, ratio};
    if (const auto kept = m_surfaces.constFind(key); kept != m_surfaces.cend())
        return *kept;
    QPixmap picture = pictureAround(frame, ratio, [&](QPainter& painter) {
        TimelineCardPainter::paintMarkerSurface(painter, marker, frame, row.cardHeight, selected,
                                                row.placement.rank, scheme);
    });
    // Cards alike in size, tone and state share a picture, shadowed ones only at the same place
    // within a pixel: a crowded day's overlaps have nearly one a card. Past the budget the
    // pictures start afresh.
    const qint64 bytes = qint64(picture.width()) * picture.height() * 4;
    // Cleared before the new picture goes in, so that one is kept in any case, even if it alone
    // exceeds the budget.
    if (m_surfaceBytes + bytes > surfaceBudgetBytes) {
        m_surfaces.clear();
        m_surfaceBytes = 0;
    }
    m_surfaceBytes += bytes;
    return *m_surfaces.insert(key, std::move(picture));
}

QPixmap TodayTimelineRuler::cardPicture(const TodayTimelineBoard::Row& row, ColorScheme scheme)
{
    return pictureAround(cardFrame(row), devicePixelRatioF(),
                         [&](QPainter& painter) { paintCard(painter, row, scheme); });
}

QPixmap TodayTimelineRuler::pictureAround(const QRectF& frame, qreal ratio,
                                          const std::function<void(QPainter&)>& paint)
{
    // The picture holds the card and its shadows, which reach past its frame.
    const QSizeF size = frame.size() + QSizeF(2 * cardCacheMargin, 2 * cardCacheMargin);
    // Sized in device pixels; setting the ratio right after lets the painter below work in the
    // ruler's own units.
    QPixmap picture((size * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Brings the frame's top left corner to the margin's inner corner, so the callback can paint
    // with ruler coordinates, just as it would on the ruler.
    painter.translate(QPointF(cardCacheMargin, cardCacheMargin) - frame.topLeft());
    paint(painter);
    return picture;
}

void TodayTimelineRuler::paintCard(QPainter& painter, const TodayTimelineBoard::Row& row,
                                   ColorScheme scheme) const
{
    // A row without a recorded end lets its text run to the frame's right edge; cardInputs() falls
    // back to the same value, which keeps the comparison true to the drawing.
    const double textEnd = m_textEnds.value(row.key, cardFrame(row).right());
    const bool selected = m_board.isSelected(row);
    const QTimeZone zone = m_board.calendar().timeZone();
    if (const TimelineMarker* marker = row.entry.marker()) {
        TimelineCardPainter::paint(painter, *marker, cardFrame(row), row.cardHeight, selected,
                                   row.placement.rank, zone, scheme, textEnd);
    } else if (row.task) {
        TodayAgendaTaskCardPainter::Look look;
        look.isSelected = selected;
        look.isTimerActive = row.task == m_timerTask;
        look.overlapRank = row.placement.rank;
        look.estimateSeconds = row.entry.task()->estimateSeconds;
        look.appearance = m_appearance;
        look.textEnd = textEnd;
        TodayAgendaTaskCardPainter::paint(painter, *row.task, cardSurface(row), look, zone, scheme);
    }
}

// The block being dragged out, empty when there is no draft, which relayout() relies on to skip
// it.
QRectF TodayTimelineRuler::draftFrame() const
{
    const auto& draft = m_board.draft();
    if (!draft)
        return {};
    const TodayTimelineScale& scale = m_board.day().scale;
    const double top = scale.y(draft->interval.start);
    // A very short block stays visible: one whose times lie 20 apart on the scale is drawn 30
    // high, past its real end.
    const double height = std::max(scale.y(draft->interval.end) - top, 30.0);
    return {laneOriginX, top, std::max(m_laneWidth - 12, 1.0), height};
}

// The block being created: the accent's gradient with a bar at its leading edge, "Novo
// compromisso" and its two times joined by an en dash.
void TodayTimelineRuler::paintDraft(QPainter& painter)
{
    const auto& draft = m_board.draft();
    if (!draft)
        return;
    TimelineProvisionalBlock::paint(painter, draftFrame(), draft->interval,
                                    m_board.calendar().timeZone(), colorSchemeOf(this));
}

void TodayTimelineRuler::paintCurrentTime(QPainter& painter, const QRegion& exposed)
{
    // Only the band the line covers is drawn and masked, in device pixels.
    const QRectF band = lineBand(m_lineTime);
    if (band.isEmpty() || !exposed.intersects(band.toAlignedRect()))
        return;
    const double lineY = m_board.day().scale.y(m_lineTime);
    const qreal ratio = devicePixelRatioF();
    // The line goes into an image of its own first, so that masking it by the cards changes only
    // the line and not what the ruler has already painted.
    QImage line((band.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    {
        QPainter linePainter(&line);
        linePainter.setRenderHint(QPainter::Antialiasing);
        linePainter.scale(ratio, ratio);
        linePainter.translate(-band.topLeft());
        TimelineRulerPainter::paintEdgeIndicator(
            linePainter, QPointF(TimelineRulerPainter::lineOriginX, lineY),
            std::max(width() - TimelineRulerPainter::lineOriginX, 0.0),
            TimelineIndicatorColor::currentTime().resolve(colorSchemeOf(this)));
    }
    QList<TimelineCardRegion> regions;
    for (TimelineCardRegion region : cardRegions()) {
        if (!region.frame.intersects(band))
            continue;
        // Regions are moved into the image's pixels: with a ratio of 2 and the band's top at 300,
        // a card at x 60 and y 310 lands at 120 and 20, and a radius of 8 becomes 16.
        region.frame =
            QRectF((region.frame.topLeft() - band.topLeft()) * ratio, region.frame.size() * ratio);
        region.cornerRadius *= ratio;
        regions.append(region);
    }
    QImage shown = TimelineCurrentTimeMask::masked(std::move(line), regions);
    // Set after masking, which works on bare pixels; from here on the image is drawn at its size
    // in ruler units.
    shown.setDevicePixelRatio(ratio);
    painter.drawImage(band.topLeft(), shown);
}

void TodayTimelineRuler::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressAt = event->position();
    const TodayTimelineBoard::Row* row = rowAt(event->position());
    // The key is kept, not the row, because a refresh of the board may replace its rows before the
    // button is released. An empty key marks a press on free space.
    m_pressedKey = row ? row->key : QString();
    m_draggingCard = false;
    m_draggingDraft = false;
}

void TodayTimelineRuler::mouseMoveEvent(QMouseEvent* event)
{
    const TodayTimelineBoard::Row* hovered = rowAt(event->position());
    setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Mouse tracking reports moves without a button as well; those only change the cursor.
    if (!m_pressAt)
        return;
    const QPointF travel = event->position() - *m_pressAt;
    const double distance = std::hypot(travel.x(), travel.y());
    if (!m_pressedKey.isEmpty()) {
        // Once reached, the distance stays reached: bringing the card back to where it started
        // ends a drag, not a click. The card does not follow the pointer; the release hands over
        // the whole travel.
        m_draggingCard = m_draggingCard || distance >= cardDragDistance;
        return;
    }
    if (m_draggingDraft || distance >= draftDragDistance) {
        m_draggingDraft = true;
        // The block always spans from the press to the pointer, so dragging above the starting
        // point passes an end smaller than the start.
        m_board.dragDraft(m_pressAt->y(), event->position().y());
    }
}

void TodayTimelineRuler::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressAt)
        return QWidget::mouseReleaseEvent(event);
    const QPointF start = *m_pressAt;
    // Cleared before the board is called and dialogs open, so that mouse moves arriving afterwards
    // are not taken for a continued drag.
    m_pressAt.reset();
    if (!m_pressedKey.isEmpty()) {
        if (m_draggingCard) {
            m_board.finishCardDrag(m_pressedKey, event->position().y() - start.y());
            askMoveConfirmation();
        } else {
            openCardPopover(m_pressedKey);
        }
        return;
    }
    // A plain click on free space ends here without effect; a block needs a drag of at least
    // draftDragDistance.
    if (m_draggingDraft)
        m_board.finishDraft(start.y(), event->position().y());
}

void TodayTimelineRuler::keyPressEvent(QKeyEvent* event)
{
    // Only bare keys act on cards; combinations with modifiers go on to the default handling.
    if (event->modifiers() == Qt::NoModifier && handleCardKey(this, event->key()))
        return;
    QWidget::keyPressEvent(event);
}

// The ring follows the focus.
void TodayTimelineRuler::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TodayTimelineRuler::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QList<AccessibleCardSource::Element> TodayTimelineRuler::accessibleCards() const
{
    QList<Element> cards;
    for (const AccessibleElement& element : accessibleElements())
        cards.append({element.key, element.label, element.hint, element.rect, element.isSelected,
                      element.isButton});
    return cards;
}

void TodayTimelineRuler::pressAccessibleCard(const QString& key)
{
    // Takes the same way as a mouse click, so both select the card and open the same popover.
    openCardPopover(key);
}

void TodayTimelineRuler::openCardPopover(const QString& key)
{
    m_board.selectRow(key);
    // Looked up after the selection, which may itself change the board's rows. Rows without a
    // marker, such as tasks, are just selected.
    const TodayTimelineBoard::Row* row = m_board.row(key);
    if (!row || !row->entry.marker())
        return;
    // A copy, because the handlers below run later, when the row may be gone.
    const TimelineMarker marker = *row->entry.marker();
    const QTimeZone zone = m_board.calendar().timeZone();
    if (m_popover)
        m_popover->close();
    if (marker.isRoutine()) {
        auto* popover = new RoutineTimelineActionsPopover(marker, zone, this);
        connect(popover, &RoutineTimelineActionsPopover::actionChosen, this,
                [this, popover, marker](const RoutineTimelineAction& action) {
                    popover->close();
                    m_board.handleRoutineAction(action, marker);
                });
        m_popover = popover;
    } else if (marker.tone == TimelineMarkerTone::meeting) {
        auto* popover =
            new MeetingDetailsPopover(MeetingDetailsContent::forMarker(marker, zone), false, this);
        connect(popover, &MeetingDetailsPopover::joinRequested, this, [this, popover, marker] {
            popover->close();
            // Waits a turn so that the closed popover is out of the way before the confirmation
            // opens.
            QTimer::singleShot(0, this, [this, marker] {
                m_board.selectMeeting(marker);
                showLinkConfirmation();
            });
        });
        m_popover = popover;
    } else {
        return;
    }
    m_popover->setAttribute(Qt::WA_DeleteOnClose);
    // A window takes no palette from its parent; the popover follows the ruler's appearance.
    m_popover->setPalette(windowPalette());
    const QString id = marker.id;
    // The id keeps an old popover from clearing a newer selection: when opening B closes A, A may
    // be destroyed after B is selected, and A's id no longer matches.
    connect(m_popover, &QObject::destroyed, this,
            [this, id] { m_board.clearTimelineSelectionIf(id); });
    m_popover->adjustSize();
    const QRectF frame = cardFrame(*row);
    // Below the card's painted body and at its left edge; the frame's height could leave a gap
    // where it is taller than the card.
    m_popover->move(mapToGlobal(QPoint(int(frame.left()), int(frame.top() + row->cardHeight))));
    m_popover->show();
    DesignSystem::focusFirstField(*m_popover);
}

void TodayTimelineRuler::askMoveConfirmation()
{
    const auto& proposal = m_board.pendingMove();
    // Not every drag ends in a proposal; without one there is nothing to ask.
    if (!proposal)
        return;
    if (m_moveConfirmation)
        m_moveConfirmation->deleteLater();
    auto* box = new QMessageBox(QMessageBox::NoIcon, TimelineMoveProposal::dialogTitle,
                                proposal->question(m_board.calendar().timeZone()),
                                QMessageBox::NoButton, this);
    box->setPalette(windowPalette());
    QPushButton* move = box->addButton(TimelineMoveProposal::confirmTitle, QMessageBox::AcceptRole);
    box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this, box, move] {
        // Every answer but the confirming button cancels, closing the box included, so no move
        // stays pending.
        if (box->clickedButton() == move)
            m_board.applyPendingMove();
        else
            m_board.cancelPendingMove();
    });
    m_moveConfirmation = box;
    box->open();
}

void TodayTimelineRuler::showLinkConfirmation()
{
    const auto& meeting = m_board.selectedMeeting();
    if (!meeting)
        return;
    auto* sheet = new MeetingLinkConfirmation(
        {meeting->label, meeting->link, ProcessFlags::current().isIsolated()}, this);
    sheet->setPalette(windowPalette());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The selected meeting lives only as long as this sheet, however it is closed.
    connect(sheet, &QDialog::finished, this, [this] { m_board.selectMeeting(std::nullopt); });
    m_linkConfirmation = sheet;
    sheet->open();
}

bool TodayTimelineRuler::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPointF at = static_cast<QHelpEvent*>(event)->pos();
    const TodayTimelineBoard::Day& day = m_board.day();
    auto near = [&](const QDateTime& time) {
        const QPointF dot(TimelineRulerPainter::lineOriginX + 4.5, day.scale.y(time));
        // A hit is anywhere within 10.5 of the dot's centre: 8 across and 6 down is a distance of
        // 10 and counts, 10 and 4 is about 10.8 and does not. Boundaries are tried before the
        // current time, so they win where dots overlap.
        return std::hypot(at.x() - dot.x(), at.y() - dot.y()) <= 10.5;
    };
    for (const TimelineMarker& marker : day.workBoundaries) {
        if (near(marker.date)) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               workBoundaryTitle(marker), this);
            return true;
        }
    }
    if (near(m_lineTime)) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           QStringLiteral("Horário ao vivo"), this);
        return true;
    }
    // Takes away a tip still showing from a dot the pointer has left.
    QToolTip::hideText();
    return true;
}

#include "moc_TodayTimelineRuler.cpp"

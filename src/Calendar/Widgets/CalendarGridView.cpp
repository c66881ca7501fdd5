/*
 * Lays out calendar content as a scene, paints it and routes mouse and keys to its cards.
 * setContent stores the lists and selection, layOut turns them into a scene for a width, and
 * relayout makes that scene current. Painting, hit tests, focus and accessibility all read m_scene
 * and name a card by its index there, so an index holds only until the next relayout. Whatever
 * changes content or font must call forgetMeasures before relayout, or old measures would be used
 * again. followViewport keeps the pinned band's offset in step with scrolling.
 */
#include "Calendar/Widgets/CalendarGridView.h"

#include "Calendar/Screen/CalendarCardContent.h"
#include "Calendar/Screen/CalendarGridLayout.h"
#include "Calendar/Widgets/CalendarCardPainter.h"
#include "Calendar/Widgets/CalendarEventCardPopovers.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/StripFill.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

using namespace DesignSystem;

namespace {

using Scene = CalendarGridScene;

// Used both to measure in metrics and to draw in paintItems, so the reserved widths fit the
// painted text. Weekdays and day labels take the default.
QFont gridTextFont(Scene::TextKind kind)
{
    switch (kind) {
    case Scene::TextKind::dayNumber:
        return textFont(TextStyle::title3, QFont::DemiBold);
    case Scene::TextKind::monthHeader:
        return textFont(TextStyle::caption, QFont::DemiBold);
    case Scene::TextKind::overflow:
        return textFont(TextStyle::caption2);
    default:
        return textFont(TextStyle::caption);
    }
}

// The secondary level of the window's background.
QColor gridBackground(ColorScheme scheme)
{
    return faded(SystemColor::secondaryLabel().resolve(scheme), 0.08);
}

CalendarCardPainter::Card drawnCard(const Scene::Card& card, bool isSelected)
{
    // A card without a task has no priority of its own, so medium fills the field.
    return {card.kind,       card.title, card.timeText,
            card.isDeclined, isSelected, card.task ? card.task->priority() : TaskPriority::medium};
}

// The widest of `texts` in `font`.
qreal widest(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

} // namespace

CalendarGridView::CalendarGridView(const TaskCalendar& calendar, bool isIsolated, QWidget* parent)
    : QWidget(parent), m_calendar(calendar),
      m_popovers(new CalendarEventCardPopovers(*this, calendar.timeZone(), isIsolated))
{
    // A popover's state takes part in isCardSelected, so its changes need a repaint, though no new
    // layout. qOverload picks the update without arguments.
    connect(m_popovers, &CalendarEventCardPopovers::changed, this, qOverload<>(&QWidget::update));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

CalendarGridScene::Metrics CalendarGridView::metrics()
{
    // A week's column keeps whole the widest weekday, a two-digit day and a card's hours; a
    // month's, the widest "28 fev.", a pill showing as much title as "09:00", "+99" and the
    // weekday above it.
    const QLocale locale(QStringLiteral("pt_BR"));
    QStringList weekdays;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        weekdays.append(locale.dayName(day, QLocale::ShortFormat));
    QStringList monthDays;
    // The 28th exists in each month, so all twelve dates are valid and have two digits; the year
    // does not appear in the text.
    for (int month = 1; month <= 12; ++month)
        monthDays.append(locale.toString(QDate(2026, month, 28), QStringLiteral("d MMM")));
    const QFont dayNumber = gridTextFont(Scene::TextKind::dayNumber);
    const QFont hours = textFont(TextStyle::caption2);
    const QFont pill = textFont(TextStyle::caption);
    Scene::Metrics metrics;
    metrics.caption = QFontMetricsF(pill).height();
    metrics.caption2 = QFontMetricsF(hours).height();
    metrics.title3 = QFontMetricsF(dayNumber).height();
    metrics.cardHoursWidth = widest(hours, {QStringLiteral("09:00-09:15")});
    // Weekday and day number share the header, so the wider one decides: 31 for the name and 24
    // for the number give 31.
    metrics.dayHeaderWidth = std::max(widest(gridTextFont(Scene::TextKind::weekday), weekdays),
                                      widest(dayNumber, {QStringLiteral("28")}));
    metrics.monthDayLabelWidth = widest(gridTextFont(Scene::TextKind::dayLabel), monthDays);
    metrics.pillHourWidth =
        CalendarCardPainter::pillChromeWidth(pill) + widest(pill, {QStringLiteral("09:00")});
    metrics.overflowWidth =
        widest(gridTextFont(Scene::TextKind::overflow), {QStringLiteral("+99")});
    metrics.monthHeaderWidth = widest(gridTextFont(Scene::TextKind::monthHeader), weekdays);
    return metrics;
}

void CalendarGridView::setContent(CalendarDisplayMode mode, CalendarGridScene::Input input,
                                  std::optional<QString> selectedEventID,
                                  std::optional<QString> selectedTaskID)
{
    m_mode = mode;
    m_input = std::move(input);
    m_selectedEventID = std::move(selectedEventID);
    m_selectedTaskID = std::move(selectedTaskID);
    // Comes before relayout: heights and the minimum width were computed from the previous
    // content.
    forgetMeasures();
    relayout();
}

// Builds a scene without making it current, so heightForWidth and minimumSizeHint can try widths
// freely. Width and metrics go into a copy, which leaves m_input independent of any width.
CalendarGridScene CalendarGridView::layOut(qreal width) const
{
    if (!m_metrics)
        m_metrics = metrics();
    Scene::Input input = m_input;
    input.metrics = *m_metrics;
    input.width = width;
    switch (m_mode) {
    case CalendarDisplayMode::day:
        return Scene::day(input, m_calendar);
    case CalendarDisplayMode::week:
        return Scene::week(input, m_calendar);
    case CalendarDisplayMode::month:
        return Scene::month(input, m_calendar);
    }
    return {};
}

// The three are dropped together, because the heights and the minimum width are themselves derived
// from the metrics.
void CalendarGridView::forgetMeasures()
{
    m_metrics.reset();
    m_heights.clear();
    m_minimumWidth.reset();
}

void CalendarGridView::relayout()
{
    // The scene is replaced first, as each step below reads it: the focus check its card count,
    // followViewport its height, updateGeometry the size hints.
    m_scene = layOut(width());
    // An index still in range is kept even if another card now stands there. With focus on 5, a
    // scene of 5 cards resets it to -1, meaning no card.
    if (m_focusedCard >= m_scene.cards().size())
        m_focusedCard = -1;
    followViewport();
    updateGeometry();
    update();
    // Tells assistive technology that the children may have changed, since cards are known to it
    // by index.
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

int CalendarGridView::heightForWidth(int width) const
{
    // The scroll view asks again for each width it tries; the answers hold until the content
    // or the font changes.
    if (const auto known = m_heights.constFind(width); known != m_heights.cend())
        return *known;
    // At the current width the scene is already laid out. The expression yields a temporary in
    // both cases, and the reference keeps it alive to the end of the function.
    const CalendarGridScene& scene = width == this->width() ? m_scene : layOut(width);
    // Rounded up so the last row stays whole: 812.2 becomes 813.
    const int height = int(std::ceil(scene.size().height()));
    m_heights.insert(width, height);
    return height;
}

QSize CalendarGridView::sizeHint() const
{
    // The scene is laid out at the current width on every change that moves it.
    return QSize(int(m_scene.size().width()), int(std::ceil(m_scene.size().height())));
}

QSize CalendarGridView::minimumSizeHint() const
{
    // Day mode has a fixed minimum. The others are laid out at width 0, and the width the scene
    // still takes is the narrowest it can have. The height of 0 sets no minimum there.
    if (!m_minimumWidth)
        m_minimumWidth =
            m_mode == CalendarDisplayMode::day ? 320 : int(std::ceil(layOut(0).size().width()));
    return QSize(*m_minimumWidth, 0);
}

bool CalendarGridView::isCardSelected(const CalendarGridScene::Card& card) const
{
    // For an event the popovers decide, given the selected id; a task is compared by its stable
    // id. A card with neither is not selected.
    if (card.event)
        return m_popovers->isCardSelected(*card.event, m_selectedEventID);
    return card.task &&
           CalendarTaskCardContent::isCardSelected(card.task->stableID(), m_selectedTaskID);
}

void CalendarGridView::activate(int card)
{
    // Also covers Return pressed while no card has focus, when m_focusedCard is -1.
    if (card < 0 || card >= m_scene.cards().size())
        return;
    const Scene::Card& found = m_scene.cards()[card];
    // The popover is anchored to the card's shown place, pinned offset included. The lambda holds
    // its own copy of the event, because a relayout may replace the scene before the details
    // button is pressed.
    if (found.event)
        m_popovers->present(*found.event, m_scene.shownRect(card, m_pinnedOffset).toAlignedRect(),
                            [this, event = *found.event] { emit eventActivated(event); });
    else if (found.task)
        emit taskActivated(found.task);
}

void CalendarGridView::paintEvent(QPaintEvent* event)
{
    // A scrolled grid repaints the part in view: what lies outside it is skipped.
    const QRectF exposed = event->rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor outline = faded(SystemColor::separator().resolve(scheme), 0.6);
    // The first pass paints the whole scene in its place; the pinned rows are painted again over
    // it further down, once the grid has scrolled.
    paintItems(painter, exposed, false, scheme);
    if (m_mode == CalendarDisplayMode::week) {
        const QRectF outlined(QPointF(0, 0), m_scene.size());
        DesignSystem::paintInStrips(painter, outlined, exposed,
                                    [&] { strokeInside(painter, outlined, 8, outline, 1); });
    }
    const QRectF band = pinnedBand();
    if (band.isEmpty() || !exposed.intersects(band))
        return;
    // The band over the hours that scrolled under it, on the window's own colour, with the
    // outline's sides.
    painter.save();
    painter.setClipRect(band);
    painter.fillRect(band, palette().color(QPalette::Window));
    // From here on the painter works in scene coordinates, so the exposed part is shifted back to
    // match. With an offset of 200, widget rows 200 to 260 are scene rows 0 to 60.
    painter.translate(0, m_pinnedOffset);
    paintItems(painter, exposed.translated(0, -m_pinnedOffset), true, scheme);
    painter.restore();
    // Drawn after restore, in widget coordinates again: the band's fill covered the outline's left
    // and right sides here.
    painter.fillRect(QRectF(band.left(), band.top(), 1, band.height()), outline);
    painter.fillRect(QRectF(band.right() - 1, band.top(), 1, band.height()), outline);
}

// Paints back to front: areas, dividers, texts, then cards. With pinnedOnly set, only what belongs
// to the pinned band is drawn, and the caller has already moved the painter.
void CalendarGridView::paintItems(QPainter& painter, const QRectF& exposed, bool pinnedOnly,
                                  ColorScheme scheme)
{
    const auto skipped = [&](const QRectF& rect) {
        return !exposed.intersects(rect) || (pinnedOnly && !m_scene.isPinned(rect));
    };
    const QColor background = gridBackground(scheme);
    const QColor separator = SystemColor::separator().resolve(scheme);
    const auto paintCell = [&](const Scene::Area& cell) {
        painter.fillRect(
            cell.rect, faded(background, cell.kind == Scene::AreaKind::untimedCell ? 0.55 : 0.35));
        painter.fillRect(QRectF(cell.rect.right() - 1, cell.rect.top(), 1, cell.rect.height()),
                         faded(separator, 0.5));
    };
    const QList<Scene::Area>& areas = m_scene.areas();
    for (qsizetype i = 0; i < areas.size(); ++i) {
        const Scene::Area& area = areas[i];
        if (skipped(area.rect))
            continue;
        switch (area.kind) {
        case Scene::AreaKind::dayTable:
        case Scene::AreaKind::monthCell:
            fillRounded(painter, area.rect, 8, background);
            break;
        case Scene::AreaKind::headerRow:
            painter.fillRect(area.rect, background);
            break;
        case Scene::AreaKind::todayColumn:
            painter.fillRect(area.rect, faded(BrandColor::glory().resolve(scheme), 0.14));
            break;
        case Scene::AreaKind::untimedCell:
        case Scene::AreaKind::hourCell: {
            // The row's cells, one strip of it at a time.
            qsizetype end = i + 1;
            // Collects neighbours of the same kind and top, which relies on a row's cells standing
            // next to each other in the list. If cells 4 to 10 share a row, end stops at 11, i
            // becomes 10 and the loop goes on at 11.
            while (end < areas.size() && areas[end].kind == area.kind &&
                   areas[end].rect.top() == area.rect.top())
                ++end;
            DesignSystem::paintInStrips(painter, area.rect.united(areas[end - 1].rect), exposed,
                                        [&] {
                                            for (qsizetype cell = i; cell < end; ++cell)
                                                if (!skipped(areas[cell].rect))
                                                    paintCell(areas[cell]);
                                        });
            i = end - 1;
            break;
        }
        }
    }
    const QColor divider = faded(separator, 0.6);
    for (const QLineF& line : m_scene.dividers())
        if (line.y1() >= exposed.top() - 1 && line.y1() <= exposed.bottom() + 1 &&
            (!pinnedOnly || line.y1() < m_scene.pinnedHeight()))
            m_pictures.paintDivider(painter, line, divider);
    const QColor primary = SystemColor::primaryLabel().resolve(scheme);
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    for (const Scene::Text& text : m_scene.texts()) {
        if (skipped(text.rect))
            continue;
        painter.setPen(text.kind == Scene::TextKind::dayNumber ||
                               text.kind == Scene::TextKind::dayLabel
                           ? primary
                           : secondary);
        m_lines.draw(painter, text.rect, text.text, gridTextFont(text.kind), text.alignment);
    }
    const CalendarCardPainter::Style style(scheme, m_lines);
    for (int i = 0; i < m_scene.cards().size(); ++i) {
        const Scene::Card& card = m_scene.cards()[i];
        // Room for the selection shadow below the card.
        if (!exposed.intersects(card.rect.adjusted(-12, -12, 12, 14)) ||
            (pinnedOnly && !m_scene.isPinned(card.rect)))
            continue;
        m_pictures.paint(painter, card.rect, drawnCard(card, isCardSelected(card)), style);
        // The ring lies 2 pixels outside the card and is painted directly, so focus is not part of
        // the card's picture.
        if (hasFocus() && i == m_focusedCard) {
            painter.setBrush(Qt::NoBrush);
            strokeInside(painter, card.rect.adjusted(-2, -2, 2, 2), 8,
                         BrandAccent::color().resolve(scheme), 2);
        }
    }
}

QRectF CalendarGridView::pinnedBand() const
{
    // Empty while nothing is scrolled away or the scene has no pinned part; callers take that as
    // no band to paint or update.
    if (m_pinnedOffset <= 0 || m_scene.pinnedHeight() <= 0)
        return {};
    return QRectF(0, m_pinnedOffset, m_scene.size().width(), m_scene.pinnedHeight());
}

void CalendarGridView::followViewport()
{
    // The top of the visible part is how far the grid is scrolled; a grid with nothing visible
    // counts as unscrolled.
    const QRect visible = visibleRegion().boundingRect();
    const qreal top = visible.isEmpty() ? 0 : visible.top();
    // The band must not leave the scene: with a height of 1000 and a band of 80 the offset stops
    // at 920. The inner max keeps the upper bound from going below 0, which clamp requires.
    const qreal offset = std::clamp<qreal>(
        top, 0, std::max<qreal>(m_scene.size().height() - m_scene.pinnedHeight(), 0));
    if (offset == m_pinnedOffset)
        return;
    // The band's old place and its new one: a scroll moves the painted band with the rest.
    update(pinnedBand().toAlignedRect());
    // Set between the two updates, because pinnedBand reads it: the first call covers the old
    // place, the second the new one.
    m_pinnedOffset = offset;
    update(pinnedBand().toAlignedRect());
}

void CalendarGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void CalendarGridView::mousePressEvent(QMouseEvent* event)
{
    // The offset makes a press on the pinned band find the card shown there, not the one scrolled
    // beneath it.
    if (const auto card = m_scene.cardAt(event->position(), m_pinnedOffset)) {
        m_focusedCard = *card;
        update();
        activate(*card);
        return;
    }
    // A press beside the cards is left to the base class, which ignores it so that the parent can
    // handle it.
    QWidget::mousePressEvent(event);
}

void CalendarGridView::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_scene.cards().size());
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (count > 0) {
            const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
            // Wraps at both ends, adding count - 1 to step back without going negative. With 5
            // cards, Left from 0 gives (0 + 4) % 5 = 4 and Right from 4 gives 0. With no card
            // focused, forward starts at the first and backward at the last.
            m_focusedCard = m_focusedCard < 0 ? (forward ? 0 : count - 1)
                                              : (m_focusedCard + (forward ? 1 : count - 1)) % count;
            update();
            QAccessibleEvent focus(this, QAccessible::Focus);
            // The child number is the card's index, the same one the grid's accessible interface
            // uses.
            focus.setChild(m_focusedCard);
            QAccessible::updateAccessibility(&focus);
        }
        // Arrow keys are consumed even in an empty grid, so they do not reach the parent.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate(m_focusedCard);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CalendarGridView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        // Laid-out lines and card pictures hold text in the old font, so both caches go before the
        // grid is measured and laid out again.
        m_lines.clear();
        m_pictures.clear();
        forgetMeasures();
        relayout();
    }
}

#include "moc_CalendarGridView.cpp"

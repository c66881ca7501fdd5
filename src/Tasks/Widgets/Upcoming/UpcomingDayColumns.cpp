#include "Tasks/Widgets/Upcoming/UpcomingDayColumns.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/DateFormatting.h"
#include "Tasks/Upcoming/UpcomingDayColumnsLayout.h"
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"
#include "Tasks/Upcoming/UpcomingPlanningCardTexts.h"
#include "Tasks/Widgets/Upcoming/PlanningCardPainter.h"
#include "Tasks/Widgets/Upcoming/UpcomingCalendarAccessible.h"
#include "Timeline/TodayAgendaLane.h"
#include "Timeline/Widgets/TimelineProvisionalBlock.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <tuple>

using namespace DesignSystem;
namespace Columns = UpcomingDayColumnsLayout;

namespace {

constexpr double headerHeight = 40;
constexpr double bandSpacing = 8;
constexpr double allDayCardHeight = 20;

QString columnWeekday(const QDateTime& day, const TaskCalendar& calendar)
{
    QString name =
        QLocale(QLocale::Portuguese, QLocale::Brazil)
            .toString(day.toTimeZone(calendar.timeZone()).date(), QStringLiteral("dddd"));
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace

UpcomingDayColumns::UpcomingDayColumns(UpcomingPlannerPageModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Dias planejados"));
    setAccessibleDescription(QStringLiteral(
        "Clique e arraste em passos de quinze minutos, ou ative para criar um bloco às nove horas"));
    setMouseTracking(true);
    connect(&m_model, &UpcomingPlannerPageModel::changed, this, [this] { m_layout.request(); });
    m_layout.request();
    exposeCards(this);
}

void UpcomingDayColumns::setAvailableWidth(int width)
{
    m_availableWidth = width;
    m_layout.request();
}

void UpcomingDayColumns::setSelection(std::optional<QString> taskID, std::optional<QString> eventID)
{
    m_selectedTaskID = std::move(taskID);
    m_selectedEventID = std::move(eventID);
    forgetShownCards();
    update();
}

bool UpcomingDayColumns::isSelected(const UpcomingCalendarItem& item) const
{
    if (item.kind == UpcomingCalendarItemKind::task)
        return m_selectedTaskID == item.sourceID;
    return m_selectedEventID == item.sourceID;
}

QRectF UpcomingDayColumns::gridRect(int dayIndex) const
{
    const double x = Columns::columnLeft(dayIndex, m_columnWidth);
    const double y = headerHeight + bandSpacing + m_allDayHeight + bandSpacing;
    return QRectF(x, y, m_columnWidth, m_model.scale().height());
}

void UpcomingDayColumns::relayout()
{
    m_days = m_model.days();
    const qsizetype count = std::max<qsizetype>(m_days.size(), 1);
    m_columnWidth = Columns::columnWidth(m_availableWidth, count);
    const TaskCalendar& calendar = m_model.calendar();
    const UpcomingTimelineScale& scale = m_model.scale();
    QList<QList<UpcomingCalendarItem>> allDay;
    qsizetype tallestLane = 0;
    for (const QDateTime& day : m_days) {
        QList<UpcomingCalendarItem> whole;
        for (const UpcomingCalendarItem& item : m_model.items(day))
            if (item.isAllDay)
                whole.append(item);
        tallestLane = std::max(tallestLane, whole.size());
        allDay.append(whole);
    }
    m_allDayHeight = std::max(42.0, 12 + tallestLane * (allDayCardHeight + 4) - 4);
    m_cards.clear();
    m_texts.cardsLaidOut();
    for (int index = 0; index < m_days.size(); ++index) {
        const QDateTime& day = m_days[index];
        const QRectF grid = gridRect(index);
        const double laneLeft = grid.left();
        const double laneWidth = std::max(m_columnWidth, 1.0);
        double y = headerHeight + bandSpacing + 6;
        for (const UpcomingCalendarItem& item : allDay[index]) {
            m_cards.append({item, QRectF(laneLeft + 6, y, laneWidth - 12, allDayCardHeight), true,
                            std::nullopt});
            y += allDayCardHeight + 4;
        }
        QList<UpcomingCalendarItem> timed;
        for (const UpcomingCalendarItem& item : m_model.items(day))
            if (!item.isAllDay)
                timed.append(item);
        const QList<TodayAgendaLanePlacement> placed =
            UpcomingTimelineLayout::placements(timed, day, scale, calendar);
        for (qsizetype i = 0; i < timed.size(); ++i) {
            const TodayAgendaLanePlacement& placement = placed[i];
            const QRectF rect(
                laneLeft + placement.leftFraction * laneWidth, grid.top() + placement.y,
                std::max(placement.widthFraction * laneWidth - 2, 1.0), placement.height);
            m_cards.append({timed[i], rect, false, placement.height});
        }
    }
    const double width = Columns::totalWidth(m_days.size(), m_columnWidth);
    setFixedSize(int(std::ceil(width)), int(std::ceil(gridRect(0).bottom() + 1)));
    update();
    announceCardsChanged(this);
}

QSize UpcomingDayColumns::sizeHint() const
{
    return size();
}

QRectF UpcomingDayColumns::draftFrame() const
{
    const auto& draft = m_model.draft();
    if (!draft)
        return {};
    const TaskCalendar& calendar = m_model.calendar();
    for (int index = 0; index < m_days.size(); ++index) {
        if (!calendar.isSameDay(m_days[index], draft->interval.start))
            continue;
        const UpcomingTimelineScale& scale = m_model.scale();
        const QRectF grid = gridRect(index);
        const double top = scale.y(
            UpcomingTimelineLayout::civilHour(draft->interval.start, m_days[index], calendar));
        const double bottom = scale.y(
            UpcomingTimelineLayout::civilHour(draft->interval.end, m_days[index], calendar));
        return QRectF(grid.left() + 2, grid.top() + top, std::max(m_columnWidth - 4, 1.0),
                      std::max(bottom - top, 30.0));
    }
    return {};
}

void UpcomingDayColumns::paintEvent(QPaintEvent* event)
{
    // Only the cards in the exposed area are drawn: the scroll view shows part of the day.
    const QRectF exposed = event->rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const TaskCalendar& calendar = m_model.calendar();
    const UpcomingTimelineScale& scale = m_model.scale();
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    const QColor primary = SystemColor::primaryLabel().resolve(scheme);
    const QColor guide = TimelineChromeColor::edgeAndGuide().resolve(scheme);
    const QFont caption = textFont(TextStyle::caption, QFont::DemiBold);
    const QFont caption2 = textFont(TextStyle::caption2, QFont::DemiBold);
    for (int index = 0; index < m_days.size(); ++index) {
        const QDateTime& day = m_days[index];
        const QRectF grid = gridRect(index);
        painter.setFont(caption);
        painter.setPen(secondary);
        painter.drawText(QRectF(grid.left(), 0, m_columnWidth, 18),
                         Qt::AlignLeft | Qt::AlignVCenter, columnWeekday(day, calendar));
        painter.setPen(primary);
        const bool isTomorrow = calendar.isSameDay(
            day, m_model.currentNow().addDays(1).toTimeZone(calendar.timeZone()));
        painter.drawText(QRectF(grid.left(), 20, m_columnWidth, 18),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         isTomorrow ? QStringLiteral("Amanhã")
                                    : formattedPTBR(day, DateStyle::abbreviated, TimeStyle::omitted,
                                                    calendar.timeZone()));
        // The whole-day lane.
        const QRectF lane(grid.left(), headerHeight + bandSpacing, m_columnWidth, m_allDayHeight);
        fillRounded(painter, lane, 8,
                    faded(SystemColor::underPageBackground().resolve(scheme), 0.7));
        const bool hasWholeDay = std::any_of(m_cards.begin(), m_cards.end(), [&](const Card& c) {
            return c.compact && lane.contains(c.rect.center());
        });
        if (!hasWholeDay) {
            painter.setFont(textFont(TextStyle::caption2));
            painter.setPen(SystemColor::tertiaryLabel().resolve(scheme));
            painter.drawText(lane.adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral("Sem itens de dia inteiro"));
        }
        // The grid and its hour guides.
        fillRounded(painter, grid, 8,
                    faded(SystemColor::underPageBackground().resolve(scheme), 0.42));
        strokeInside(painter, grid, 8, faded(SystemColor::separator().resolve(scheme), 0.45), 1);
        for (int hour = 0; hour < 24; ++hour)
            painter.fillRect(QRectF(grid.left(), grid.top() + scale.y(hour), m_columnWidth, 1),
                             guide);
    }
    // The gutter, once for every column: the whole-day lane's name and the hours.
    if (!m_days.isEmpty()) {
        const QRectF grid = gridRect(0);
        const double axis = Columns::hourGutter - 9;
        painter.setFont(caption2);
        painter.setPen(secondary);
        painter.drawText(QRectF(0, headerHeight + bandSpacing + 4, axis - 4, 30),
                         Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("Dia inteiro"));
        painter.fillRect(QRectF(axis, grid.top(), 1, grid.height()), guide);
        QFont hours = textFont(TextStyle::caption2, QFont::DemiBold);
        hours.setStyleHint(QFont::Monospace);
        painter.setFont(hours);
        for (int hour = 0; hour < 24; ++hour) {
            const double y = grid.top() + scale.y(hour);
            painter.setPen(guide);
            painter.drawText(QRectF(0, y - 7, axis - 10, 14), Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("%1h").arg(hour, 2, 10, QLatin1Char('0')));
            painter.fillRect(QRectF(axis - 8, y, 8, 1), guide);
        }
    }
    const PlanningCardPainter::ItemFonts fonts;
    for (const Card& card : m_cards) {
        if (!card.rect.intersects(exposed))
            continue;
        PlanningCardPainter::paintItem(painter, card.rect, card.item, card.compact,
                                       card.visualHeight, isSelected(card.item), scheme, calendar,
                                       fonts, m_texts);
    }
    if (const QRectF block = draftFrame(); !block.isEmpty())
        TimelineProvisionalBlock::paint(painter, block, m_model.draft()->interval,
                                        calendar.timeZone(), scheme);
    paintCardFocus(painter, this);
}

std::optional<int> UpcomingDayColumns::dayAt(const QPointF& point) const
{
    for (int index = 0; index < m_days.size(); ++index) {
        const QRectF grid = gridRect(index);
        if (grid.contains(point))
            return index;
    }
    return std::nullopt;
}

const UpcomingDayColumns::Card* UpcomingDayColumns::cardAt(const QPointF& point) const
{
    for (auto it = m_cards.crbegin(); it != m_cards.crend(); ++it)
        if (it->rect.contains(point))
            return &*it;
    return nullptr;
}

void UpcomingDayColumns::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    m_pressedCard = false;
    if (const Card* card = cardAt(event->position())) {
        m_pressedCard = true;
        emit itemActivated(card->item);
        return;
    }
    m_dragDay = dayAt(event->position());
    if (m_dragDay)
        m_dragAnchorY = event->position().y() - gridRect(*m_dragDay).top();
    m_isDragging = false;
}

void UpcomingDayColumns::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragDay || !(event->buttons() & Qt::LeftButton))
        return;
    const double y = event->position().y() - gridRect(*m_dragDay).top();
    if (!m_isDragging && std::abs(y - m_dragAnchorY) < 2)
        return;
    m_isDragging = true;
    m_model.dragDraft(m_days[*m_dragDay], m_dragAnchorY, y, false);
}

// A release that ends a card's click or a drag is this widget's; one on free space is the
// page's, which closes the detail column.
void UpcomingDayColumns::mouseReleaseEvent(QMouseEvent* event)
{
    const bool handled = m_pressedCard || (m_dragDay && m_isDragging);
    if (m_dragDay && m_isDragging)
        m_model.dragDraft(m_days[*m_dragDay], m_dragAnchorY,
                          event->position().y() - gridRect(*m_dragDay).top(), true);
    m_dragDay.reset();
    m_isDragging = false;
    m_pressedCard = false;
    if (!handled)
        QWidget::mouseReleaseEvent(event);
}

void UpcomingDayColumns::keyPressEvent(QKeyEvent* event)
{
    if (handleCardKey(this, event->key()))
        return;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
         event->key() == Qt::Key_Space) &&
        !m_days.isEmpty()) {
        m_model.presentDefaultDraft(m_days.first());
        return;
    }
    QWidget::keyPressEvent(event);
}

QList<AccessibleCardSource::Element> UpcomingDayColumns::accessibleCards() const
{
    // Column by column, each from the top: the cards are kept in drawing order.
    QList<const Card*> ordered;
    for (const Card& card : m_cards)
        ordered.append(&card);
    const auto column = [this](const Card* card) {
        return Columns::columnAt(card->rect.left(), m_days.size(), m_columnWidth).value_or(0);
    };
    std::stable_sort(ordered.begin(), ordered.end(), [&](const Card* a, const Card* b) {
        return std::tuple(column(a), !a->compact, a->rect.top(), a->rect.left()) <
               std::tuple(column(b), !b->compact, b->rect.top(), b->rect.left());
    });
    QList<Element> elements;
    for (const Card* entry : ordered) {
        const Card& card = *entry;
        const bool pressable = card.item.kind == UpcomingCalendarItemKind::task ||
                               card.item.kind == UpcomingCalendarItemKind::meeting;
        elements.append(
            {card.item.id,
             UpcomingPlanningCardTexts::accessibilityText(card.item, m_model.calendar()),
             pressable ? UpcomingPlanningCardTexts::accessibilityHint(card.item) : QString(),
             card.rect.toAlignedRect(), isSelected(card.item), pressable});
    }
    return elements;
}

void UpcomingDayColumns::pressAccessibleCard(const QString& key)
{
    for (const Card& card : m_cards)
        if (card.item.id == key)
            return emit itemActivated(card.item);
}

#include "moc_UpcomingDayColumns.cpp"

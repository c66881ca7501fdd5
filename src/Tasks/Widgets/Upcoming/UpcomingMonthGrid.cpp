#include "Tasks/Widgets/Upcoming/UpcomingMonthGrid.h"

#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/DateFormatting.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Platform/Core/CountPhrase.h"
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"
#include "Tasks/Upcoming/UpcomingPlanningCardTexts.h"
#include "Tasks/Widgets/Upcoming/PlanningCardPainter.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

using namespace DesignSystem;

namespace {

constexpr double monthHeaderHeight = 22;
constexpr double monthCardHeight = 20;
// The day's label takes two lines where a narrow cell cannot hold it on one.
constexpr double monthLabelHeight = 30;

} // namespace

UpcomingMonthGrid::UpcomingMonthGrid(UpcomingPlannerPageModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setAccessibleName(QStringLiteral("Mês planejado"));
    setFocusPolicy(Qt::StrongFocus);
    connect(&m_model, &UpcomingPlannerPageModel::changed, this, [this] { m_layout.request(); });
    m_layout.request();
    exposeCards(this);
}

void UpcomingMonthGrid::setAvailableWidth(int width)
{
    m_availableWidth = width;
    m_layout.request();
}

void UpcomingMonthGrid::setSelection(std::optional<QString> taskID, std::optional<QString> eventID)
{
    m_selectedTaskID = std::move(taskID);
    m_selectedEventID = std::move(eventID);
    update();
}

QString UpcomingMonthGrid::dateLabel(const QDateTime& day) const
{
    return dateLabel(
        day, RollingCalendarLogic::startOfNextDay(m_model.currentNow(), m_model.calendar()));
}

QString UpcomingMonthGrid::dateLabel(const QDateTime& day, const QDateTime& tomorrow) const
{
    const TaskCalendar& calendar = m_model.calendar();
    if (calendar.isSameDay(day, tomorrow))
        return QStringLiteral("Amanhã");
    return formattedPTBR(day, DateStyle::abbreviated, TimeStyle::omitted, calendar.timeZone());
}

QRectF UpcomingMonthGrid::cellRect(int index) const
{
    const int column = index % 7;
    const int row = index / 7;
    return QRectF(column * (m_cellWidth + spacing),
                  monthHeaderHeight + spacing + row * (m_cellHeight + spacing), m_cellWidth,
                  m_cellHeight);
}

void UpcomingMonthGrid::relayout()
{
    m_days = m_model.days();
    const double width = std::clamp(double(m_availableWidth), minimumWidth, maximumWidth);
    m_cellWidth = (width - 6 * spacing) / 7;
    m_cards.clear();
    m_texts.cardsLaidOut();
    m_overflow.clear();
    m_labels.clear();
    m_empty.clear();
    const bool canCreate = m_model.canCreate() && !m_model.draft();
    const QString reason = m_model.creationDisabledReason();
    const QDateTime tomorrow =
        RollingCalendarLogic::startOfNextDay(m_model.currentNow(), m_model.calendar());
    while (m_buttons.size() > m_days.size())
        delete m_buttons.takeLast();
    for (int index = 0; index < m_days.size(); ++index) {
        const QDateTime day = m_days[index];
        const QRectF cell = cellRect(index);
        const QList<UpcomingCalendarItem> items = m_model.items(day);
        double y = cell.top() + 9 + monthLabelHeight + 7;
        for (const UpcomingCalendarItem& item : items.mid(0, shownPerCell)) {
            m_cards.append({item, QRectF(cell.left() + 9, y, cell.width() - 18, monthCardHeight)});
            y += monthCardHeight + 7;
        }
        m_overflow.append(items.size() > shownPerCell
                              ? QLatin1Char('+') + CountPhrase::of(items.size() - shownPerCell,
                                                                   QStringLiteral("item"),
                                                                   QStringLiteral("itens"))
                              : QString());
        m_empty.append(items.isEmpty());
        m_labels.append(dateLabel(day, tomorrow));
        AppIconButtonOptions options;
        options.isEnabled = canCreate;
        options.hitTarget = 40;
        options.glyphSize = 14;
        options.accessibilityHint =
            QStringLiteral("Abre o editor com a data preenchida e o horário vazio");
        options.disabledReason = reason;
        const QString title = QStringLiteral("Criar compromisso em ") + m_labels.last();
        if (index >= m_buttons.size()) {
            auto* button =
                new AppIconButton(title, QStringLiteral("plus.circle"), options, {}, this);
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                const int at = int(m_buttons.indexOf(button));
                if (at >= 0 && at < m_days.size())
                    m_model.presentDefaultDraft(m_days[at]);
            });
            m_buttons.append(button);
        }
        AppIconButton* button = m_buttons[index];
        button->setOptions(options);
        button->setAccessibleName(title);
        button->setToolTip(title);
        const QSize size = button->sizeHint();
        button->setGeometry(int(cell.right() - 4 - size.width()),
                            int(cell.top() + 9 + monthLabelHeight / 2 - size.height() / 2.0),
                            size.width(), size.height());
        button->show();
    }
    const int rows = int((m_days.size() + 6) / 7);
    setFixedSize(int(std::ceil(width)),
                 int(std::ceil(monthHeaderHeight + spacing + rows * (m_cellHeight + spacing))));
    update();
    announceCardsChanged(this);
}

QRect UpcomingMonthGrid::draftCell() const
{
    const auto& draft = m_model.draft();
    if (!draft)
        return {};
    for (int index = 0; index < m_days.size(); ++index)
        if (m_model.calendar().isSameDay(m_days[index], draft->interval.start))
            return cellRect(index).toAlignedRect();
    return {};
}

void UpcomingMonthGrid::paintEvent(QPaintEvent* event)
{
    // Only the cells in the exposed area are drawn: the scroll view shows part of the month.
    const QRectF exposed = event->rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const TaskCalendar& calendar = m_model.calendar();
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    if (!m_days.isEmpty()) {
        const QStringList names = RollingCalendarLogic::weekdaySymbols(
            m_days.first(), calendar, QLocale(QLocale::Portuguese, QLocale::Brazil));
        painter.setFont(textFont(TextStyle::caption, QFont::DemiBold));
        painter.setPen(secondary);
        for (int column = 0; column < 7 && column < names.size(); ++column)
            painter.drawText(
                QRectF(column * (m_cellWidth + spacing), 0, m_cellWidth, monthHeaderHeight),
                Qt::AlignCenter, names[column]);
    }
    for (int index = 0; index < m_days.size(); ++index) {
        const QRectF cell = cellRect(index);
        if (!cell.intersects(exposed))
            continue;
        fillRounded(painter, cell, 8,
                    faded(SystemColor::underPageBackground().resolve(scheme), 0.7));
        strokeInside(painter, cell, 8, faded(SystemColor::separator().resolve(scheme), 0.5), 1);
        painter.setFont(textFont(TextStyle::caption, QFont::DemiBold));
        painter.setPen(secondary);
        painter.drawText(
            QRectF(cell.left() + 9, cell.top() + 9, cell.width() - 58, monthLabelHeight),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_labels[index]);
        painter.setFont(textFont(TextStyle::caption2));
        if (m_empty[index]) {
            painter.setPen(SystemColor::tertiaryLabel().resolve(scheme));
            painter.drawText(QRectF(cell.left() + 9, cell.top() + 9 + monthLabelHeight + 7,
                                    cell.width() - 18, 42),
                             Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Sem itens"));
        } else if (!m_overflow[index].isEmpty()) {
            painter.setPen(secondary);
            painter.drawText(QRectF(cell.left() + 9, cell.bottom() - 9 - 14, cell.width() - 18, 14),
                             Qt::AlignLeft | Qt::AlignVCenter, m_overflow[index]);
        }
    }
    const PlanningCardPainter::ItemFonts fonts;
    for (const Card& card : m_cards) {
        if (!card.rect.intersects(exposed))
            continue;
        const bool selected = card.item.kind == UpcomingCalendarItemKind::task
                                  ? m_selectedTaskID == card.item.sourceID
                                  : m_selectedEventID == card.item.sourceID;
        PlanningCardPainter::paintItem(painter, card.rect, card.item, true, std::nullopt, selected,
                                       scheme, calendar, fonts, m_texts);
    }
    paintCardFocus(painter, this);
}

void UpcomingMonthGrid::mousePressEvent(QMouseEvent* event)
{
    for (const Card& card : m_cards)
        if (card.rect.contains(event->position())) {
            m_pressedCard = true;
            emit itemActivated(card.item);
            return;
        }
    QWidget::mousePressEvent(event);
}

QList<AccessibleCardSource::Element> UpcomingMonthGrid::accessibleCards() const
{
    QList<Element> elements;
    for (const Card& card : m_cards) {
        const bool pressable = card.item.kind == UpcomingCalendarItemKind::task ||
                               card.item.kind == UpcomingCalendarItemKind::meeting;
        elements.append(
            {card.item.id + QLatin1Char('@') + card.item.start.toString(Qt::ISODate),
             UpcomingPlanningCardTexts::accessibilityText(card.item, m_model.calendar()),
             pressable ? UpcomingPlanningCardTexts::accessibilityHint(card.item) : QString(),
             card.rect.toAlignedRect(), false, pressable});
    }
    return elements;
}

void UpcomingMonthGrid::pressAccessibleCard(const QString& key)
{
    for (const Card& card : m_cards)
        if (card.item.id + QLatin1Char('@') + card.item.start.toString(Qt::ISODate) == key)
            return emit itemActivated(card.item);
}

void UpcomingMonthGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_pressedCard, false))
        return;
    QWidget::mouseReleaseEvent(event);
}

void UpcomingMonthGrid::keyPressEvent(QKeyEvent* event)
{
    if (!handleCardKey(this, event->key()))
        QWidget::keyPressEvent(event);
}

#include "moc_UpcomingMonthGrid.cpp"

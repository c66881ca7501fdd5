/*
 * Lays out finished tasks as cards on a single custom-drawn widget. relayout() turns the page
 * model's undated tasks and day cells into rectangles and cached texts, and painting, mouse hits
 * and the accessible cards then read those same lists, so geometry is worked out in one place. A
 * model change or a new available width lays everything out again, while a new selection only
 * repaints. Mouse and assistive presses both end in taskActivated, and the owner decides what
 * becomes selected. The lists hold bare task pointers, so they are usable only while those tasks
 * live.
 */
#include "Tasks/Widgets/Completed/CompletedCalendarGrid.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Rules/TaskCardRules.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/Completed/CompletedTasksPageModel.h"
#include "Tasks/List/TaskRowContent.h"
#include "Tasks/Widgets/Upcoming/PlanningCardPainter.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

using namespace DesignSystem;

namespace {

// Separates columns and rows alike, and the weekday names from the first row; paintEvent() relies
// on that to find the names' position.
constexpr double gridSpacing = 8;
constexpr double weekdayHeight = 20;
constexpr double cellPadding = 9;
constexpr double dayTitleHeight = 18;

} // namespace

CompletedCalendarGrid::CompletedCalendarGrid(CompletedTasksPageModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setAccessibleName(QStringLiteral("Calendário de tarefas concluídas"));
    // Without focus by Tab or click, keyPressEvent() would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    connect(&m_model, &CompletedTasksPageModel::changed, this, &CompletedCalendarGrid::relayout);
    // A change of tasks alone is laid out only while the grid is on screen; `changed` lays it out
    // whether it is visible or not.
    connect(&m_model, &CompletedTasksPageModel::tasksChanged, this, [this] {
        if (isVisible())
            relayout();
    });
    exposeCards(this);
}

void CompletedCalendarGrid::setAvailableWidth(int width)
{
    m_availableWidth = width;
    relayout();
}

void CompletedCalendarGrid::setSelectedTask(const IssueTask* task)
{
    // Selection moves no card, so the layout stands. The pointer is only compared with the cards'
    // tasks, and null selects none.
    m_selected = task;
    forgetShownCards();
    update();
}

// Works from the top down with y as the running edge: undated box, weekday names, then rows of day
// cells. Cards are appended in that order, which is also the order accessibleCards() reports.
void CompletedCalendarGrid::relayout()
{
    const CompletedTaskDisplayMode mode = m_model.mode();
    const bool twoDays = mode == CompletedTaskDisplayMode::twoDays;
    const int columns = twoDays ? 2 : 7;
    const double low = twoDays ? 250 : 128;
    const double high = twoDays ? 520 : 260;
    // The bounds are the narrowest and widest columns plus their gaps: seven columns give 7 * 128
    // + 6 * 8 = 944 up to 1868, two give 508 up to 1048. An available width of 0 thus still yields
    // a grid at its minimum width.
    const double width =
        std::clamp(double(m_availableWidth), columns * low + (columns - 1) * gridSpacing,
                   columns * high + (columns - 1) * gridSpacing);
    m_columnWidth = (width - (columns - 1) * gridSpacing) / columns;
    m_cards.clear();
    m_cells.clear();
    // Returns the new card's rectangle because its height depends on the text and chips at that
    // width, and callers place the next card from it.
    const auto card = [this](IssueTask* task, double x, double y, double cardWidth) {
        Card made{task, task->title(), m_model.metadata(*task), {}};
        made.rect = QRectF(x, y, cardWidth,
                           PlanningCardPainter::taskCardHeight(made.title, made.chips, cardWidth));
        m_cards.append(made);
        return made.rect;
    };

    double y = 0;
    m_undatedBox = {};
    if (const QList<IssueTask*> undated = m_model.undated(); !undated.isEmpty()) {
        const double cardWidth = std::min(260.0, width - 24);
        double x = 12;
        // Top inset 12, heading 24, gap 8; paintEvent() draws the heading with the same 12 and 24,
        // so change them together.
        double rowTop = 12 + 24 + 8;
        double rowHeight = 0;
        for (IssueTask* task : undated) {
            // The first test keeps a row's first card from wrapping again. In a grid 944 wide,
            // cards of 260 start at 12, 280 and 548; a fourth would end at 1076, past 932, so it
            // opens a row below the tallest card so far.
            if (x > 12 && x + cardWidth > width - 12) {
                x = 12;
                rowTop += rowHeight + 8;
                rowHeight = 0;
            }
            rowHeight = std::max(rowHeight, card(task, x, rowTop, cardWidth).height());
            x += cardWidth + 8;
        }
        m_undatedBox = QRectF(0, 0, width, rowTop + rowHeight + 12);
        y = m_undatedBox.bottom() + 14;
    }
    const QList<QDateTime> days = m_model.days();
    m_weekdays.clear();
    if (!twoDays && !days.isEmpty()) {
        m_weekdays = RollingCalendarLogic::weekdaySymbols(
            days.first(), m_model.calendar(), QLocale(QLocale::Portuguese, QLocale::Brazil));
        y += weekdayHeight + gridSpacing;
    }
    const double minimumHeight = mode == CompletedTaskDisplayMode::month ? 130 : 190;
    const QList<CompletedTasksPageModel::DayCell> cells = m_model.cells();
    for (qsizetype start = 0; start < cells.size(); start += columns) {
        double rowHeight = minimumHeight;
        QList<Cell> row;
        for (qsizetype index = start; index < std::min(start + columns, cells.size()); ++index) {
            const CompletedTasksPageModel::DayCell& day = cells[index];
            const double x = (index - start) * (m_columnWidth + gridSpacing);
            // Cards start 9 + 18 + 7 = 34 below the cell's top, clear of the day title.
            double top = y + cellPadding + dayTitleHeight + 7;
            for (IssueTask* task : day.shown)
                top =
                    card(task, x + cellPadding, top, m_columnWidth - 2 * cellPadding).bottom() + 7;
            if (!day.overflow.isEmpty())
                top += 16;
            // Two cards 60 high and an overflow line bring top to 34 + 67 + 67 + 16 = 184 below y;
            // padding makes 193, above either minimum, so the whole row grows to 193.
            rowHeight = std::max(rowHeight, top - y + cellPadding);
            row.append({QRectF(x, y, m_columnWidth, 0), day.title, day.isToday, day.overflow,
                        day.shown.isEmpty()});
        }
        // The row's height is known only after its last cell is measured, so the cells were
        // collected with height 0 and get the shared height here.
        for (Cell& cell : row) {
            cell.rect.setHeight(rowHeight);
            m_cells.append(cell);
        }
        y += rowHeight + gridSpacing;
    }
    // The fixed size lets a surrounding scroll area scroll the grid instead of squeezing it, and
    // the floor of 1 avoids a zero height when there is nothing to show. Size and cards are
    // settled before the change is announced.
    setFixedSize(int(std::ceil(width)), int(std::ceil(std::max(y, 1.0))));
    update();
    announceCardsChanged(this);
}

void CompletedCalendarGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    if (!m_undatedBox.isEmpty()) {
        fillRounded(painter, m_undatedBox, 10, SystemColor::underPageBackground().resolve(scheme));
        paintSymbol(painter, QRectF(12, 14, 18, 18),
                    QStringLiteral("calendar.badge.exclamationmark"),
                    SystemColor::primaryLabel().resolve(scheme));
        painter.setFont(textFont(TextStyle::headline, QFont::DemiBold));
        painter.setPen(SystemColor::primaryLabel().resolve(scheme));
        painter.drawText(QRectF(36, 12, m_undatedBox.width() - 48, 24),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Sem data de conclusão"));
    }
    if (!m_weekdays.isEmpty() && !m_cells.isEmpty()) {
        painter.setFont(textFont(TextStyle::caption, QFont::DemiBold));
        painter.setPen(secondary);
        // Undoes the step relayout() added to y for the names, which is why at least one cell is
        // needed.
        const double top = m_cells.first().rect.top() - gridSpacing - weekdayHeight;
        for (int column = 0; column < 7 && column < m_weekdays.size(); ++column)
            painter.drawText(
                QRectF(column * (m_columnWidth + gridSpacing), top, m_columnWidth, weekdayHeight),
                Qt::AlignCenter, m_weekdays[column]);
    }
    for (const Cell& cell : m_cells) {
        fillRounded(painter, cell.rect, 8,
                    faded(SystemColor::underPageBackground().resolve(scheme), 0.7));
        strokeInside(painter, cell.rect, 8, faded(SystemColor::separator().resolve(scheme), 0.5),
                     1);
        painter.setFont(textFont(TextStyle::caption, QFont::DemiBold));
        painter.setPen(cell.isToday ? BrandColor::dawn().resolve(scheme) : secondary);
        painter.drawText(QRectF(cell.rect.left() + cellPadding, cell.rect.top() + cellPadding,
                                cell.rect.width() - 2 * cellPadding, dayTitleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, cell.title);
        painter.setFont(textFont(TextStyle::caption2));
        if (cell.isEmpty) {
            painter.setPen(SystemColor::tertiaryLabel().resolve(scheme));
            painter.drawText(QRectF(cell.rect.left() + cellPadding,
                                    cell.rect.top() + cellPadding + dayTitleHeight + 7,
                                    cell.rect.width() - 2 * cellPadding, 42),
                             Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Sem conclusões"));
        } else if (!cell.overflow.isEmpty()) {
            // The line is anchored to the cell's bottom, in the 16 that relayout() reserved, so it
            // stays under the last card even when a neighbour made the row taller.
            painter.setPen(secondary);
            painter.drawText(QRectF(cell.rect.left() + cellPadding,
                                    cell.rect.bottom() - cellPadding - 16,
                                    cell.rect.width() - 2 * cellPadding, 16),
                             Qt::AlignLeft | Qt::AlignVCenter, cell.overflow);
        }
    }
    // Cards go over the boxes and cells already painted. Title and chips are the copies from
    // relayout(), but the accent is read from the live task at each paint.
    for (const Card& card : m_cards) {
        const DesignSystem::TaskCardFacts facts =
            TaskRowContent::cardFacts(*card.task, card.task->checklistItems());
        PlanningCardPainter::paintTask(
            painter, card.rect, card.title, card.chips, card.task == m_selected,
            TaskCardRules::accentColor(m_model.appearance(), facts), scheme);
    }
    // Last, so that no card covers the focus mark.
    paintCardFocus(painter, this);
}

void CompletedCalendarGrid::mousePressEvent(QMouseEvent* event)
{
    for (const Card& card : m_cards)
        if (card.rect.contains(event->position())) {
            // Set before the signal so the matching release is recognised. The loop is left right
            // after emitting, because a slot may cause a relayout() that replaces m_cards.
            m_pressedCard = true;
            emit taskActivated(card.task);
            return;
        }
    QWidget::mousePressEvent(event);
}

QList<AccessibleCardSource::Element> CompletedCalendarGrid::accessibleCards() const
{
    QList<Element> elements;
    for (const Card& card : m_cards)
        elements.append({card.task->stableID(),
                         card.title + QStringLiteral(". ") + card.chips.join(QStringLiteral(", ")),
                         QStringLiteral("Abrir detalhes da tarefa"), card.rect.toAlignedRect(),
                         card.task == m_selected, true});
    return elements;
}

// Finds the card by the stableID that accessibleCards() handed out as its key; a key no longer
// among the cards does nothing.
void CompletedCalendarGrid::pressAccessibleCard(const QString& key)
{
    for (const Card& card : m_cards)
        if (card.task->stableID() == key)
            return emit taskActivated(card.task);
}

void CompletedCalendarGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // Reads and clears the flag in one step, so one card press swallows one release and the next
    // release on free space reaches the base class.
    if (std::exchange(m_pressedCard, false))
        return;
    QWidget::mouseReleaseEvent(event);
}

void CompletedCalendarGrid::keyPressEvent(QKeyEvent* event)
{
    if (!handleCardKey(this, event->key()))
        QWidget::keyPressEvent(event);
}

#include "moc_CompletedCalendarGrid.cpp"

/*
 * Assembles the day column, divider and tray, and keeps them in step with the board. Task lists
 * enter through setTasks, which counts all of them for the header but passes only the open ones to
 * the board. The board's changed signal leads to refreshChrome, where the tints, the tray and the
 * all-day row each compare their inputs with those last shown and return early when equal.
 * Selections from the board and the tray leave through one signal, and finished drafts go to the
 * creation session. Column widths are set by hand on resize, and the first scroll happens once,
 * shortly after the first show.
 */
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "Timeline/Widgets/Creation/TimelineCreationPopover.h"

#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/ProcessFlags.h"
#include "Tasks/Widgets/TodayTimeline/TimelineCreationSession.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineRuler.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineTray.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using namespace DesignSystem;

namespace {

// Hands the labels back through count and, when a pointer is given, completion; the tray passes
// null because it shows no percentage. The header widget owns the labels, so the caller's pointers
// last only as long as it does. The colours of these two labels are left to refreshTints.
QWidget* timelineHeader(const QString& title, const QString& symbol, QLabel*& count,
                        QLabel** completion)
{
    auto* header = new QWidget;
    header->setFixedHeight(20);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* icon = new SymbolLabel(symbol, BrandAccent::color(), 14);
    row->addWidget(icon);
    auto* name = new QLabel(title);
    name->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
    name->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(name);
    count = new QLabel;
    count->setFont(textFont(TextStyle::caption, QFont::Medium));
    count->setContentsMargins(6, 1, 6, 1);
    count->setAutoFillBackground(false);
    row->addWidget(count);
    if (completion) {
        *completion = new QLabel;
        (*completion)->setFont(textFont(TextStyle::caption, QFont::DemiBold));
        row->addWidget(*completion);
    }
    row->addStretch(1);
    return header;
}

} // namespace

TodayTimelineView::TodayTimelineView(Platform::UserDefaults& defaults, TodayTimelineHost& host,
                                     const Platform::Clock& clock, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_timers(&Platform::Timers::system()),
      m_board(new TodayTimelineBoard(defaults, host, clock, this))
{
    m_board->isIsolated = ProcessFlags::current().isIsolated();
    // Narrower than the lane's minimum beside the tray, the whole page scrolls sideways.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_page = new QScrollArea;
    m_page->setFrameShape(QFrame::NoFrame);
    // The content fills the viewport but is not squeezed below its minimum width, which is what
    // brings up the horizontal bar. Vertical scrolling is left to the ruler's and the tray's own
    // scroll areas.
    m_page->setWidgetResizable(true);
    m_page->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_page->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_page);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    m_page->setWidget(content);
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    m_dayColumn = new QWidget;
    auto* day = new QVBoxLayout(m_dayColumn);
    day->setContentsMargins(0, 0, 0, 0);
    day->setSpacing(10);
    QWidget* header = timelineHeader(QStringLiteral("Timeline do meu dia"),
                                     QStringLiteral("sun.horizon"), m_dayCount, &m_dayCompletion);
    // Matches the all-day row below: its 56 pixel label plus 8 pixels of spacing puts the row's
    // content at 64 as well. Change these numbers together.
    header->setContentsMargins(64, 0, 0, 0);
    day->addWidget(header);
    auto* allDay = new QWidget;
    allDay->setMinimumHeight(34);
    auto* allDayRow = new QHBoxLayout(allDay);
    allDayRow->setContentsMargins(0, 0, 0, 0);
    allDayRow->setSpacing(8);
    auto* allDayLabel = new QLabel(QStringLiteral("Dia inteiro"));
    allDayLabel->setFont(textFont(TextStyle::caption2, QFont::DemiBold));
    allDayLabel->setForegroundRole(QPalette::PlaceholderText);
    allDayLabel->setFixedWidth(56);
    allDayLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    allDayRow->addWidget(allDayLabel, 0, Qt::AlignTop);
    m_allDayEmpty = new QLabel(allDayPlaceholder);
    m_allDayEmpty->setFont(textFont(TextStyle::caption2));
    m_allDayEmpty->setForegroundRole(QPalette::PlaceholderText);
    allDayRow->addWidget(m_allDayEmpty, 1, Qt::AlignTop);
    // The two widgets share the same place in the row, and refreshAllDay shows one or the other.
    // It reaches the flow layout again through layout().
    m_allDayChips = new QWidget;
    new FlowLayout(6, m_allDayChips);
    allDayRow->addWidget(m_allDayChips, 1, Qt::AlignTop);
    m_coverage = new QLabel;
    m_coverage->setFont(textFont(TextStyle::caption));
    m_coverage->setWordWrap(true);
    m_coverage->setContentsMargins(8, 6, 8, 6);
    m_coverage->hide();
    day->addWidget(m_coverage);
    day->addWidget(allDay);
    m_message = new QLabel;
    m_message->setFont(textFont(TextStyle::caption));
    m_message->setWordWrap(true);
    m_message->hide();
    day->addWidget(m_message);
    m_ruler = new TodayTimelineRuler(*m_board);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // This area is not set to resize its widget, so the ruler keeps its own size: its width comes
    // from setLaneWidth in resizeEvent.
    m_scroll->setWidget(m_ruler);
    m_scroll->viewport()->setAutoFillBackground(false);
    day->addWidget(m_scroll, 1);
    AppIconButtonOptions overdue;
    overdue.hitTarget = 36;
    overdue.glyphSize = 16;
    overdue.accessibilityHint = QStringLiteral("Rola a timeline para tarefas de dias anteriores");
    // A child of the scroll area but in no layout, so it floats over the ruler; refreshOverdue
    // places it and raises it.
    m_overdue = new AppIconButton(QStringLiteral("Ir para tarefas atrasadas"),
                                  QStringLiteral("arrow.down"), overdue, {}, m_scroll);
    m_overdue->hide();
    // Scrolling alone can bring an overdue card into view or out of it, without any change of the
    // board.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TodayTimelineView::refreshOverdue);
    columns->addWidget(m_dayColumn, 0);

    auto* divider = new QWidget;
    divider->setFixedWidth(TodayTimelineBoard::dividerWidth);
    auto* dividerLayout = new QHBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 30, 16, 8);
    auto* line = new QWidget;
    line->setFixedWidth(1);
    line->setAutoFillBackground(true);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::Window, TimelineChromeColor::edgeAndGuide().resolve(this));
    line->setPalette(linePalette);
    dividerLayout->addWidget(line);
    columns->addWidget(divider);

    auto* trayColumn = new QWidget;
    trayColumn->setFixedWidth(int(TodayTimelineBoard::trayWidth));
    auto* tray = new QVBoxLayout(trayColumn);
    tray->setContentsMargins(0, 0, 0, 0);
    tray->setSpacing(10);
    tray->addWidget(timelineHeader(QStringLiteral("Sem horário"), QStringLiteral("alarm"),
                                   m_trayCount, nullptr));
    m_tray = new TodayTimelineTray;
    auto* trayScroll = new QScrollArea;
    trayScroll->setFrameShape(QFrame::NoFrame);
    trayScroll->setWidgetResizable(true);
    trayScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    trayScroll->setWidget(m_tray);
    trayScroll->viewport()->setAutoFillBackground(false);
    tray->addWidget(trayScroll, 1);
    columns->addWidget(trayColumn);
    columns->addStretch(1);

    // Connected only after the labels, tray and ruler exist, because refreshChrome uses them all.
    connect(m_board, &TodayTimelineBoard::changed, this, &TodayTimelineView::refreshChrome);
    // Opened once the pointer's release is handled, which would otherwise close it again.
    m_creation = new TimelineCreationSession(
        {[this] { return m_board->draft(); }, [this] { m_board->discardDraft(); },
         [this](const TimelineInterval& interval) { m_board->setDraftInterval(interval); },
         [this] { return m_board->creationInputs(); },
         [this] {
             // Computed when the session asks, so the anchor follows the draft's present frame.
             // The rectangle is in the ruler's coordinates, hence the pairing with the ruler.
             return std::pair<QWidget*, QRect>(m_ruler, m_ruler->draftFrame().toAlignedRect());
         }},
        m_clock, this);
    connect(m_board, &TodayTimelineBoard::draftFinished, m_creation, &TimelineCreationSession::open,
            Qt::QueuedConnection);
    connect(m_board, &TodayTimelineBoard::taskSelectionRequested, this,
            &TodayTimelineView::selectionRequested);
    connect(m_tray, &TodayTimelineTray::taskSelected, this, &TodayTimelineView::selectionRequested);
    // An absent message clears and hides the label. A present one is cleared through the board
    // after four seconds, and the board as context drops the timer if it is destroyed first.
    connect(m_board, &TodayTimelineBoard::dropMessageChanged, this, [this] {
        const auto& message = m_board->dropMessage();
        m_message->setText(message.value_or(QString()));
        m_message->setVisible(message.has_value());
        if (message)
            QTimer::singleShot(4000, m_board, &TodayTimelineBoard::clearDropMessage);
    });
    // Coming back to the application, or a new day, reads the day again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    return;
                m_board->reloadRoutineResponses();
                m_board->loadIntegrationMarkers();
            });
    // The first load comes last, so that whatever the board signals in response finds the
    // connections in place.
    m_board->reloadRoutineResponses();
    m_board->loadIntegrationMarkers();
}

void TodayTimelineView::refreshAllDay()
{
    const IntegrationMarkers& integration = m_board->integration();
    // The scheme belongs to the inputs because the chips have their colours written into style
    // sheets: a switch between light and dark must rebuild them even when the titles are the same.
    AllDayInputs inputs{integration.allDayTitles, integration.coverageWarning, colorSchemeOf(this)};
    // Nothing has been stored before the first call, so that call always gets past this check.
    if (inputs == m_allDayShown)
        return;
    m_coverage->setText(integration.coverageWarning.value_or(QString()));
    m_coverage->setVisible(integration.coverageWarning.has_value());
    QPalette warning = m_coverage->palette();
    warning.setColor(QPalette::WindowText, SemanticColor::warning().resolve(this));
    m_coverage->setPalette(warning);
    QLayout* chips = m_allDayChips->layout();
    // A layout item does not own its widget, so both are deleted. Taking index 0 until null
    // empties the layout without skipping items.
    while (QLayoutItem* item = chips->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DesignSystem::ShowsLaidOutChildren showsAdded(*chips);
    for (const QString& title : integration.allDayTitles) {
        auto* chip = new QLabel(title);
        chip->setFont(textFont(TextStyle::caption2, QFont::Medium));
        const QColor fill = faded(SystemColor::secondaryLabel().resolve(this), 0.16);
        chip->setStyleSheet(
            QStringLiteral(
                "QLabel { background: rgba(%1, %2, %3, %4); color: %5; border-radius: 6px; padding: 4px 7px; }")
                .arg(fill.red())
                .arg(fill.green())
                .arg(fill.blue())
                .arg(fill.alpha())
                .arg(SystemColor::primaryLabel().resolve(this).name()));
        chips->addWidget(chip);
    }
    m_allDayEmpty->setVisible(integration.allDayTitles.isEmpty());
    m_allDayChips->setVisible(!integration.allDayTitles.isEmpty());
    m_allDayShown = std::move(inputs);
}

// The new list is stored and counted before the board receives it, because the board's changed
// signal may run refreshTray during that call, which must already see the raised count.
void TodayTimelineView::setTasks(const QList<IssueTask*>& tasks)
{
    m_allTasks = tasks;
    ++m_tasksGiven;
    refreshProgress();
    QList<IssueTask*> open;
    for (IssueTask* task : tasks) {
        if (task->executionStatus() != ExecutionStatus::done)
            open.append(task);
    }
    m_board->setTasks(open);
}

void TodayTimelineView::setSelectedTask(IssueTask* task)
{
    m_board->setSelectedTask(task);
}

// The ruler gets the look directly, whereas the tray picks it up from the member through
// refreshChrome, so the member must be set first.
void TodayTimelineView::setAppearance(const TaskCardAppearance& appearance)
{
    m_appearance = appearance;
    m_ruler->setAppearance(appearance);
    refreshChrome();
}

// Follows the same path as the appearance: set on the ruler at once, and read from the member when
// the tray is refreshed.
void TodayTimelineView::setTimerTask(const IssueTask* task)
{
    m_timerTask = task;
    m_ruler->setTimerTask(task);
    refreshChrome();
}

// Reads the viewport's and the ruler's present heights, so the result only means something once
// the view has been laid out.
double TodayTimelineView::initialScrollY() const
{
    const TodayTimelineBoard::Day& day = m_board->day();
    return TodayRulerLayout::openingScrollY(day.scale.y(m_board->now()),
                                            m_scroll->viewport()->height(), m_ruler->height());
}

// Progress is not refreshed here, as it depends only on the list given to setTasks. The overdue
// button has no stored inputs and is worked out anew each time.
void TodayTimelineView::refreshChrome()
{
    refreshTints();
    refreshTray();
    refreshAllDay();
    refreshOverdue();
}

void TodayTimelineView::refreshProgress()
{
    qsizetype done = 0;
    for (const IssueTask* task : m_allTasks)
        done += task->executionStatus() == ExecutionStatus::done ? 1 : 0;
    m_dayCount->setText(QStringLiteral("%1/%2").arg(done).arg(m_allTasks.size()));
    // With 2 of 7 done, 100.0 * 2 / 7 = 28.57 rounds to 29%. Starting from 100.0 keeps the
    // division in floating point, and an empty list shows 0/0 and 0% instead of dividing by zero.
    const qint64 percent =
        m_allTasks.isEmpty() ? 0 : std::llround(100.0 * done / m_allTasks.size());
    m_dayCompletion->setText(QString::number(percent) + QLatin1Char('%'));
}

void TodayTimelineView::refreshTints()
{
    const ColorScheme scheme = colorSchemeOf(this);
    // Unset until the first call, so the labels are tinted once at the start and afterwards only
    // when the scheme changes.
    if (m_tintedScheme == scheme)
        return;
    m_tintedScheme = scheme;
    QPalette accent = m_dayCompletion->palette();
    accent.setColor(QPalette::WindowText, BrandAccent::text().resolve(this));
    m_dayCompletion->setPalette(accent);
    for (QLabel* count : {m_dayCount, m_trayCount}) {
        QPalette tint = count->palette();
        tint.setColor(QPalette::WindowText, SystemColor::secondaryLabel().resolve(this));
        count->setPalette(tint);
    }
}

void TodayTimelineView::refreshTray()
{
    const TodayTimelineBoard::Day& day = m_board->day();
    // Task pointers alone would miss a task edited in place. If the same list is given again after
    // a rename, the count goes from 1 to 2, the inputs differ, and the tray then finds the changed
    // face and repaints that card.
    TrayInputs inputs{day.unscheduledTasks, m_board->selectedTask(),        m_timerTask,
                      m_appearance,         m_board->calendar().timeZone(), m_tasksGiven};
    if (inputs == m_trayShown)
        return;
    m_trayCount->setText(QString::number(inputs.tasks.size()));
    m_tray->setTasks(inputs.tasks, inputs.selected, inputs.timerTask, inputs.appearance,
                     inputs.zone);
    m_trayShown = std::move(inputs);
}

void TodayTimelineView::refreshOverdue()
{
    // Overdue: timed tasks planned before today, whose cards stand below the day.
    const TodayTimelineBoard::Day& day = m_board->day();
    // The visible part of the ruler in its own coordinates, the same ones cardFrame uses: the
    // scroll value is the top edge.
    const QRect inView(0, m_scroll->verticalScrollBar()->value(), m_ruler->width(),
                       m_scroll->viewport()->height());
    std::optional<QRectF> target;
    bool anyInView = false;
    for (const IssueTask* task : day.timedTasks) {
        // Relies on each timed task having a scheduled time. One planned exactly at the start of
        // the window belongs to today and is skipped.
        if (*task->scheduledAt() >= day.window.start)
            continue;
        for (const auto& row : day.rows) {
            if (row.task != task)
                continue;
            const QRectF frame = m_ruler->cardFrame(row);
            // Every row of every overdue task counts here, so one visible card is enough to hide
            // the button. The target, by contrast, stays the first frame found, in the order of
            // the timed tasks.
            anyInView = anyInView || frame.intersects(inView);
            if (!target)
                target = frame;
        }
    }
    m_overdue->setVisible(target && !anyInView);
    if (!target || anyInView)
        return;
    // This runs on every scroll step, so without dropping the previous connection the handlers
    // would pile up and old targets would compete with the new one.
    m_overdue->disconnect(this);
    // Rounded up so that the card's last fraction of a pixel is in view. A bottom of 1500.2
    // becomes 1501, and with a viewport 600 high the click scrolls to 901, which puts the card at
    // the lower edge. The height is read at the click, and the scroll bar limits the value to its
    // range.
    const int bottom = int(std::ceil(target->bottom()));
    connect(m_overdue, &QAbstractButton::clicked, this, [this, bottom] {
        m_scroll->verticalScrollBar()->setValue(bottom - m_scroll->viewport()->height());
    });
    // Centred, 12 pixels above the lower edge. The position is absolute, so a resize has to come
    // through here again.
    m_overdue->move((m_scroll->width() - m_overdue->width()) / 2,
                    m_scroll->height() - m_overdue->height() - 12);
    m_overdue->raise();
}

void TodayTimelineView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A palette change can mean another colour scheme; the parts that depend on it compare the
    // scheme themselves.
    if (event->type() == QEvent::PaletteChange)
        refreshChrome();
}

// The lane is what the ruler's hour column and the scroll bar leave, as limited by laneWidth, and
// both are added back for the fixed column width. The bar's size hint is used instead of its
// visibility, so the lane does not shift when the bar appears. The overdue check comes last
// because it needs the new card frames.
void TodayTimelineView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The ruler's own scroll bar sits in the day column, so the lane gives up its width.
    const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    const double lane =
        TodayTimelineBoard::laneWidth(width() - TodayTimelineBoard::rulerColumnWidth - scrollBar);
    m_dayColumn->setFixedWidth(int(lane + TodayTimelineBoard::rulerColumnWidth) + scrollBar);
    m_ruler->setLaneWidth(lane);
    refreshOverdue();
}

void TodayTimelineView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_didFirstScroll)
        return;
    // Set before the delay, so hiding and showing the view again within it does not queue a second
    // scroll, and later shows keep the user's position. Other timers must be handed in through
    // useTimers before the first show to have an effect.
    m_didFirstScroll = true;
    // The wait lets the layout settle, since initialScrollY depends on the heights at the moment
    // it runs.
    m_timers->after(std::chrono::milliseconds(100), this, [this] {
        m_scroll->verticalScrollBar()->setValue(int(std::lround(initialScrollY())));
    });
}

// Asked of the session at each call, so the view itself stores no pointer to a message box that
// comes and goes.
QMessageBox* TodayTimelineView::discardConfirmation() const
{
    return m_creation->discardConfirmation();
}

TimelineCreationPopover* TodayTimelineView::creationPopover() const
{
    return m_creation->popover();
}

#include "moc_TodayTimelineView.cpp"

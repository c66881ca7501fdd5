/*
 * Shows a page's tasks as a list, a board or a timeline under one header and filter bar. A page
 * bound with draw pushes its state through drawPage or drawTasks into setters, which feed the list
 * model, the filter bar and whichever of the other two views exists. refresh then brings the
 * header, the menus and the visible page in line with m_screen; it is where the board and the
 * timeline get built and receive waiting tasks. Edits leave as signals for the host, except the
 * view mode, kept by m_screen, and the engagement kinds, written to the defaults.
 */
#include "Tasks/Widgets/List/TaskListView.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Feedback/ControlOutcomeNote.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/List/TaskListPageModel.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/Widgets/Board/TaskBoardView.h"
#include "Tasks/Widgets/List/TaskBoardPanel.h"
#include "Tasks/Widgets/List/TaskFilterBar.h"
#include "Tasks/Widgets/List/TaskListAccessible.h"
#include "Tasks/Widgets/List/TaskListEmptyState.h"
#include "Tasks/Widgets/List/TaskRowDelegate.h"
#include "Tasks/Widgets/List/TodayVelmoReportPopover.h"
#include "Tasks/Widgets/List/TodayViewModePicker.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"
#include "Timeline/RoutineSchedule.h"
#include "Timeline/TimelineEngagementFilter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

using namespace DesignSystem;

namespace {

constexpr int screenMargin = 20;

// Wraps the content in a page of its own, stores that page through the reference and returns it
// for the stack to own. There is no top margin because the header block already leaves 20 below
// itself.
QWidget* paddedPage(QWidget* content, QWidget*& page)
{
    page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(screenMargin, 0, screenMargin, screenMargin);
    layout->addWidget(content);
    return page;
}

} // namespace

TaskListView::TaskListView(Platform::UserDefaults& defaults, TaskBoardWriter& boardWriter,
                           TodayTimelineHost& timelineHost, const Platform::Clock& clock,
                           QWidget* parent)
    : QWidget(parent), m_defaults(defaults), m_boardWriter(boardWriter),
      m_timelineHost(timelineHost), m_clock(clock),
      m_screen(new TaskListScreenModel(defaults, this)), m_model(new TaskListModel(clock, this)),
      m_delegate(new TaskRowDelegate(this))
{
    // Both are replaceable functions, called when the report opens and not before, so the routines
    // are read fresh each time.
    routines = [this] { return RoutineStore::all(m_defaults); };
    routineOccurs = [](const Routine& routine, const TaskScheduleDay& day) {
        const TaskCalendar calendar = TaskCalendar::current();
        const std::optional<QDateTime> start = day.date(calendar.timeZone());
        // A day that gives no start in the calendar's time zone counts as one on which the routine
        // does not occur.
        return start && RoutineSchedule::occurs(routine, *start, calendar);
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(screenMargin, screenMargin, screenMargin, screenMargin);
    top->setSpacing(12);
    // rebuildHeader finds this layout as the first item of the column, so nothing may be added
    // ahead of it.
    column->addLayout(top);
    m_filterBar = new TaskFilterBar(this);
    top->addWidget(m_filterBar);

    m_list = new QListView;
    // Comes before the accessible name is set: that may already make Qt create the list's
    // interface, and it must find the object name in place.
    TaskListAccessible::install(*m_list, {[this](IssueTask* task) { emit openRequested(task); },
                                          [this](IssueTask* task) { emit toggleRequested(task); }});
    m_list->setAccessibleName(QStringLiteral("Tarefas"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    // Lets the view measure one row and use its size for the others, so the delegate must give
    // every row the same height.
    m_list->setUniformItemSizes(true);
    // Rows are as wide as the list, whatever its width: never a sideways scroll bar.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selected task lives in m_model, so the view's own selection is off and the keyboard
    // moves the current index alone.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setMouseTracking(true);
    DesignSystem::setCursorAfterFirstPaint(m_list->viewport(), Qt::PointingHandCursor);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Filters installed last run first, so the arrows and delete keys are seen here before the
    // Return and Space handling that install set up.
    m_list->installEventFilter(this);
    m_empty = new TaskListEmptyState;
    m_emptyPage = new QWidget;
    (new QVBoxLayout(m_emptyPage))->addWidget(m_empty);
    m_board = new TaskBoardPanel;

    m_content = new QStackedWidget(this);
    m_content->addWidget(paddedPage(m_list, m_listPage));
    m_content->addWidget(m_emptyPage);
    m_content->addWidget(paddedPage(m_board, m_boardPage));
    column->addWidget(m_content, 1);

    connect(m_delegate, &TaskRowDelegate::toggleRequested, this, &TaskListView::toggleRequested);
    // Connected after setModel, which gives the view a new selection model. A move of the current
    // row scrolls to it and asks for its selection; the comparison with the selected task avoids
    // asking again for the one already chosen.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                IssueTask* task = m_model->taskAt(current.row());
                if (!task)
                    return;
                m_list->scrollTo(current);
                if (task != m_model->selectedTask())
                    emit selectionRequested(task);
            });
    // Clicking the row that is already current changes no index, so the handler above stays
    // silent; this one still requests the task if it is not the selected one.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (IssueTask* task = m_model->taskAt(index.row()); task && task != m_model->selectedTask())
            emit selectionRequested(task);
    });
    connect(m_filterBar, &TaskFilterBar::searchTextEdited, this, &TaskListView::searchTextEdited);
    connect(m_filterBar, &TaskFilterBar::chipsEdited, this, [this](const auto& chips) {
        emit chipsEdited(chips);
        emit manualChipEdit();
    });
    connect(m_filterBar, &TaskFilterBar::engagementKindsEdited, this, [this](const auto& kinds) {
        // The stored value comes first because refresh reads the kinds back from the defaults; the
        // filter bar would otherwise be set to the old ones.
        m_defaults.setString(QString::fromLatin1(TimelineEngagementFilter::todayStorageKey),
                             TimelineEngagementFilter::encode(kinds));
        if (m_timeline)
            m_timeline->board().setEngagementKinds(kinds);
        emit manualChipEdit();
    });
    connect(m_screen, &TaskListScreenModel::changed, this, &TaskListView::refresh);
    refresh();
}

// The report's end resets the header button, which may already be gone.
TaskListView::~TaskListView()
{
    // Deleted here, while the members its destroyed handler reads still exist.
    DesignSystem::deleteBeforeOwner(m_report, this);
}

QDateTime TaskListView::now() const
{
    return m_clock.now().toLocalTime();
}

// Binds the page without drawing it. A full change runs drawPage, a change of tasks runs the
// lighter drawTasks and is ignored while the view is hidden. Requests for the day's tasks are
// answered directly, so m_boardTasks is up to date when the emit returns.
void TaskListView::draw(TaskListPageModel& page)
{
    m_page = &page;
    connect(&page, &TaskListPageModel::changed, this, &TaskListView::drawPage);
    // A search keystroke or a chip refilters the list; it does not redraw the page.
    connect(&page, &TaskListPageModel::tasksChanged, this, [this] {
        if (isVisible())
            drawTasks();
    });
    // A saved edit redraws the rows of the tasks it changed, and only those.
    connect(&page, &TaskListPageModel::tasksSaved, m_model, &TaskListModel::tasksChanged);
    connect(this, &TaskListView::dayTasksWanted, &page,
            [this] { setBoardTasks(m_page->dayTasks()); });
}

void TaskListView::drawPage()
{
    // First, because the header and the allowed modes it sets up are used by the refreshes that
    // the later setters cause.
    configure(m_page->title(), m_page->allowsBoardView(), m_page->allowsProjectFilter());
    setAppearance(m_page->appearance());
    setTagColorNames(m_page->tagColorNames());
    setTimerTask(m_page->timerTask());
    setMeetingLockReason(m_page->meetingLockReason());
    // The tags of every task are gathered only when the tag menu opens.
    setFilterOptions(m_page->projectNames(),
                     [page = m_page] { return page ? page->availableTags() : QStringList(); });
    drawTasks();
    // After drawTasks, so the task is looked up among the new rows and not the ones just replaced.
    setSelectedTask(m_page->selectedTask());
    // Remembered for a timeline that is built later.
    m_localAccountReset = m_page->localAccountResetInProgress();
    if (m_timeline)
        m_timeline->board().setLocalAccountResetInProgress(m_localAccountReset);
}

// The board and the timeline get the day's tasks only while one of them is on screen, or when
// the day's report asks: the list alone needs one pass over the tasks.
void TaskListView::drawTasks()
{
    setSearchText(m_page->searchText());
    setActiveChips(m_page->activeChips());
    if (showsDayTasks() || !m_page->allowsBoardView())
        setBoardTasks(m_page->dayTasks());
    setTasks(m_page->tasks());
}

void TaskListView::configure(const QString& title, bool allowsBoardView, bool allowsProjectFilter)
{
    // The header is first made here, for the page's title and modes: one made before would
    // only be replaced.
    const bool rebuild =
        !m_header || allowsBoardView != m_screen->allowsBoardView() || title != m_title;
    m_title = title;
    // A change signal from these setters would run refresh too early: board view could be allowed
    // while the header, the picker and the report button do not exist yet. The explicit refresh at
    // the end makes up for the silence.
    const QSignalBlocker quiet(m_screen);
    m_screen->setAllowsBoardView(allowsBoardView);
    m_screen->setAllowsProjectFilter(allowsProjectFilter);
    if (rebuild)
        rebuildHeader();
    refresh();
}

void TaskListView::rebuildHeader()
{
    auto* top = static_cast<QVBoxLayout*>(layout()->itemAt(0)->layout());
    if (m_header) {
        // Hidden at once: until it is deleted it would still paint over its successor.
        m_header->hide();
        top->removeWidget(m_header);
        m_header->deleteLater();
    }
    // These belonged to the old header, which is deleted later; cleared now, they cannot be used
    // in the meantime, and refresh sees that the organise button has to be made again.
    m_reportButton = nullptr;
    m_organize = nullptr;
    m_organizeOutcome = nullptr;
    m_picker = nullptr;
    const ShowsLaidOutChildren showsAdded(*top);
    // A page without board view gets a plain title, so the report button and the picker stay null
    // and must be used only where allowsBoardView holds.
    if (!m_screen->allowsBoardView()) {
        m_header = new ScreenHeader(m_title);
        top->insertWidget(0, m_header);
        return;
    }
    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_reportButton = new VelmoHeaderButton(
        QStringLiteral("Relatório do Velmo"), QString(), false, true, std::nullopt, std::nullopt,
        [this] { toggleReport(); }, actions);
    row->addWidget(m_reportButton);
    m_picker = new TodayViewModePicker(
        {TaskViewMode::timeline, TaskViewMode::board, TaskViewMode::list}, actions);
    connect(m_picker, &TodayViewModePicker::modePicked, this, [this](TaskViewMode mode) {
        // Tasks for the day are not kept current while the list is shown, so a switch to the board
        // or the timeline asks for them.
        if (m_screen->setViewMode(mode) && showsDayTasks())
            emit dayTasksWanted();
    });
    row->addWidget(m_picker);
    m_header = new ScreenHeader(
        m_title, {.subtitle = TaskListScreenModel::todayDateString(now()), .actions = actions});
    top->insertWidget(0, m_header);
}

// Between the report and the view's modes, for the eye and the keyboard.
void TaskListView::makeOrganizeDayButton()
{
    QWidget* actions = m_reportButton->parentWidget();
    m_organize = new StyledButton(ButtonStyle::modernHover, actions);
    // Hidden until refresh sets its visibility, so it does not appear before its state is known.
    m_organize->hide();
    m_organize->setText(QStringLiteral("Organizar dia"));
    m_organize->setSymbol(QStringLiteral("wand.and.stars"), 13);
    m_organize->setContentPadding(QMargins(9, 0, 9, 0));
    m_organize->setFixedHeight(34);
    m_organize->setAccessibleName(QStringLiteral("Organizar dia"));
    connect(m_organize, &QAbstractButton::clicked, this, &TaskListView::organizeDayRequested);
    m_organizeOutcome = new DesignSystem::ControlOutcomeNote(m_organize);
    // Index 1 falls between the report button at 0 and the picker, which moves to 2. The tab order
    // is set by hand because the button is created after the picker.
    static_cast<QHBoxLayout*>(actions->layout())->insertWidget(1, m_organize);
    setTabOrder(m_reportButton, m_organize);
}

// Returns false when the button is absent or hidden, so the caller knows the message was not
// shown.
bool TaskListView::showOrganizeOutcome(const QString& message)
{
    if (!m_organize || !m_organize->isVisible())
        return false;
    m_organizeOutcome->show(message);
    return true;
}

// Can be called at any time and repeatedly. The header is touched only when board view is allowed,
// which lets the constructor call this before configure has made one.
void TaskListView::refresh()
{
    if (m_screen->allowsBoardView()) {
        m_header->setSubtitle(TaskListScreenModel::todayDateString(now()));
        m_picker->setSelection(m_screen->viewMode());
        const bool organizes = m_screen->showsDayOrganization();
        // Made the first time the day can be organised; afterwards it is only shown or hidden.
        if (organizes && !m_organize)
            makeOrganizeDayButton();
        const std::optional<QString>& lock = m_screen->meetingLockReason();
        appDisabled(m_picker, lock.has_value(), lock.value_or(QString()));
        if (m_organize) {
            m_organize->setVisible(organizes);
            appDisabled(m_organize, lock.has_value(), lock.value_or(QString()));
        }
    }
    m_filterBar->setEngagementKinds(
        m_screen->showsEngagementMenu() ? std::optional(engagementKinds()) : std::nullopt);
    // Given again here because the permission to filter by project can change without new names
    // arriving.
    m_filterBar->setProjects(m_screen->allowsProjectFilter() ? m_projectNames : QStringList());
    const TaskListContent content = m_screen->content(!m_model->tasks().isEmpty());
    switch (content) {
    case TaskListContent::board:
        // Fetching the board builds it if needed. The exchange hands the tasks over once and
        // clears the flag, so later refreshes do not make the board read them again.
        if (TaskBoardView* kanban = boardView(); std::exchange(m_kanbanWaits, false))
            kanban->setTasks(m_boardTasks);
        m_content->setCurrentWidget(m_boardPage);
        return;
    case TaskListContent::timeline: {
        TodayTimelineView* timeline = timelineView();
        // Only a change: the board reads every task again for it.
        if (const QSet<TimelineEngagementKind> kinds = engagementKinds();
            kinds != timeline->board().engagementKinds())
            timeline->board().setEngagementKinds(kinds);
        if (std::exchange(m_timelineWaits, false))
            timeline->setTasks(m_boardTasks);
        m_content->setCurrentWidget(m_timelinePage);
        return;
    }
    case TaskListContent::list:
        m_content->setCurrentWidget(m_listPage);
        return;
    case TaskListContent::emptyWithMargin:
    case TaskListContent::empty:
        // Both empty cases share a page and differ in the side margins alone.
        const int margin = content == TaskListContent::emptyWithMargin ? screenMargin : 0;
        m_emptyPage->layout()->setContentsMargins(margin, 0, margin, 0);
        m_content->setCurrentWidget(m_emptyPage);
        return;
    }
}

// Answers with the widget inside the padded page, not the page. A timeline that was never built
// cannot be current, and what remains is the empty state.
QWidget* TaskListView::currentContent() const
{
    QWidget* page = m_content->currentWidget();
    if (page == m_listPage)
        return m_list;
    if (page == m_boardPage)
        return m_board;
    if (page == m_timelinePage)
        return m_timeline;
    return m_empty;
}

void TaskListView::setTasks(const QList<IssueTask*>& tasks)
{
    // The same rows again only repaint: their records may have changed, their order has not.
    if (tasks == m_model->tasks()) {
        m_list->viewport()->update();
        return;
    }
    m_model->setTasks(tasks);
    // Puts the current row back on the selected task at its new position. Signals are blocked so
    // that this neither scrolls the list nor requests a selection; if the task is not among the
    // rows, nothing is moved.
    if (const QModelIndex selected = m_model->indexOf(m_model->selectedTask());
        selected.isValid()) {
        const QSignalBlocker quiet(m_list->selectionModel());
        m_list->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::NoUpdate);
    }
    // The list may have become empty or stopped being so, which decides the page shown.
    refresh();
}

void TaskListView::setBoardTasks(const QList<IssueTask*>& tasks)
{
    m_boardTasks = tasks;
    // Marks both views as behind; refresh serves just the one on screen. With the board showing,
    // its flag clears at once, while the timeline's stays set until the timeline is next shown.
    m_kanbanWaits = true;
    m_timelineWaits = true;
    refresh();
}

bool TaskListView::showsDayTasks() const
{
    return m_screen->allowsBoardView() && m_screen->viewMode() != TaskViewMode::list;
}

void TaskListView::setSelectedTask(IssueTask* task)
{
    // Kept apart from the list model's copy, for the board and the timeline to pick up when they
    // are built.
    m_selectedTask = task;
    m_model->setSelectedTask(task);
    if (m_kanban)
        m_kanban->setSelectedTask(task);
    if (m_timeline)
        m_timeline->setSelectedTask(task);
    // The selection came from outside, so moving the current row to it must not send a request
    // back.
    const QSignalBlocker quiet(m_list->selectionModel());
    m_list->selectionModel()->setCurrentIndex(m_model->indexOf(task),
                                              QItemSelectionModel::NoUpdate);
}

void TaskListView::setSearchText(const QString& text)
{
    m_filterBar->setSearchText(text);
}

void TaskListView::setActiveChips(const QList<TaskFilterChip>& chips)
{
    m_filterBar->setChips(chips);
}

void TaskListView::setFilterOptions(const QStringList& projectNames,
                                    std::function<QStringList()> tags)
{
    // Stored even when project filtering is not allowed, so refresh can offer the names once it
    // is.
    m_projectNames = projectNames;
    m_filterBar->setProjects(m_screen->allowsProjectFilter() ? projectNames : QStringList());
    m_filterBar->setAvailableTagSource(std::move(tags));
}

QSet<TimelineEngagementKind> TaskListView::engagementKinds() const
{
    return TimelineEngagementFilter::decode(
        m_defaults.stringValue(QString::fromLatin1(TimelineEngagementFilter::todayStorageKey))
            .value_or(QString()));
}

void TaskListView::setAppearance(const TaskCardAppearance& appearance)
{
    // The model always gets the value, whether or not the other views exist: boardView and
    // timelineView copy it from there when they build. Tag colours and the timer task follow the
    // same pattern.
    m_model->setAppearance(appearance);
    if (m_kanban)
        m_kanban->setAppearance(appearance);
    if (m_timeline)
        m_timeline->setAppearance(appearance);
}

void TaskListView::setTagColorNames(const QHash<QString, QString>& names)
{
    m_model->setTagColorNames(names);
    if (m_kanban)
        m_kanban->setTagColorNames(names);
}

void TaskListView::setTimerTask(const IssueTask* task)
{
    m_model->setTimerTask(task);
    if (m_kanban)
        m_kanban->setTimerTask(task);
    if (m_timeline)
        m_timeline->setTimerTask(task);
}

void TaskListView::setCanOrganizeDay(bool can)
{
    m_screen->setCanOrganizeDay(can);
}

void TaskListView::setMeetingLockReason(const std::optional<QString>& reason)
{
    // Kept in the screen model; refresh reads it from there to disable the picker and the organise
    // button and to give both the reason.
    m_screen->setMeetingLockReason(reason);
}

// Closes the report if it is open, otherwise gathers the day's tasks and opens a new one.
void TaskListView::toggleReport()
{
    if (m_report) {
        m_report->close();
        return;
    }
    // The tasks must be in before the report is constructed from m_boardTasks on the lines below.
    emit dayTasksWanted();
    const QDateTime now = this->now();
    m_report = new TodayVelmoReportPopover(m_boardTasks, routines ? routines() : QList<Routine>{},
                                           now, TaskCalendar::current(), routineOccurs, this);
    // As a popup the child becomes a window of its own, which is why it is moved in screen
    // coordinates.
    m_report->setWindowFlag(Qt::Popup);
    m_report->setAttribute(Qt::WA_DeleteOnClose);
    // Bound to destruction rather than to the toggle, so the button also resets when the popup
    // closes by itself. The button is checked because a header rebuild may have removed it.
    connect(m_report, &QObject::destroyed, this, [this] {
        if (m_reportButton)
            m_reportButton->setPresented(false);
    });
    // The size has to be settled before the width is used for centring. With a button 120 wide and
    // a report 320 wide the offset is 60 - 160 = -100, so the report starts 100 left of the button
    // and 6 below it.
    m_report->adjustSize();
    const QPoint anchor = m_reportButton->mapToGlobal(
        QPoint(m_reportButton->width() / 2 - m_report->width() / 2, m_reportButton->height() + 6));
    m_report->move(anchor);
    m_report->setAccessibleName(m_reportButton->accessibleName());
    m_report->show();
    DesignSystem::focusFirstField(*m_report);
    m_reportButton->setPresented(true);
}

// The board and the timeline are each built the first time they are shown or asked for, with
// what the view was given so far: a start on the list lays out neither.
TaskBoardView* TaskListView::boardView() const
{
    if (m_kanban)
        return m_kanban;
    // The getter is const for its callers but creates the view on first use, hence the cast.
    auto* self = const_cast<TaskListView*>(this);
    auto* kanban = new TaskBoardView(m_boardWriter, m_clock);
    self->m_kanban = kanban;
    m_board->setContent(kanban);
    connect(kanban, &TaskBoardView::selectionRequested, self, [self](IssueTask* task) {
        if (task != self->m_model->selectedTask())
            emit self->selectionRequested(task);
    });
    connect(kanban, &TaskBoardView::statusChosen, self, &TaskListView::statusChosen);
    // The day's tasks are not passed here: they wait in m_boardTasks until refresh shows the
    // board.
    kanban->setAppearance(m_model->appearance());
    kanban->setTagColorNames(m_model->tagColorNames());
    kanban->setTimerTask(m_model->timerTask());
    kanban->setSelectedTask(m_selectedTask);
    return kanban;
}

TodayTimelineView* TaskListView::timelineView() const
{
    if (m_timeline)
        return m_timeline;
    auto* self = const_cast<TaskListView*>(this);
    auto* timeline = new TodayTimelineView(m_defaults, m_timelineHost, m_clock);
    self->m_timeline = timeline;
    // Adding a page does not switch the stack to it; refresh does that afterwards.
    m_content->addWidget(paddedPage(timeline, self->m_timelinePage));
    connect(timeline, &TodayTimelineView::selectionRequested, self,
            &TaskListView::selectionRequested);
    timeline->setAppearance(m_model->appearance());
    timeline->setTimerTask(m_model->timerTask());
    timeline->setSelectedTask(m_selectedTask);
    timeline->board().setLocalAccountResetInProgress(m_localAccountReset);
    // Runs last, on a board that already has its appearance, timer and selection.
    if (m_timelineSetUp)
        m_timelineSetUp(timeline->board());
    return timeline;
}

// Runs the set-up at once if the timeline exists, otherwise keeps it for timelineView. One is kept
// at a time, so a second call before the build replaces the first.
void TaskListView::whenTimelineBuilt(std::function<void(TodayTimelineBoard&)> setUp)
{
    if (m_timeline)
        setUp(m_timeline->board());
    else
        m_timelineSetUp = std::move(setUp);
}

void TaskListView::focusRow(int row)
{
    // Signals stay on here, unlike in setSelectedTask: the change is meant to scroll to the row
    // and request its task.
    m_list->selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::NoUpdate);
}

bool TaskListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Keys act on the current row; without a task there they pass through untouched.
    IssueTask* task = m_model->taskAt(m_list->currentIndex().row());
    if (!task)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int offset = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down ? 1 : -1;
        if (const auto target = TaskListScreenModel::moveTarget(m_model->tasks(), task, offset))
            focusRow(int(*target));
        // Consumed even when there is no row to move to, so the list's own arrow handling never
        // runs as well.
        return true;
    }
    case Qt::Key_Delete:
    // Both keys delete, since the main delete key on a Mac keyboard arrives as Backspace.
    case Qt::Key_Backspace:
        emit deleteRequested({task});
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

#include "moc_TaskListView.cpp"

/*
 * Builds the completed-tasks screen and keeps its controls, list and calendar in step with one
 * page model. User choices go to the model, and its signals come back through refresh(), which
 * sets the controls and picks the page to show. Task clicks and toggles are only forwarded as
 * signals; the highlighted task is read back from the model. List sections are rebuilt here, while
 * the calendar grid listens to the model itself.
 */
#include "Tasks/Widgets/Completed/CompletedTasksView.h"

#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/PeriodStepper.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/Completed/CompletedTasksPageModel.h"
#include "Tasks/List/CompletedTaskSection.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Widgets/Completed/CompletedCalendarGrid.h"
#include "Tasks/Widgets/List/TaskFilterBar.h"
#include "Tasks/Widgets/List/TodayViewModePicker.h"
#include "Tasks/Widgets/Upcoming/TaskSectionList.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>

using namespace DesignSystem;

namespace {

// resizeEvent() subtracts this margin twice, so the calendar's side margins must keep using it.
constexpr int completedMargin = 20;

} // namespace

CompletedTasksView::CompletedTasksView(CompletedTasksPageModel& model, const Platform::Clock& clock,
                                       QWidget* parent)
    : QWidget(parent), m_model(model), m_clock(clock)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(completedMargin, completedMargin, completedMargin, 14);
    top->setSpacing(10);
    QList<QVariant> modes;
    // The list is no period, so it gets no tab; m_display chooses between list and calendar. Modes
    // travel as ints inside QVariant and are cast back in the label function and in the
    // selectionChanged handler.
    for (const CompletedTaskDisplayMode mode : CompletedTaskDisplayModes::all())
        if (mode != CompletedTaskDisplayMode::list)
            modes << QVariant::fromValue(int(mode));
    m_tabs = new AppHeaderTabs(
        QStringLiteral("Período"), modes,
        [](const QVariant& mode) {
            return CompletedTaskDisplayModes::rawValue(CompletedTaskDisplayMode(mode.toInt()));
        },
        int(m_model.periodSelection()));
    top->addWidget(new ScreenHeader(QStringLiteral("Concluídas"), {.actions = m_tabs}));
    m_periodControls = new PeriodStepper([this](int step) { m_model.move(step); });
    auto* controls = new QHBoxLayout;
    controls->setSpacing(10);
    controls->addWidget(m_periodControls);
    controls->addStretch(1);
    controls->addSpacing(12);
    // On this screen the board choice stands for the calendar.
    m_display = new TodayViewModePicker({TaskViewMode::board, TaskViewMode::list});
    controls->addWidget(m_display);
    top->addLayout(controls);
    m_filterBar = new TaskFilterBar;
    top->addSpacing(2);
    top->addWidget(m_filterBar);
    column->addLayout(top);

    m_pages = new QStackedWidget;
    m_empty = new ContentUnavailableView(QStringLiteral("checkmark.circle"),
                                         QStringLiteral("Sem tarefas concluídas"),
                                         QStringLiteral("As tarefas concluídas aparecerão aqui."));
    // The order pages are added is what refresh() relies on: 0 is the empty notice, 1 the list, 2
    // the calendar.
    m_pages->addWidget(m_empty);
    m_list = new QWidget;
    m_listColumn = new QVBoxLayout(m_list);
    m_listColumn->setContentsMargins(completedMargin, 0, completedMargin, completedMargin);
    m_listColumn->setSpacing(18);
    // Stays last and takes the spare height, keeping sections at the top; refreshList() inserts
    // each section by index ahead of it.
    m_listColumn->addStretch(1);
    m_pages->addWidget(clearScrollArea(m_list, ScrollDirections::vertical));
    auto* calendar = new QWidget;
    auto* calendarColumn = new QVBoxLayout(calendar);
    calendarColumn->setContentsMargins(completedMargin, 0, completedMargin, completedMargin);
    // Makes the calendar page follow the grid's own fixed size, so a grid wider or taller than the
    // viewport can be scrolled both ways.
    calendarColumn->setSizeConstraint(QLayout::SetFixedSize);
    m_grid = new CompletedCalendarGrid(m_model, calendar);
    calendarColumn->addWidget(m_grid);
    m_pages->addWidget(clearScrollArea(calendar, ScrollDirections::both));
    column->addWidget(m_pages, 1);

    connect(m_tabs, &AppHeaderTabs::selectionChanged, this, [this](const QVariant& mode) {
        m_model.choosePeriod(CompletedTaskDisplayMode(mode.toInt()));
    });
    connect(m_display, &TodayViewModePicker::modePicked, this,
            [this](TaskViewMode mode) { m_model.showCalendar(mode == TaskViewMode::board); });
    connect(m_grid, &CompletedCalendarGrid::taskActivated, this,
            &CompletedTasksView::selectionRequested);
    // refresh() comes first because it may create or delete sections, and the selection then
    // reaches those that remain. The grid connected to this signal earlier, in its constructor, so
    // its cards are already laid out by now.
    connect(&m_model, &CompletedTasksPageModel::changed, this, [this] {
        refresh();
        showSelectedTask(m_model.selectedTask());
    });
    // A saved task or a search keystroke redraws the page only while it is on screen; shown
    // again, the page is brought up to date as a whole.
    connect(&m_model, &CompletedTasksPageModel::tasksChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    refresh();
}

void CompletedTasksView::showSelectedTask(IssueTask* task)
{
    // Remembered so that refreshList() can also mark the task in sections made or refilled later;
    // null clears the highlight.
    m_selected = task;
    for (TaskSectionList* section : m_sections)
        section->model().setSelectedTask(task);
    m_grid->setSelectedTask(task);
}

void CompletedTasksView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A view 1000 wide offers the grid 960. Below 40 the result is held at 0, and the grid then
    // falls back to its own minimum width.
    m_grid->setAvailableWidth(std::max(width() - 2 * completedMargin, 0));
}

void CompletedTasksView::refresh()
{
    m_tabs->setSelection(int(m_model.periodSelection()));
    const bool isCalendar = m_model.isCalendar();
    m_display->setSelection(isCalendar ? TaskViewMode::board : TaskViewMode::list);
    m_periodControls->setVisible(isCalendar);
    // On one line, never cut, from the first frame that shows it.
    if (m_periodControls->setTitle(m_model.periodTitle()))
        layout()->activate();
    m_periodControls->setCanMoveForward(m_model.canMoveForward());
    // The list is left as it was while the calendar shows, since the grid redraws on its own. Its
    // sections may be out of date until a refresh() in list mode, which fills them before turning
    // to their page.
    if (isCalendar) {
        m_pages->setCurrentIndex(2);
        return;
    }
    refreshList();
    m_pages->setCurrentIndex(m_model.tasks().isEmpty() ? 0 : 1);
}

// One section per completion day, newest first, then the tasks without a completion time.
void CompletedTasksView::refreshList()
{
    const QList<CompletedTaskSection> groups =
        CompletedTaskSection::groups(m_model.tasks(), m_model.now(), m_model.calendar());
    // Sections are reused by position, not by day. Going from five groups to three deletes the
    // last two and refills the others; going back to five creates indexes 3 and 4. Deleting a
    // section also takes it out of the layout.
    while (m_sections.size() > groups.size())
        delete m_sections.takeLast();
    const DesignSystem::ShowsLaidOutChildren showsAdded(*m_listColumn);
    for (qsizetype index = 0; index < groups.size(); ++index) {
        if (index >= m_sections.size()) {
            // Signals are connected only on creation, so a reused section doesn't forward the same
            // click twice.
            auto* section = new TaskSectionList(QString(), false, m_clock, m_list);
            connect(section, &TaskSectionList::selectionRequested, this,
                    &CompletedTasksView::selectionRequested);
            connect(section, &TaskSectionList::toggleRequested, this,
                    &CompletedTasksView::toggleRequested);
            m_listColumn->insertWidget(int(index), section);
            m_sections.append(section);
        }
        TaskSectionList* section = m_sections[index];
        // Everything that depends on the group is set on each pass, because a reused section may
        // have stood for another day before. The group without a day has no completion date to
        // show.
        section->setTitle(groups[index].title);
        section->model().setShowsCompletionDate(groups[index].day.has_value());
        section->model().setAppearance(m_model.appearance());
        section->model().setSelectedTask(m_selected);
        section->setTasks(groups[index].tasks);
    }
}

#include "moc_CompletedTasksView.cpp"

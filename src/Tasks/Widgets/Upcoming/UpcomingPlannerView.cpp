/*
 * Lays out the planner and keeps it in step with its page model. User actions go to the model,
 * whose signals lead back to refresh, where the controls, the list and the calendars are set from
 * the model's state; the widgets hold no second copy of the mode or period. The stack has two
 * pages, the list and a scrolled calendar holding both the day columns and the month grid. New
 * blocks reach the creation session through callbacks that read the model when asked, and the
 * overview popover lives only while it is open.
 */
#include "Tasks/Widgets/Upcoming/UpcomingPlannerView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/PeriodStepper.h"
#include "DesignSystem/Controls/PopoverKeys.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/ClearScrollArea.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"
#include "Tasks/Widgets/List/TaskFilterBar.h"
#include "Tasks/Widgets/TodayTimeline/TimelineCreationSession.h"
#include "Tasks/Widgets/Upcoming/TaskSectionList.h"
#include "Tasks/Widgets/Upcoming/UpcomingDayColumns.h"
#include "Tasks/Widgets/Upcoming/UpcomingMonthGrid.h"
#include "Tasks/Widgets/Upcoming/UpcomingOverviewPopover.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

using namespace DesignSystem;

namespace {

// Shared by the page layouts and resizeEvent, which takes it off twice to get the calendars'
// width; the two must agree or the calendars would not fit between their margins.
constexpr int plannerMargin = 20;

} // namespace

// The inputs function is kept and called when the creation session asks, so a popover gets the
// tasks and routines of that moment. The model and clock are held by others and must outlive the
// view.
UpcomingPlannerView::UpcomingPlannerView(UpcomingPlannerPageModel& model,
                                         const Platform::Clock& clock,
                                         std::function<TimelineCreationInputs()> creationInputs,
                                         QWidget* parent)
    : QWidget(parent), m_model(model), m_creationInputs(std::move(creationInputs))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(plannerMargin, plannerMargin, plannerMargin, 14);
    top->setSpacing(10);
    QList<QVariant> modes;
    // Modes go into the tabs as plain integers and are cast back in the selection handler, so both
    // ends must use the same conversion.
    for (const UpcomingCalendarMode mode : UpcomingCalendarModes::all())
        modes << QVariant::fromValue(int(mode));
    m_modeTabs = new AppHeaderTabs(
        QStringLiteral("Período do calendário"), modes,
        [](const QVariant& mode) {
            return UpcomingCalendarModes::rawValue(UpcomingCalendarMode(mode.toInt()));
        },
        int(m_model.mode()));
    top->addWidget(new ScreenHeader(QStringLiteral("Próximas"), {.actions = m_modeTabs}));

    auto* controls = new QHBoxLayout;
    controls->setSpacing(10);
    m_periodControls = new PeriodStepper([this](int step) { m_model.move(step); });
    controls->addWidget(m_periodControls);
    controls->addStretch(1);
    m_overviewButton = new VelmoHeaderButton(
        QStringLiteral("Visão geral do Velmo"), QStringLiteral("eyes"), false, true, std::nullopt,
        QStringLiteral("Abre a análise dos próximos 2, 7 ou 30 dias"),
        [this] { toggleOverview(); });
    controls->addWidget(m_overviewButton);
    top->addLayout(controls);
    // The engagement kinds are offered in the calendar modes only.
    m_filterBar = new TaskFilterBar;
    connect(
        m_filterBar, &TaskFilterBar::engagementKindsEdited, this,
        [this](const QSet<TimelineEngagementKind>& kinds) { m_model.setEngagementKinds(kinds); });
    top->addSpacing(2);
    top->addWidget(m_filterBar);
    m_loadingRow = new QWidget;
    auto* loadingLine = new QHBoxLayout(m_loadingRow);
    loadingLine->setContentsMargins(0, 0, 0, 0);
    loadingLine->setSpacing(6);
    loadingLine->addWidget(
        new SymbolLabel(QStringLiteral("calendar.badge.clock"), SystemColor::secondaryLabel(), 14));
    m_loading = new TintedLabel(QStringLiteral("Atualizando reuniões e eventos…"),
                                textFont(TextStyle::callout), SystemColor::secondaryLabel());
    loadingLine->addWidget(m_loading, 1);
    top->addWidget(m_loadingRow);
    m_statusRow = new QWidget;
    auto* statusLine = new QHBoxLayout(m_statusRow);
    statusLine->setContentsMargins(0, 0, 0, 0);
    statusLine->setSpacing(8);
    m_status = new TintedLabel(QStringLiteral("Agenda parcial: uma fonte conectada não respondeu."),
                               textFont(TextStyle::callout), SemanticColor::warning());
    m_status->setWordWrap(true);
    statusLine->addWidget(m_status, 1);
    statusLine->addWidget(new AppActionButton(
        QStringLiteral("Tentar novamente"),
        {.variant = AppActionButtonVariant::quiet,
         .controlSize = ControlSize::small,
         .accessibilityHint = QStringLiteral("Lê de novo as reuniões dos dias mostrados")},
        [this] { m_model.reloadMeetings(); }));
    top->addWidget(m_statusRow);
    column->addLayout(top);

    m_pages = new QStackedWidget;
    auto* list = new QWidget;
    auto* sections = new QVBoxLayout(list);
    sections->setContentsMargins(plannerMargin, 0, plannerMargin, plannerMargin);
    sections->setSpacing(18);
    // The order matters: refresh turns a position in m_sections back into an UpcomingListSection
    // and picks the empty text by the same position. A section added or moved here needs the same
    // change there.
    for (const auto& [section, title] :
         {std::pair(UpcomingListSection::undated, QStringLiteral("Sem data definida")),
          std::pair(UpcomingListSection::upcoming, QStringLiteral("Próximas"))}) {
        auto* shown = new TaskSectionList(title, true, clock, list);
        // The section is copied into the lambda, which outlives this loop and the temporary list
        // it walks.
        connect(shown, &TaskSectionList::headerClicked, this,
                [this, section = section] { m_model.toggleCollapsed(section); });
        connect(shown, &TaskSectionList::selectionRequested, this,
                &UpcomingPlannerView::selectionRequested);
        connect(shown, &TaskSectionList::toggleRequested, this,
                &UpcomingPlannerView::toggleRequested);
        sections->addWidget(shown);
        m_sections.append(shown);
    }
    sections->addStretch(1);
    list->setAccessibleName(QStringLiteral("Lista de próximas tarefas"));
    // Page 0 of the stack; the calendar added below is page 1. refresh selects them by these
    // numbers.
    m_pages->addWidget(clearScrollArea(list, ScrollDirections::vertical));

    auto* calendar = new QWidget;
    auto* calendarColumn = new QVBoxLayout(calendar);
    calendarColumn->setContentsMargins(plannerMargin, 0, plannerMargin, plannerMargin);
    // Holds the calendar at the size its content asks for instead of squeezing it into the
    // viewport, so a wide grid scrolls sideways.
    calendarColumn->setSizeConstraint(QLayout::SetFixedSize);
    m_dayColumns = new UpcomingDayColumns(m_model, calendar);
    m_monthGrid = new UpcomingMonthGrid(m_model, calendar);
    calendarColumn->addWidget(m_dayColumns);
    calendarColumn->addWidget(m_monthGrid);
    m_calendarScroll = clearScrollArea(calendar, ScrollDirections::both);
    m_pages->addWidget(m_calendarScroll);
    column->addWidget(m_pages, 1);

    // The session gets functions, not values: the draft, its inputs and its anchor are looked up
    // at each call, so a change of mode or a moved block is seen without telling the session. It
    // is made after the day columns and the grid because draftAnchor points at them.
    m_creation = new TimelineCreationSession(
        {[this] { return m_model.draft(); }, [this] { m_model.clearDraft(); },
         [this](const TimelineInterval& interval) { m_model.setDraftInterval(interval); },
         [this] {
             TimelineCreationInputs inputs = m_creationInputs();
             // A month cell opens the block without a chosen time.
             inputs.initialTimeIsExplicit = m_model.mode() != UpcomingCalendarMode::month;
             return inputs;
         },
         [this] { return draftAnchor(); }},
        clock, this);
    // Opened once the pointer's release is handled, which would otherwise close it again.
    connect(&m_model, &UpcomingPlannerPageModel::draftPresentationRequested, m_creation,
            &TimelineCreationSession::open, Qt::QueuedConnection);
    // The tab is set again from the model, not from the click: if the model stays in its mode, the
    // tabs go back to it instead of showing one that is not in force.
    connect(m_modeTabs, &AppHeaderTabs::selectionChanged, this, [this](const QVariant& mode) {
        m_model.setMode(UpcomingCalendarMode(mode.toInt()));
        m_modeTabs->setSelection(int(m_model.mode()));
    });
    connect(m_dayColumns, &UpcomingDayColumns::itemActivated, this, &UpcomingPlannerView::activate);
    connect(m_monthGrid, &UpcomingMonthGrid::itemActivated, this, &UpcomingPlannerView::activate);
    connect(&m_model, &UpcomingPlannerPageModel::changed, this, &UpcomingPlannerView::refresh);
    connect(&m_model, &UpcomingPlannerPageModel::meetingsReadChanged, this,
            &UpcomingPlannerView::showMeetingsRead);
    // An open popover gets the new state first; the refresh then updates the overview button,
    // which is unavailable while a reading is made. With the popover closed, only the refresh is
    // left to do.
    connect(&m_model, &UpcomingPlannerPageModel::overviewChanged, this, [this] {
        if (m_overview)
            m_overview->present(m_model.overviewReport(), m_model.isGeneratingOverview());
        refresh();
    });
    // Comes last because it touches nearly every widget built above.
    refresh();
}

// An open overview goes first, its connections cut: its going must not refresh what is no
// longer there.
UpcomingPlannerView::~UpcomingPlannerView()
{
    // Left to the QWidget destructor, the popover would be deleted as a child after this class's
    // members are gone, and its destroyed signal would still call refresh, which reads them.
    DesignSystem::deleteBeforeOwner(m_overview, this);
}

UpcomingOverviewPopover* UpcomingPlannerView::overviewPopover() const
{
    return m_overview;
}

QLabel* UpcomingPlannerView::rangeLabel() const
{
    return m_periodControls->titleLabel();
}

TaskSectionList* UpcomingPlannerView::listSection(int index) const
{
    // 0 is the undated section and 1 the upcoming one; any other index gives null.
    return m_sections.value(index);
}

// The list sections take the task itself, the calendars its stable ID. Null clears the selection,
// and no event ID is passed in either case, so choosing a task drops a meeting's selection.
void UpcomingPlannerView::setSelectedTask(IssueTask* task)
{
    for (TaskSectionList* section : m_sections)
        section->model().setSelectedTask(task);
    const std::optional<QString> id = task ? std::optional(task->stableID()) : std::nullopt;
    m_dayColumns->setSelection(id, std::nullopt);
    m_monthGrid->setSelection(id, std::nullopt);
}

// Reads the whole state again on each call, so it can run after any change and in any number. A
// lock reason disables the mode tabs, the period controls and the overview button together.
void UpcomingPlannerView::refresh()
{
    const UpcomingCalendarMode mode = m_model.mode();
    const std::optional<QString> lock = m_model.lockReason();
    m_modeTabs->setSelection(int(mode));
    appDisabled(m_modeTabs, lock.has_value(), lock.value_or(QString()));
    const bool isList = mode == UpcomingCalendarMode::all;
    m_periodControls->setVisible(!isList);
    appDisabled(m_periodControls, lock.has_value(), lock.value_or(QString()));
    // On one line, never cut, from the first frame that shows it.
    if (m_periodControls->setTitle(m_model.rangeTitle()))
        layout()->activate();
    m_periodControls->setCanMoveBackward(m_model.canMoveBackward());
    // The reason shown follows an order: a lock is named first, even if an overview is also being
    // made, and the waiting text stands for the other case.
    m_overviewButton->setAvailability(
        !m_model.isGeneratingOverview() && !lock,
        lock ? lock : std::optional(QStringLiteral("Aguarde a geração do overview atual")));
    // The pointer clears itself when the popover is deleted, so this also resets the button on the
    // refresh that follows its closing.
    m_overviewButton->setPresented(m_overview != nullptr);
    showMeetingsRead();
    m_filterBar->setEngagementKinds(isList ? std::nullopt
                                           : std::optional(m_model.engagementKinds()));
    m_pages->setCurrentIndex(isList ? 0 : 1);
    if (isList) {
        // One text per section, in the order the constructor created them; a section without its
        // text would index past the end.
        const QStringList empty{QStringLiteral("Nenhuma tarefa sem data definida."),
                                QStringLiteral("Nenhuma tarefa planejada para os próximos dias.")};
        for (int index = 0; index < m_sections.size(); ++index) {
            const auto section = UpcomingListSection(index);
            m_sections[index]->setTasks(m_model.listTasks(section), empty[index]);
            m_sections[index]->setCollapsed(m_model.isCollapsed(section));
        }
    }
    // At most one calendar is shown: the grid in month mode, the day columns in the other calendar
    // modes, neither in the list.
    m_dayColumns->setShown(!isList && mode != UpcomingCalendarMode::month);
    m_monthGrid->setShown(mode == UpcomingCalendarMode::month);
}

// Kept apart from refresh so that progress in reading meetings touches two rows and leaves the
// rest alone. Loading shows the first row, an incomplete read that has ended shows the second, a
// complete one shows neither, and the list mode hides both.
void UpcomingPlannerView::showMeetingsRead()
{
    const bool isList = m_model.mode() == UpcomingCalendarMode::all;
    // A first read under way comes before what an earlier read left incomplete.
    m_loadingRow->setVisible(!isList && m_model.isLoadingMeetings());
    m_statusRow->setVisible(!isList && !m_model.isLoadingMeetings() &&
                            !m_model.meetingsAreComplete());
}

void UpcomingPlannerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A view 1000 wide leaves 960; one narrower than both margins gives 0 rather than a negative
    // width. Both calendars are told, shown or not, so the hidden one has the current width when
    // its mode is chosen.
    const int available = std::max(width() - 2 * plannerMargin, 0);
    m_dayColumns->setAvailableWidth(available);
    m_monthGrid->setAvailableWidth(available);
}

// A task is looked for first, then a meeting's event. An item that leads to neither is ignored.
void UpcomingPlannerView::activate(const UpcomingCalendarItem& item)
{
    if (IssueTask* task = m_model.task(item))
        emit selectionRequested(task);
    else if (const std::optional<CalendarEventSummary> event = m_model.meetingEvent(item))
        emit eventRequested(*event);
}

// The rectangle belongs to the widget returned with it, so the two must be chosen together. The
// day columns' frame has fractions, and toAlignedRect rounds it outwards to whole pixels that
// still cover the block.
std::pair<QWidget*, QRect> UpcomingPlannerView::draftAnchor() const
{
    if (m_model.mode() == UpcomingCalendarMode::month)
        return {m_monthGrid, m_monthGrid->draftCell()};
    return {m_dayColumns, m_dayColumns->draftFrame().toAlignedRect()};
}

void UpcomingPlannerView::toggleOverview()
{
    if (m_overview) {
        // Closing also deletes the popover, through WA_DeleteOnClose, so the next press builds a
        // new one.
        m_overview->close();
        return;
    }
    auto* popover = new UpcomingOverviewPopover(m_model.overviewHorizon(), this);
    // Stored before the overview is requested: should the model report a change during that call,
    // the handler already finds the popover to fill.
    m_overview = popover;
    popover->setWindowFlag(Qt::Popup);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    connect(popover, &UpcomingOverviewPopover::daysSelected, this,
            [this](int days) { m_model.setOverviewHorizon(days); });
    // Qt clears QPointers before it emits destroyed, so this refresh already sees no open
    // overview.
    connect(popover, &QObject::destroyed, this, [this] { refresh(); });
    m_model.requestOverview(m_model.overviewHorizon());
    // Presents the state as the request left it, whether or not the model signalled a change.
    popover->present(m_model.overviewReport(), m_model.isGeneratingOverview());
    // The size must be settled before the position, which uses the popover's width.
    popover->adjustSize();
    // Lines up the right edges, six pixels under the button: for a button 180 wide and a popover
    // 412 wide, x is -232 from the button's left.
    const QPoint below = m_overviewButton->mapToGlobal(
        QPoint(m_overviewButton->width() - popover->width(), m_overviewButton->height() + 6));
    popover->move(below);
    popover->show();
    DesignSystem::PopoverKeys::install(*popover);
    popover->setFocus(Qt::PopupFocusReason);
    refresh();
}

#include "moc_UpcomingPlannerView.cpp"

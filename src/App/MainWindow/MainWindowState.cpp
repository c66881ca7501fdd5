/*
 * Holds what one main window shows (the selected filter and detail, the search, the sidebar, the
 * open sheets and popovers) and announces changes to its listeners. Most setters go through
 * assign, which emits changed for a new value; the search and the window's width have signals of
 * their own. Actions that a meeting save or a reset can forbid ask the write gate before they
 * navigate or present something. Methods that change several fields together silence the signals,
 * write, and then emit once.
 */
#include "App/MainWindow/MainWindowState.h"

#include "Admin/AdminPages.h"
#include "App/MainWindow/WindowWriteGate.h"
#include "Commands/TimerCommands.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/WindowQueryOrders.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Tasks/List/TaskListContents.h"
#include "Timeline/Creation/MeetingSaveLock.h"

#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <utility>

MainWindowState::MainWindowState(Store::ModelContext& modelContext,
                                 TimelineMeetingSubmission* meetingSubmission, QObject* parent)
    : ScreenHost(parent), m_modelContext(modelContext), m_meetingSubmission(meetingSubmission),
      m_queries(std::make_unique<WorkspaceQueries>(modelContext)),
      m_writeGate(std::make_unique<WindowWriteGate>(modelContext, *this)),
      m_screenContext(std::make_unique<ScreenContext>(modelContext, *m_queries, *m_writeGate))
{
    connect(m_queries.get(), &WorkspaceQueries::changed, this, &MainWindowState::changed);
    connect(m_queries.get(), &WorkspaceQueries::tasksChanged, this, &MainWindowState::tasksChanged);
    connect(m_queries.get(), &WorkspaceQueries::projectsChanged, this,
            &MainWindowState::followSelectedProjectPath);
    connect(&modelContext, &Store::ModelContext::didSave, this,
            &MainWindowState::dropSelectionsThatLeftTheStore);
    if (m_meetingSubmission)
        connect(m_meetingSubmission, &TimelineMeetingSubmission::phaseChanged, this,
                &MainWindowState::changed);
}

MainWindowState::~MainWindowState() = default;

TimelineMeetingSubmissionPhase MainWindowState::meetingPhase() const
{
    // Without a coordinator no meeting can be saving, so the phase reads as editing and
    // meetingLockReason is empty.
    return m_meetingSubmission ? m_meetingSubmission->phase()
                               : TimelineMeetingSubmissionPhase::editing;
}

QList<Project*> MainWindowState::pinnedProjects() const
{
    return TaskListContents::pinnedProjects(m_queries->projects());
}

// The pinned projects, plus the selected one so that the sidebar can show where the window is.
// With A and B pinned and C selected the rows are A, B and C, put in order; once Today is
// selected, C drops out.
QList<Project*> MainWindowState::sidebarProjects() const
{
    QList<Project*> rows = pinnedProjects();
    if (!m_selectedFilter || m_selectedFilter->kind() != TaskFilter::Kind::project)
        return rows;
    const QString selectedID = m_selectedFilter->projectID();
    const auto isSelected = [&](const Project* project) {
        return project->stableID() == selectedID;
    };
    if (std::any_of(rows.cbegin(), rows.cend(), isSelected))
        return ProjectStructurePolicy::orderedProjects(rows);
    const QList<Project*>& all = m_queries->projects();
    if (const auto found = std::find_if(all.cbegin(), all.cend(), isSelected); found != all.cend())
        rows.append(*found);
    return ProjectStructurePolicy::orderedProjects(rows);
}

bool MainWindowState::hasUnscheduledTodayTasks() const
{
    const QList<IssueTask*> today = TaskLogic::filteredTasks(
        m_queries->tasks(), TaskFilter(TaskFilter::Kind::today), QString(), TaskCalendar::current(),
        m_modelContext.clock().now().toLocalTime());
    // One open task of today without a scheduled time is enough; the lifecycle hands this answer
    // to the periodic organiser.
    return std::any_of(today.cbegin(), today.cend(), [](const IssueTask* task) {
        return !task->scheduledAt() && task->isOpen();
    });
}

int MainWindowState::unreadNotificationCount() const
{
    const QList<AppNotification*>& notices = m_queries->appNotifications();
    return int(std::count_if(notices.cbegin(), notices.cend(),
                             [](const AppNotification* notice) { return !notice->read(); }));
}

// The common path of the setters: an equal value is neither stored nor announced, so a listener
// that sets the same value again causes no loop. The result tells whether the value changed.
template <class T> bool MainWindowState::assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    emit changed();
    return true;
}

void MainWindowState::setSelectedFilter(const std::optional<TaskFilter>& filter)
{
    assign(m_selectedFilter, filter);
}

void MainWindowState::selectDetail(const DetailSelection::Item& item)
{
    // select, like clear and clearAll below, reports whether the selection changed, so repeating a
    // selection stays silent.
    if (m_detail.select(item))
        emit changed();
}

void MainWindowState::clearDetail(const DetailKind& kind)
{
    if (m_detail.clear(kind))
        emit changed();
}

qreal MainWindowState::detailIdealWidth() const
{
    return 420;
}

void MainWindowState::clearDetailSelection()
{
    if (m_detail.clearAll())
        emit changed();
}

void MainWindowState::setTaskSearchText(const QString& text)
{
    if (text == m_taskSearchText)
        return;
    // Typing has its own signal, so listeners to changed are not woken by each key.
    m_taskSearchText = text;
    emit searchChanged();
}
void MainWindowState::setActiveChips(const QList<TaskFilterChip>& chips)
{
    if (chips == m_activeChips)
        return;
    m_activeChips = chips;
    emit searchChanged();
}
void MainWindowState::setSelectedQuickFilterName(const std::optional<QString>& name)
{
    assign(m_selectedQuickFilterName, name);
}

void MainWindowState::batch(const std::function<void()>& changes)
{
    {
        // The blocker silences all signals of this object, searchChanged included, and its scope
        // ends before the emit, which would be swallowed otherwise. changed follows once, even if
        // nothing differed. Inside another batch it stays blocked, as the blocker restores the
        // earlier state.
        const QSignalBlocker blocker(this);
        changes();
    }
    emit changed();
}

void MainWindowState::later(std::function<void()> work)
{
    // With this as context, Qt drops the work if the state is destroyed before the event loop's
    // next turn.
    QTimer::singleShot(0, this, std::move(work));
}

void MainWindowState::toggleSidebar()
{
    assign(m_isSidebarShown, !m_isSidebarShown);
}

qreal MainWindowState::effectiveSidebarWidth() const
{
    return std::clamp(m_sidebarWidth + m_sidebarResizeDelta, minimumSidebarWidth,
                      maximumSidebarWidth);
}

void MainWindowState::dragSidebar(qreal translation)
{
    // The translation is the whole distance since the drag began, as it replaces the delta;
    // m_sidebarWidth stays put until the drag ends.
    assign(m_sidebarResizeDelta, translation);
}

void MainWindowState::endSidebarDrag(qreal translation)
{
    // The clamped sum is kept, so dragging past a limit leaves nothing to undo in the next drag.
    // The delta must be zeroed before the signal, or effectiveSidebarWidth would count the
    // translation twice.
    m_sidebarWidth =
        std::clamp(m_sidebarWidth + translation, minimumSidebarWidth, maximumSidebarWidth);
    m_sidebarResizeDelta = 0;
    emit changed();
}

void MainWindowState::setWindowWidth(qreal width)
{
    if (std::exchange(m_windowWidth, width) != width)
        emit windowWidthChanged();
}

void MainWindowState::setCommandPalettePresented(bool presented)
{
    assign(m_isCommandPalettePresented, presented);
}

void MainWindowState::setPendingQuickCreateAfterPalette(
    const std::optional<QuickCreateInitialMode>& mode)
{
    assign(m_pendingQuickCreateAfterPalette, mode);
}

void MainWindowState::setNewTaskPresented(bool presented)
{
    assign(m_isNewTaskPresented, presented);
}

void MainWindowState::presentQuickCreate(QuickCreateInitialMode mode)
{
    m_quickCreateInitialMode = mode;
    // A new ID marks each request as a presentation of its own, even when the mode is the same and
    // the sheet is already up.
    m_quickCreatePresentationID = QUuid::createUuid();
    m_isNewTaskPresented = true;
    emit changed();
}

void MainWindowState::setTagsPresented(bool presented)
{
    assign(m_isTagsPresented, presented);
}
void MainWindowState::setNotificationsPresented(bool presented)
{
    assign(m_isNotificationsPresented, presented);
}
void MainWindowState::setAccountMenuPresented(bool presented)
{
    assign(m_isAccountMenuPresented, presented);
}

void MainWindowState::setSignInPresented(bool presented)
{
    assign(m_isSignInPresented, presented);
}

void MainWindowState::setSaveErrorMessage(const std::optional<QString>& message)
{
    assign(m_saveErrorMessage, message);
}

void MainWindowState::setInfoMessage(const std::optional<QString>& message)
{
    assign(m_infoMessage, message);
}

void MainWindowState::setLocalAccountResetInProgress(bool inProgress)
{
    assign(m_localAccountResetInProgress, inProgress);
}

std::optional<QString> MainWindowState::meetingLockReason() const
{
    const TimelineMeetingSubmissionPhase phase = meetingPhase();
    return MeetingSaveLock::isLocked(phase) ? std::optional(MeetingSaveLock::reason(phase))
                                            : std::nullopt;
}

WriteGate& MainWindowState::writeGate() const
{
    return *m_writeGate;
}

void MainWindowState::toggleTracking()
{
    // Without a record the button is disabled, saying why.
    const QList<AppSettings*>& settings = m_queries->appSettings();
    if (settings.isEmpty())
        return;
    AppSettings& record = *settings.first();
    m_writeGate->run(WriteGate::saveFailedText, [&record](Store::ModelContext& store) {
        const QDateTime now = store.clock().now();
        if (record.trackingEnabled())
            IssueCommands::pauseTracking(record, now);
        else
            IssueCommands::resumeTracking(record, now);
    });
}

void MainWindowState::navigateFromSidebar(const TaskFilter& filter)
{
    // Choosing the destination already shown changes nothing, so its open detail stays;
    // navigateFromPalette has no such test and clears the detail.
    if (!m_writeGate->permit(WriteGate::Guard::globalAction) || m_selectedFilter == filter)
        return;
    showClaimedFilter(filter);
}

void MainWindowState::showClaimedFilter(const TaskFilter& filter)
{
    // Swallows the signal of clearDetailSelection, so that filter and detail change in one
    // announcement. unblock must come before the emit, which would be lost otherwise.
    QSignalBlocker batch(this);
    m_selectedFilter = filter;
    clearDetailSelection();
    batch.unblock();
    emit changed();
}

void MainWindowState::openBible()
{
    if (m_writeGate->permit(WriteGate::Guard::globalAction))
        showClaimedFilter(TaskFilter(TaskFilter::Kind::bible));
}

void MainWindowState::openNewItem()
{
    if (m_writeGate->permit(WriteGate::Guard::globalAction))
        presentQuickCreate(QuickCreateInitialMode::task);
}

void MainWindowState::toggleTagsPopover()
{
    if (m_writeGate->permit(WriteGate::Guard::globalAction))
        setTagsPresented(!m_isTagsPresented);
}

void MainWindowState::toggleAccountMenu()
{
    if (m_writeGate->permit(WriteGate::Guard::globalAction))
        setAccountMenuPresented(!m_isAccountMenuPresented);
}

void MainWindowState::chooseAccountMenuItem(AccountMenuItem::Kind kind)
{
    switch (kind) {
    case AccountMenuItem::Kind::settings:
        // Settings and the owner directory close the menu first and let navigateFromSidebar ask
        // the gate, so a refusal still closes the menu. The sign-in and sign-out cases ask first
        // and leave it open when refused.
        setAccountMenuPresented(false);
        navigateFromSidebar(TaskFilter(TaskFilter::Kind::settings));
        break;
    case AccountMenuItem::Kind::ownerDirectory:
        setAccountMenuPresented(false);
        navigateFromSidebar(TaskFilter(AdminPages::ownerDirectory));
        break;
    case AccountMenuItem::Kind::signIn:
        if (!m_writeGate->permit(WriteGate::Guard::globalAction))
            return;
        setAccountMenuPresented(false);
        // On the next turn, once the menu has gone.
        QMetaObject::invokeMethod(
            this, [this] { setSignInPresented(true); }, Qt::QueuedConnection);
        break;
    case AccountMenuItem::Kind::signOut:
        if (!m_writeGate->permit(WriteGate::Guard::globalAction))
            return;
        setAccountMenuPresented(false);
        emit signOutRequested();
        break;
    }
}

void MainWindowState::openRequestedQuickCapture()
{
    setCommandPalettePresented(false);
    // A capture still waiting for the palette to go is dropped, or commandPaletteDismissed would
    // present a second one. This happens even if the gate then refuses.
    setPendingQuickCreateAfterPalette(std::nullopt);
    if (m_writeGate->permit(WriteGate::Guard::globalAction))
        presentQuickCreate(QuickCreateInitialMode::askVelmo);
}

bool MainWindowState::navigateFromPalette(const TaskFilter& filter)
{
    if (!m_writeGate->permit(WriteGate::Guard::globalAction))
        return false;
    showClaimedFilter(filter);
    return true;
}

bool MainWindowState::openNLCaptureFromPalette()
{
    if (!m_writeGate->permit(WriteGate::Guard::globalAction))
        return false;
    // Set before the palette closes, because commandPaletteDismissed reads it: the mode is stored,
    // the palette goes, and the sheet opens on a later turn.
    setPendingQuickCreateAfterPalette(QuickCreateInitialMode::askVelmo);
    setCommandPalettePresented(false);
    return true;
}

void MainWindowState::commandPaletteDismissed()
{
    setCommandPalettePresented(false);
    const std::optional<QuickCreateInitialMode> mode = m_pendingQuickCreateAfterPalette;
    if (!mode)
        return;
    // Cleared before the work is queued, so a second dismissal presents nothing more. The closure
    // carries the mode by value.
    setPendingQuickCreateAfterPalette(std::nullopt);
    later([this, mode = *mode] {
        // Asked again, since a meeting save or a reset may have begun after
        // openNLCaptureFromPalette got its permission.
        if (m_writeGate->permit(WriteGate::Guard::globalAction))
            presentQuickCreate(mode);
    });
}

void MainWindowState::resetForAccountReset()
{
    // The members are written directly and the signals held back, so no listener to them sees a
    // half-reset window. The gate is not asked, as it refuses while a reset runs.
    QSignalBlocker batch(this);
    m_isCommandPalettePresented = false;
    m_pendingQuickCreateAfterPalette.reset();
    m_isNewTaskPresented = false;
    m_isTagsPresented = false;
    clearDetailSelection();
    m_selectedFilter = TaskFilter(TaskFilter::Kind::today);
    m_taskSearchText.clear();
    m_activeChips.clear();
    m_selectedQuickFilterName.reset();
    batch.unblock();
    emit changed();
    // The search text and chips were cleared above without their setters, so their own signal
    // follows.
    emit searchChanged();
}

// A renamed or moved project keeps its destination, under its new path.
void MainWindowState::followSelectedProjectPath()
{
    const Project* project = selectedProject();
    // Goes on only when the selected project is the one the filter names. The stable ID stays the
    // same and the path is built anew.
    if (!project || project->isDeleted() || !m_selectedFilter ||
        m_selectedFilter->kind() != TaskFilter::Kind::project ||
        m_selectedFilter->projectID() != project->stableID())
        return;
    setSelectedFilter(
        TaskFilter::project(project->stableID(), ProjectStructurePolicy::displayPath(*project)));
}

// A record whose deletion was saved is no longer shown.
void MainWindowState::dropSelectionsThatLeftTheStore()
{
    // Checked on each save, but silent unless a deleted record was selected.
    if (m_detail.dropDeletedRecords())
        emit changed();
}

#include "moc_MainWindowState.cpp"

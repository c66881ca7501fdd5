#include "App/MainWindow/MainWindowState.h"

#include "App/MainWindow/MainWindowTaskLists.h"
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
#include "Timeline/Creation/MeetingSaveLock.h"

#include <algorithm>

MainWindowState::MainWindowState(Store::ModelContext& modelContext,
                                 TimelineMeetingSubmission* meetingSubmission, QObject* parent)
    : QObject(parent), m_modelContext(modelContext), m_meetingSubmission(meetingSubmission),
      m_tasks(modelContext, WindowQueryOrders::tasks()),
      m_projects(modelContext, WindowQueryOrders::projects()),
      m_tagDefinitions(modelContext, WindowQueryOrders::tagDefinitions()),
      m_projectRepositories(modelContext, WindowQueryOrders::repositories()),
      m_appSettings(modelContext, WindowQueryOrders::appSettings()),
      m_appNotifications(modelContext, WindowQueryOrders::appNotifications()),
      m_savedTaskFilters(modelContext, WindowQueryOrders::savedTaskFilters())
{
    for (Store::LiveQueryBase* query : std::initializer_list<Store::LiveQueryBase*>{
             &m_tasks, &m_projects, &m_tagDefinitions, &m_projectRepositories, &m_appSettings,
             &m_appNotifications, &m_savedTaskFilters})
        connect(query, &Store::LiveQueryBase::changed, this, &MainWindowState::changed);
    connect(&m_tasks, &Store::LiveQueryBase::changed, this, &MainWindowState::tasksChanged);
    connect(&m_projects, &Store::LiveQueryBase::changed, this,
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
    return m_meetingSubmission ? m_meetingSubmission->phase()
                               : TimelineMeetingSubmissionPhase::editing;
}

const QList<IssueTask*>& MainWindowState::tasks() const
{
    return m_tasks.results();
}
const QList<Project*>& MainWindowState::projects() const
{
    return m_projects.results();
}
const QList<TagDefinition*>& MainWindowState::tagDefinitions() const
{
    return m_tagDefinitions.results();
}
const QList<ProjectRepository*>& MainWindowState::projectRepositories() const
{
    return m_projectRepositories.results();
}
const QList<AppSettings*>& MainWindowState::appSettings() const
{
    return m_appSettings.results();
}
const QList<AppNotification*>& MainWindowState::appNotifications() const
{
    return m_appNotifications.results();
}
const QList<SavedTaskFilter*>& MainWindowState::savedTaskFilters() const
{
    return m_savedTaskFilters.results();
}

QList<IssueTask*> MainWindowState::visibleTasks() const
{
    return MainWindowTaskLists::visibleTasks(tasks(), m_selectedFilter, m_taskSearchText,
                                             m_activeChips, TaskCalendar::current(),
                                             QDateTime::currentDateTime());
}

QList<IssueTask*> MainWindowState::todayPageTasks() const
{
    return MainWindowTaskLists::todayPageTasks(tasks(), m_taskSearchText, m_activeChips,
                                               TaskCalendar::current(),
                                               QDateTime::currentDateTime());
}

QStringList MainWindowState::availableTags() const
{
    return MainWindowTaskLists::availableTags(tagDefinitions(), tasks());
}

QHash<QString, QString> MainWindowState::tagColorNames() const
{
    return MainWindowTaskLists::tagColorNames(tagDefinitions());
}

QString MainWindowState::externalRepositoryCatalogKey() const
{
    return MainWindowTaskLists::externalRepositoryCatalogKey(projectRepositories());
}

QList<Project*> MainWindowState::pinnedProjects() const
{
    return MainWindowTaskLists::pinnedProjects(projects());
}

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
    const QList<Project*>& all = projects();
    if (const auto found = std::find_if(all.cbegin(), all.cend(), isSelected); found != all.cend())
        rows.append(*found);
    return ProjectStructurePolicy::orderedProjects(rows);
}

bool MainWindowState::hasUnscheduledTodayTasks() const
{
    const QList<IssueTask*> today =
        TaskLogic::filteredTasks(tasks(), TaskFilter(TaskFilter::Kind::today), QString(),
                                 TaskCalendar::current(), QDateTime::currentDateTime());
    return std::any_of(today.cbegin(), today.cend(), [](const IssueTask* task) {
        return !task->scheduledAt() && task->statusRawValue() != QLatin1String("Concluidos");
    });
}

int MainWindowState::unreadNotificationCount() const
{
    const QList<AppNotification*>& notices = appNotifications();
    return int(std::count_if(notices.cbegin(), notices.cend(),
                             [](const AppNotification* notice) { return !notice->read(); }));
}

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

// Each selection clears the kinds it cannot be shown with; clearing one clears nothing else.
void MainWindowState::clearSelections(bool task, bool project, bool tag, bool segment,
                                      bool appIdentity, bool rule, bool creationFlags)
{
    if (task)
        m_selectedTask = nullptr;
    if (project)
        m_selectedProject = nullptr;
    if (tag)
        m_selectedTag = nullptr;
    if (segment)
        m_selectedActivitySegment = nullptr;
    if (appIdentity)
        m_selectedActivityAppIdentity.reset();
    if (rule)
        m_selectedRule = nullptr;
    if (creationFlags) {
        m_isCreatingProject = false;
        m_isCreatingTag = false;
    }
}

void MainWindowState::setSelectedTask(IssueTask* task)
{
    if (task == m_selectedTask)
        return;
    m_selectedTask = task;
    if (task)
        clearSelections(false, false, true, false, true, true, true);
    emit changed();
}

void MainWindowState::setSelectedProject(Project* project)
{
    if (project == m_selectedProject)
        return;
    m_selectedProject = project;
    if (project)
        clearSelections(false, false, true, false, true, true, true);
    emit changed();
}

void MainWindowState::setSelectedTag(TagDefinition* tag)
{
    if (tag == m_selectedTag)
        return;
    m_selectedTag = tag;
    if (tag)
        clearSelections(true, true, false, true, true, true, true);
    emit changed();
}

void MainWindowState::setCreatingProject(bool creating)
{
    assign(m_isCreatingProject, creating);
}
void MainWindowState::setCreatingTag(bool creating)
{
    assign(m_isCreatingTag, creating);
}

void MainWindowState::setSelectedActivitySegment(ActivitySegment* segment)
{
    if (segment == m_selectedActivitySegment)
        return;
    m_selectedActivitySegment = segment;
    if (segment)
        clearSelections(false, false, false, false, true, true, false);
    emit changed();
}

void MainWindowState::setSelectedActivityAppIdentity(const std::optional<QString>& identity)
{
    if (identity == m_selectedActivityAppIdentity)
        return;
    m_selectedActivityAppIdentity = identity;
    if (identity)
        clearSelections(true, true, true, true, false, true, true);
    emit changed();
}

void MainWindowState::setSelectedRule(AttributionRule* rule)
{
    if (rule == m_selectedRule)
        return;
    m_selectedRule = rule;
    if (rule)
        clearSelections(true, true, false, true, true, false, false);
    emit changed();
}

// The selections in the order the column is asked whether it is present.
bool MainWindowState::hasDetailSelection() const
{
    return m_selectedTask || m_selectedProject || m_selectedTag || m_isCreatingProject ||
           m_isCreatingTag || m_selectedActivitySegment || m_selectedActivityAppIdentity ||
           m_selectedRule;
}

DetailContent MainWindowState::detailContent() const
{
    if (m_selectedTask)
        return DetailContent::task;
    if (m_selectedProject)
        return DetailContent::project;
    if (m_selectedTag)
        return DetailContent::tag;
    if (m_isCreatingProject)
        return DetailContent::projectCreation;
    if (m_isCreatingTag)
        return DetailContent::tagCreation;
    // The application's activity outranks one of its segments.
    if (m_selectedActivityAppIdentity)
        return DetailContent::activityApp;
    if (m_selectedActivitySegment)
        return DetailContent::activitySegment;
    if (m_selectedRule)
        return DetailContent::rule;
    return DetailContent::none;
}

qreal MainWindowState::detailIdealWidth() const
{
    return 420;
}

void MainWindowState::clearDetailSelection()
{
    if (!hasDetailSelection())
        return;
    clearSelections(true, true, true, true, true, true, true);
    emit changed();
}

void MainWindowState::setTaskSearchText(const QString& text)
{
    assign(m_taskSearchText, text);
}
void MainWindowState::setActiveChips(const QList<TaskFilterChip>& chips)
{
    assign(m_activeChips, chips);
}
void MainWindowState::setSelectedQuickFilterName(const std::optional<QString>& name)
{
    assign(m_selectedQuickFilterName, name);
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
    assign(m_sidebarResizeDelta, translation);
}

void MainWindowState::endSidebarDrag(qreal translation)
{
    m_sidebarWidth =
        std::clamp(m_sidebarWidth + translation, minimumSidebarWidth, maximumSidebarWidth);
    m_sidebarResizeDelta = 0;
    emit changed();
}

void MainWindowState::setWindowWidth(qreal width)
{
    assign(m_windowWidth, width);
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

bool MainWindowState::persist()
{
    if (LocalAccountLifecycle::isResetting()) {
        setInfoMessage(LocalAccountLifecycle::resetInProgressMessage);
        m_modelContext.rollback();
        return false;
    }
    if (auto saved = m_modelContext.save(); !saved) {
        setSaveErrorMessage(QStringLiteral("Não foi possível salvar: ") +
                            saved.error().description());
        return false;
    }
    return true;
}

void MainWindowState::toggleTracking()
{
    if (!permitStoreChange())
        return;
    const QList<AppSettings*>& settings = appSettings();
    if (settings.isEmpty())
        return;
    AppSettings& record = *settings.first();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (record.trackingEnabled())
        IssueCommands::pauseTracking(record, now);
    else
        IssueCommands::resumeTracking(record, now);
    persist();
}

bool MainWindowState::permitStoreChange()
{
    if (!LocalAccountLifecycle::isResetting())
        return true;
    setInfoMessage(LocalAccountLifecycle::resetInProgressMessage);
    return false;
}

bool MainWindowState::permitGlobalActionDuringMeetingSave()
{
    if (LocalAccountLifecycle::isResetting()) {
        setInfoMessage(LocalAccountLifecycle::resetInProgressMessage);
        return false;
    }
    const TimelineMeetingSubmissionPhase phase = meetingPhase();
    if (!MeetingSaveLock::isLocked(phase))
        return true;
    setInfoMessage(MeetingSaveLock::reason(phase));
    return false;
}

void MainWindowState::navigateFromSidebar(const TaskFilter& filter)
{
    if (!permitGlobalActionDuringMeetingSave() || m_selectedFilter == filter)
        return;
    showClaimedFilter(filter);
}

void MainWindowState::showClaimedFilter(const TaskFilter& filter)
{
    QSignalBlocker batch(this);
    m_selectedFilter = filter;
    clearDetailSelection();
    batch.unblock();
    emit changed();
}

void MainWindowState::openBible()
{
    if (permitGlobalActionDuringMeetingSave())
        showClaimedFilter(TaskFilter(TaskFilter::Kind::bible));
}

void MainWindowState::openNewItem()
{
    if (permitGlobalActionDuringMeetingSave())
        presentQuickCreate(QuickCreateInitialMode::task);
}

void MainWindowState::toggleTagsPopover()
{
    if (permitGlobalActionDuringMeetingSave())
        setTagsPresented(!m_isTagsPresented);
}

void MainWindowState::toggleAccountMenu()
{
    if (permitGlobalActionDuringMeetingSave())
        setAccountMenuPresented(!m_isAccountMenuPresented);
}

void MainWindowState::resetForAccountReset()
{
    QSignalBlocker batch(this);
    m_isCreatingProject = false;
    m_isCreatingTag = false;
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
}

// A renamed or moved project keeps its destination, under its new path.
void MainWindowState::followSelectedProjectPath()
{
    if (!m_selectedProject || m_selectedProject->isDeleted() || !m_selectedFilter ||
        m_selectedFilter->kind() != TaskFilter::Kind::project ||
        m_selectedFilter->projectID() != m_selectedProject->stableID())
        return;
    setSelectedFilter(TaskFilter::project(m_selectedProject->stableID(),
                                          ProjectStructurePolicy::displayPath(*m_selectedProject)));
}

// A record whose deletion was saved is no longer shown.
void MainWindowState::dropSelectionsThatLeftTheStore()
{
    bool dropped = false;
    const auto drop = [&dropped](auto*& selected) {
        if (selected && selected->isDeleted()) {
            selected = nullptr;
            dropped = true;
        }
    };
    drop(m_selectedTask);
    drop(m_selectedProject);
    drop(m_selectedTag);
    drop(m_selectedActivitySegment);
    drop(m_selectedRule);
    if (dropped)
        emit changed();
}

// Everything one main window knows, apart from drawing: its live queries of the store, the
// sidebar destination and the item shown in the detail column, the shared search and chips,
// the sidebar's width, the toolbar's popovers, the window's messages and whether it is
// deleting the local data. The widgets draw it and call its actions; every change emits
// `changed()`.
//
// Selecting one kind of detail item clears the kinds it excludes, so the detail column shows
// one thing; a record whose deletion is saved also leaves the selection. The global actions
// ask `permitGlobalActionDuringMeetingSave()` first, which refuses while a local-account reset
// runs anywhere or a meeting from the timeline is being saved, and says why in `infoMessage`.
#pragma once

#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Platform/Store/LiveQuery.h"
#include "Timeline/Creation/TimelineMeetingSubmission.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <optional>

class ActivitySegment;
class AppNotification;
class AppSettings;
class AttributionRule;
class IssueTask;
class Project;
class ProjectRepository;
class SavedTaskFilter;
class TagDefinition;

enum class QuickCreateInitialMode { task, askVelmo };

// What the detail column shows, by precedence over the selections.
enum class DetailContent {
    none,
    task,
    project,
    tag,
    projectCreation,
    tagCreation,
    activityApp,
    activitySegment,
    rule,
};

class MainWindowState : public QObject {
    Q_OBJECT
public:
    static constexpr qreal defaultSidebarWidth = 220;
    static constexpr qreal minimumSidebarWidth = 200;
    static constexpr qreal maximumSidebarWidth = 280;

    // `meetingSubmission` may be null: nothing is ever being saved then.
    MainWindowState(Store::ModelContext& modelContext, TimelineMeetingSubmission* meetingSubmission,
                    QObject* parent = nullptr);
    ~MainWindowState() override;

    Store::ModelContext& modelContext() const { return m_modelContext; }
    TimelineMeetingSubmissionPhase meetingPhase() const;
    TimelineMeetingSubmission* meetingSubmission() const { return m_meetingSubmission; }

    // The queries: tasks newest first, projects, tags and filters by name, repositories by
    // sort order, settings oldest first, notices newest first.
    const QList<IssueTask*>& tasks() const;
    const QList<Project*>& projects() const;
    const QList<TagDefinition*>& tagDefinitions() const;
    const QList<ProjectRepository*>& projectRepositories() const;
    const QList<AppSettings*>& appSettings() const;
    const QList<AppNotification*>& appNotifications() const;
    const QList<SavedTaskFilter*>& savedTaskFilters() const;

    // The derived lists, on the current calendar and time.
    QList<IssueTask*> visibleTasks() const;
    QList<IssueTask*> todayPageTasks() const;
    QStringList availableTags() const;
    QHash<QString, QString> tagColorNames() const;
    QString externalRepositoryCatalogKey() const;
    QList<Project*> pinnedProjects() const;
    // The sidebar's project rows: the pinned ones, and the selected project while selected.
    QList<Project*> sidebarProjects() const;
    // Whether today's list holds an open task without a start time.
    bool hasUnscheduledTodayTasks() const;
    int unreadNotificationCount() const;

    // The sidebar destination; none reads as Today.
    const std::optional<TaskFilter>& selectedFilter() const { return m_selectedFilter; }
    void setSelectedFilter(const std::optional<TaskFilter>& filter);

    // The detail selections.
    IssueTask* selectedTask() const { return m_selectedTask; }
    Project* selectedProject() const { return m_selectedProject; }
    TagDefinition* selectedTag() const { return m_selectedTag; }
    bool isCreatingProject() const { return m_isCreatingProject; }
    bool isCreatingTag() const { return m_isCreatingTag; }
    ActivitySegment* selectedActivitySegment() const { return m_selectedActivitySegment; }
    const std::optional<QString>& selectedActivityAppIdentity() const
    {
        return m_selectedActivityAppIdentity;
    }
    AttributionRule* selectedRule() const { return m_selectedRule; }
    void setSelectedTask(IssueTask* task);
    void setSelectedProject(Project* project);
    void setSelectedTag(TagDefinition* tag);
    void setCreatingProject(bool creating);
    void setCreatingTag(bool creating);
    void setSelectedActivitySegment(ActivitySegment* segment);
    void setSelectedActivityAppIdentity(const std::optional<QString>& identity);
    void setSelectedRule(AttributionRule* rule);

    bool hasDetailSelection() const;
    DetailContent detailContent() const;
    qreal detailIdealWidth() const;
    // Empties every detail selection; the destination stays.
    void clearDetailSelection();

    // The search, chips and applied saved filter that every task screen shares.
    const QString& taskSearchText() const { return m_taskSearchText; }
    const QList<TaskFilterChip>& activeChips() const { return m_activeChips; }
    const std::optional<QString>& selectedQuickFilterName() const
    {
        return m_selectedQuickFilterName;
    }
    void setTaskSearchText(const QString& text);
    void setActiveChips(const QList<TaskFilterChip>& chips);
    void setSelectedQuickFilterName(const std::optional<QString>& name);

    // The sidebar column: shown or not, its settled width and the drag under way.
    bool isSidebarShown() const { return m_isSidebarShown; }
    void toggleSidebar();
    qreal sidebarWidth() const { return m_sidebarWidth; }
    // The width drawn: the settled width plus the drag, within 200 to 280.
    qreal effectiveSidebarWidth() const;
    void dragSidebar(qreal translation);
    void endSidebarDrag(qreal translation);
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);

    // Presentations of the toolbar and the sheets.
    bool isCommandPalettePresented() const { return m_isCommandPalettePresented; }
    void setCommandPalettePresented(bool presented);
    const std::optional<QuickCreateInitialMode>& pendingQuickCreateAfterPalette() const
    {
        return m_pendingQuickCreateAfterPalette;
    }
    void setPendingQuickCreateAfterPalette(const std::optional<QuickCreateInitialMode>& mode);
    bool isNewTaskPresented() const { return m_isNewTaskPresented; }
    void setNewTaskPresented(bool presented);
    QuickCreateInitialMode quickCreateInitialMode() const { return m_quickCreateInitialMode; }
    const QUuid& quickCreatePresentationID() const { return m_quickCreatePresentationID; }
    // Opens the new-item popover afresh in `mode`.
    void presentQuickCreate(QuickCreateInitialMode mode);
    bool isTagsPresented() const { return m_isTagsPresented; }
    void setTagsPresented(bool presented);
    bool isNotificationsPresented() const { return m_isNotificationsPresented; }
    void setNotificationsPresented(bool presented);
    bool isAccountMenuPresented() const { return m_isAccountMenuPresented; }
    void setAccountMenuPresented(bool presented);

    // The messages the toasts show, the save error first.
    const std::optional<QString>& saveErrorMessage() const { return m_saveErrorMessage; }
    const std::optional<QString>& infoMessage() const { return m_infoMessage; }
    void setSaveErrorMessage(const std::optional<QString>& message);
    void setInfoMessage(const std::optional<QString>& message);

    // This window deletes the local data: the whole window is disabled meanwhile.
    bool localAccountResetInProgress() const { return m_localAccountResetInProgress; }
    void setLocalAccountResetInProgress(bool inProgress);

    // Saves the context; during a local-account reset it rolls back instead and says why. A
    // failed save keeps the changes pending and reports them in `saveErrorMessage`.
    bool persist();

    // Pauses tracking when the settings record has it on, resumes it otherwise, and saves;
    // nothing without a record, and only the reason during a reset.
    void toggleTracking();

    // False, with the reason in `infoMessage`, while a local-account reset runs.
    bool permitStoreChange();
    // True when a global action may run now; otherwise the reason is in `infoMessage`.
    bool permitGlobalActionDuringMeetingSave();
    // A click in the sidebar: guarded, and nothing happens for the destination shown.
    void navigateFromSidebar(const TaskFilter& filter);
    // A destination taken from the navigator: applied even when shown already.
    void showClaimedFilter(const TaskFilter& filter);
    // The toolbar's actions, each guarded.
    void openBible();
    void openNewItem();
    void toggleTagsPopover();
    void toggleAccountMenu();
    // Back to Today with nothing searched, filtered, selected or presented, for a reset.
    void resetForAccountReset();

signals:
    void changed();
    // The tasks' query has new results (also announced by `changed`).
    void tasksChanged();

private:
    template <class T> bool assign(T& member, const T& value);
    void clearSelections(bool task, bool project, bool tag, bool segment, bool appIdentity,
                         bool rule, bool creationFlags);
    void dropSelectionsThatLeftTheStore();
    void followSelectedProjectPath();

    Store::ModelContext& m_modelContext;
    QPointer<TimelineMeetingSubmission> m_meetingSubmission;
    mutable Store::LiveQuery<IssueTask> m_tasks;
    mutable Store::LiveQuery<Project> m_projects;
    mutable Store::LiveQuery<TagDefinition> m_tagDefinitions;
    mutable Store::LiveQuery<ProjectRepository> m_projectRepositories;
    mutable Store::LiveQuery<AppSettings> m_appSettings;
    mutable Store::LiveQuery<AppNotification> m_appNotifications;
    mutable Store::LiveQuery<SavedTaskFilter> m_savedTaskFilters;

    std::optional<TaskFilter> m_selectedFilter = TaskFilter(TaskFilter::Kind::today);
    IssueTask* m_selectedTask = nullptr;
    Project* m_selectedProject = nullptr;
    TagDefinition* m_selectedTag = nullptr;
    bool m_isCreatingProject = false;
    bool m_isCreatingTag = false;
    ActivitySegment* m_selectedActivitySegment = nullptr;
    std::optional<QString> m_selectedActivityAppIdentity;
    AttributionRule* m_selectedRule = nullptr;

    QString m_taskSearchText;
    QList<TaskFilterChip> m_activeChips;
    std::optional<QString> m_selectedQuickFilterName;

    bool m_isSidebarShown = true;
    qreal m_sidebarWidth = defaultSidebarWidth;
    qreal m_sidebarResizeDelta = 0;
    qreal m_windowWidth = 0;

    bool m_isCommandPalettePresented = false;
    std::optional<QuickCreateInitialMode> m_pendingQuickCreateAfterPalette;
    bool m_isNewTaskPresented = false;
    QuickCreateInitialMode m_quickCreateInitialMode = QuickCreateInitialMode::task;
    QUuid m_quickCreatePresentationID = QUuid::createUuid();
    bool m_isTagsPresented = false;
    bool m_isNotificationsPresented = false;
    bool m_isAccountMenuPresented = false;

    std::optional<QString> m_saveErrorMessage;
    std::optional<QString> m_infoMessage;
    bool m_localAccountResetInProgress = false;
};

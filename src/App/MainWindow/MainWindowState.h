// Everything one main window knows, apart from drawing: its live queries of the store, the
// sidebar destination and the item shown in the detail column, the shared search and chips,
// the sidebar's width, the toolbar's popovers, the window's messages and whether it is
// deleting the local data. The widgets draw it and call its actions; every change emits
// `changed()`, but for the window's width, which only the toolbar lays out by
// (`windowWidthChanged()`).
//
// The detail selection is one `DetailSelection`: selecting one kind of item clears the kinds it
// excludes, and a record whose deletion is saved leaves it. Every change goes through the
// window's write gate, which refuses while a local-account reset runs anywhere (and, for the
// global actions, while a meeting from the timeline is being saved) and says why in
// `infoMessage`.
#pragma once

#include "App/MainWindow/AccountMenuContent.h"
#include "Commands/WriteGate.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Timeline/Creation/TimelineMeetingSubmission.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <memory>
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
class WindowWriteGate;

enum class QuickCreateInitialMode { task, askVelmo };

class MainWindowState : public ScreenHost {
    Q_OBJECT
public:
    static constexpr qreal defaultSidebarWidth = 220;
    static constexpr qreal minimumSidebarWidth = 200;
    static constexpr qreal maximumSidebarWidth = 280;

    // `meetingSubmission` may be null: nothing is ever being saved then.
    MainWindowState(Store::ModelContext& modelContext, TimelineMeetingSubmission* meetingSubmission,
                    QObject* parent = nullptr);
    ~MainWindowState() override;

    TimelineMeetingSubmissionPhase meetingPhase() const;
    TimelineMeetingSubmission* meetingSubmission() const { return m_meetingSubmission; }

    WorkspaceQueries& queries() const override { return *m_queries; }
    WriteGate& writeGate() const override;
    ScreenContext& screenContext() const override { return *m_screenContext; }

    // The derived lists, on the current calendar and time.
    QList<Project*> pinnedProjects() const;
    // The sidebar's project rows: the pinned ones, and the selected project while selected.
    QList<Project*> sidebarProjects() const;
    // Whether today's list holds an open task without a start time.
    bool hasUnscheduledTodayTasks() const;
    int unreadNotificationCount() const;

    // The sidebar destination; none reads as Today.
    const std::optional<TaskFilter>& selectedFilter() const override { return m_selectedFilter; }
    void setSelectedFilter(const std::optional<TaskFilter>& filter) override;

    // The detail selection; its typed face is the host's.
    const DetailSelection& detailSelection() const override { return m_detail; }
    void selectDetail(const DetailSelection::Item& item) override;
    void clearDetail(const DetailKind& kind) override;
    qreal detailIdealWidth() const;
    // Empties every detail selection; the destination stays.
    void clearDetailSelection() override;

    // The search, chips and applied saved filter that every task screen shares.
    const QString& taskSearchText() const override { return m_taskSearchText; }
    const QList<TaskFilterChip>& activeChips() const override { return m_activeChips; }
    const std::optional<QString>& selectedQuickFilterName() const override
    {
        return m_selectedQuickFilterName;
    }
    void setTaskSearchText(const QString& text) override;
    void setActiveChips(const QList<TaskFilterChip>& chips) override;
    void setSelectedQuickFilterName(const std::optional<QString>& name) override;
    void batch(const std::function<void()>& changes) override;
    void later(std::function<void()> work) override;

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
    // The sign-in sheet the account menu's "Iniciar sessão…" opens.
    bool isSignInPresented() const { return m_isSignInPresented; }
    void setSignInPresented(bool presented);

    // The messages the toasts show, the save error first.
    const std::optional<QString>& saveErrorMessage() const { return m_saveErrorMessage; }
    const std::optional<QString>& infoMessage() const { return m_infoMessage; }
    void setSaveErrorMessage(const std::optional<QString>& message);
    void setInfoMessage(const std::optional<QString>& message);

    // This window deletes the local data: the whole window is disabled meanwhile.
    bool localAccountResetInProgress() const override { return m_localAccountResetInProgress; }
    std::optional<QString> meetingLockReason() const override;
    void setLocalAccountResetInProgress(bool inProgress);

    // Pauses tracking when the settings record has it on, resumes it otherwise, and saves;
    // nothing without a record, and only the reason during a reset.
    void toggleTracking();

    // A click in the sidebar: guarded, and nothing happens for the destination shown.
    void navigateFromSidebar(const TaskFilter& filter);
    // A destination taken from the navigator: applied even when shown already.
    void showClaimedFilter(const TaskFilter& filter) override;
    // The toolbar's actions, each guarded.
    void openBible();
    void openNewItem();
    void toggleTagsPopover();
    void toggleAccountMenu();
    // An item pressed in the account menu: the menu closes and the item's page or sheet opens,
    // unless a global action may not start now.
    void chooseAccountMenuItem(AccountMenuItem::Kind kind);
    // A quick-capture request the window has claimed: the palette closes and, when a global
    // action may run, the new-item popover opens on the capture form.
    void openRequestedQuickCapture();
    // The command palette's actions: a destination opened as from the sidebar, and the way to
    // the assistant capture, which closes the palette and opens the capture once it is gone.
    // Both answer false when a global action may not run now.
    bool navigateFromPalette(const TaskFilter& filter);
    bool openNLCaptureFromPalette();
    // The palette's sheet has gone: a capture it asked for opens on the next turn, if a global
    // action may still run then.
    void commandPaletteDismissed();
    // Back to Today with nothing searched, filtered, selected or presented, for a reset.
    void resetForAccountReset();

signals:
    // The tasks' query has new results (also announced by `changed`).
    void tasksChanged();
    void windowWidthChanged();
    // The account menu's sign-out item was chosen: the window signs out or forgets the
    // identity kept on this computer.
    void signOutRequested();

private:
    template <class T> bool assign(T& member, const T& value);
    void dropSelectionsThatLeftTheStore();
    void followSelectedProjectPath();

    Store::ModelContext& m_modelContext;
    QPointer<TimelineMeetingSubmission> m_meetingSubmission;
    std::unique_ptr<WorkspaceQueries> m_queries;

    std::optional<TaskFilter> m_selectedFilter = TaskFilter(TaskFilter::Kind::today);
    DetailSelection m_detail;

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
    bool m_isSignInPresented = false;

    std::optional<QString> m_saveErrorMessage;
    std::optional<QString> m_infoMessage;
    bool m_localAccountResetInProgress = false;
    std::unique_ptr<WindowWriteGate> m_writeGate;
    std::unique_ptr<ScreenContext> m_screenContext;
};

// One main window: the sidebar with its divider and resize handle, the content column that
// hosts the destination's screen, the detail column beside it, the toolbar and its popovers,
// the toasts of the window's messages (the save error first, 2.5 s each), the command
// palette sheet and the two window commands. Its state, start-up work and task creation live
// in MainWindowState, MainWindowLifecycle and TaskCreation; this class draws them.
//
// The window composes every area registered in the build (`AreaRegistration`), each from the
// window's parts it provides them by type (`AreaServices`), names none of them, and asks those
// `ScreenAreas` which provider shows a destination or a detail, and the detail's header; a
// destination no provider claims yet shows a placeholder page that names it, and a detail no
// provider makes shows the placeholder that names the item.
#pragma once

#include "App/MainWindow/AccountMenuContent.h"
#include "App/MainWindow/AfterFirstFrame.h"
#include "App/MainWindow/MainWindowServices.h"
#include "App/MainWindow/MainWindowStartupWork.h"
#include "Integrations/AccountSession/AccountSignInPresenter.h"
#include "Model/Account/LocalDataHooks.h"
#include "Screens/SettledStart.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "Timeline/Creation/TimelineMeetingPresenter.h"

#include <QDialog>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class AccountSignInView;
class ActivityTracking;
struct Routine;
class ActivityScreenProvider;
class CalendarScreenProvider;
class ProjectScreenProvider;
class SettingsPageActions;
class SettingsScreenProvider;
class UpcomingScreenProvider;
class CompletedScreenProvider;
class DetailColumn;
class MainWindowLifecycle;
class MainWindowMeetingRecovery;
class MainWindowNavigation;
class MainWindowSidebar;
class MainWindowState;
class MainWindowActions;
class TaskCreation;
class WindowMeetingCalendars;
class WindowNotificationPlanning;
class GlobalSearchField;
class GlobalSearchOpener;
class HeapTrim;
class WindowCommandPaletteHost;
class MainWindowToolbar;
class NewItemPopover;
class PlaceholderPage;
class QAction;
class QShortcut;
class SidebarResizeHandle;
class QStackedWidget;
class TaskListView;
class TaskScreenProvider;
class ToolbarPopoverActions;
class ToolbarPopup;
namespace DesignSystem {
class AnimatedValue;
class AppDetailSplitView;
class AppIconButton;
class ToastHost;
class ToastMessage;
} // namespace DesignSystem

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The identifier of the main window scene.
    static constexpr const char* sceneIdentifier = "ovvelmo.main-window";

    explicit MainWindow(const MainWindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // "Comandos" (Ctrl+K) and "Pedir Velmo" (Ctrl+Shift+N).
    QAction* commandPaletteAction() const { return m_commandPalette; }
    QAction* quitAction() const { return m_quit; }
    QAction* quickCaptureAction() const { return m_quickCapture; }

    MainWindowState& state() const { return *m_state; }
    const MainWindowNavigation& navigation() const;
    MainWindowSidebar* sidebar() const { return m_sidebar; }
    MainWindowToolbar* toolbar() const { return m_toolbar; }
    PlaceholderPage* contentPage() const { return m_contentPage; }
    const ScreenAreas& screens() const { return m_screens; }
    // The task list screen, shown for the task-list destinations.
    TaskListView* taskList() const;
    TaskScreenProvider* taskScreens() const;
    ActivityScreenProvider* activityScreens() const;
    ProjectScreenProvider* projectScreens() const;
    CalendarScreenProvider* calendarScreens() const;
    SettingsScreenProvider* settingsScreens() const;
    UpcomingScreenProvider* upcomingScreens() const;
    CompletedScreenProvider* completedScreens() const;
    PlaceholderPage* detailPage() const { return m_detailPage; }
    DetailColumn* detailColumn() const { return m_detailColumn; }
    DesignSystem::AppDetailSplitView* contentArea() const { return m_contentArea; }
    // Made when the detail is first presented, or when first asked for.
    DesignSystem::AppIconButton* detailCloseButton();
    DesignSystem::ToastHost* toasts() const { return m_toasts; }
    // The new-item popover while it is open.
    NewItemPopover* newItemPopover() const;
    // The popovers of the tags and notices buttons while they are open.
    QWidget* tagsPopover() const;
    QWidget* notificationsPopover() const;
    QWidget* accountMenuPopover() const;
    QDialog* commandPaletteSheet() const { return m_paletteSheet; }
    GlobalSearchField* globalSearch() const { return m_globalSearch; }
    // The start-up steps that waited for the first frame have all run, or were dropped.
    bool isStartupWorkDone() const { return m_firstFrame.isDone(); }

signals:
    // The first frame has reached the screen; the start-up steps waiting for it follow.
    void firstFramePainted();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab follows the screen: toolbar, sidebar, content, then the detail.
    bool focusNextPrevChild(bool next) override;

private:
    MainWindowStartupWork startupWork();
    void addCommands();
    QWidget* makeBody();
    // The keyboard back in the content column, on its list's current row when it has one,
    // after the detail that held it went.
    void focusContentAfterDetail();
    // Whether the window is maximised, for the next one to open as it was.
    void keepMaximizedState();
    void layoutBody();
    void bridgeMessages();
    void refresh();
    void addScreens();
    void provideAreaServices();
    void refreshContent();
    void refreshDetail();
    void refreshPopovers();
    AccountMenuContent accountMenuContent() const;
    QWidget* makeAccountMenu();
    void presentSignInSheet(bool presented);
    void showAccountActionMessage();
    ToolbarPopup* openPopup(QWidget* content, QWidget* anchor, std::function<void()> closed);
    void presentCommandPalette();

    MainWindowServices m_services;
    std::unique_ptr<MainWindowState> m_state;
    std::unique_ptr<WindowNotificationPlanning> m_notificationPlanning;
    std::unique_ptr<TaskCreation> m_taskCreation;
    // Before the actions, which write meetings through them.
    std::unique_ptr<WindowMeetingCalendars> m_meetingCalendars;
    std::unique_ptr<MainWindowActions> m_actions;
    std::unique_ptr<ToolbarPopoverActions> m_toolbarActions;
    std::unique_ptr<WindowCommandPaletteHost> m_paletteHost;
    std::unique_ptr<GlobalSearchOpener> m_searchOpener;
    AfterFirstFrame m_firstFrame;
    bool m_firstFrameSeen = false;
    // What the areas add to the local account's deletion, read by the settings' actions.
    LocalDataHooks m_localDataHooks;
    // Before the registry, whose settings screen uses it until it goes.
    std::unique_ptr<SettingsPageActions> m_settingsActions;
    // The window's parts the areas are composed with, each provided to them by its type; kept
    // while the screens live, which read some of them later.
    TimelineMeetingPresenter m_meetingPresenter;
    std::function<ActivityTracking*()> m_tracker;
    std::function<void(const QList<Routine>&)> m_routineSync;
    AccountSignInPresenter m_signIn;
    SettledStart m_settledStart;
    AreaServices m_areaServices;
    ScreenAreas m_screens;
    // The page made for each destination's `pageID()`; one page may serve several.
    QHash<QString, QPointer<QWidget>> m_pages;
    std::unique_ptr<HeapTrim> m_heapTrim;
    MainWindowLifecycle* m_lifecycle = nullptr;
    // The recovery of a meeting attempt from the timeline; none without the shared coordinator.
    MainWindowMeetingRecovery* m_meetingRecovery = nullptr;
    QAction* m_commandPalette = nullptr;
    QAction* m_quickCapture = nullptr;
    QAction* m_quit = nullptr;
    MainWindowToolbar* m_toolbar = nullptr;
    GlobalSearchField* m_globalSearch = nullptr;
    QWidget* m_body = nullptr;
    MainWindowSidebar* m_sidebar = nullptr;
    SidebarResizeHandle* m_resizeHandle = nullptr;
    DesignSystem::AnimatedValue* m_sidebarPresence = nullptr;
    DesignSystem::AppDetailSplitView* m_contentArea = nullptr;
    QStackedWidget* m_contentColumn = nullptr;
    PlaceholderPage* m_contentPage = nullptr;
    PlaceholderPage* m_detailPage = nullptr;
    DetailColumn* m_detailColumn = nullptr;
    DesignSystem::AppIconButton* m_detailClose = nullptr;
    QShortcut* m_escape = nullptr;
    DesignSystem::ToastMessage* m_saveErrorToast = nullptr;
    DesignSystem::ToastMessage* m_infoToast = nullptr;
    DesignSystem::ToastMessage* m_accountToast = nullptr;
    DesignSystem::ToastHost* m_toasts = nullptr;
    QPointer<ToolbarPopup> m_newItemPopup;
    QPointer<ToolbarPopup> m_tagsPopup;
    QPointer<ToolbarPopup> m_notificationsPopup;
    QPointer<ToolbarPopup> m_accountPopup;
    QPointer<AccountSignInView> m_signInSheet;
    QPointer<QDialog> m_paletteSheet;
    QUuid m_shownQuickCreate;
};

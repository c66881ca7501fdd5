// Carries navigation requests from the entry points (the quick-capture hot key, the menu
// commands, the menu-bar panel, the settings page, notification actions) to the main windows.
// It never pushes anything into a window: windows watch the four request values, report when
// they are shown, become or stop being key and close, and take a request only through the
// claims below, which let only the visible key window take it.
//
// Requests for a task, for Today and for quick capture are also stored (see
// AppNavigationRequestStore), so that they outlive a closed window or the process and are
// honoured when a main window is next shown. One navigator per process; main thread only.
#pragma once

#include "App/Navigation/AppNavigationRoute.h"
#include "MenuBar/MenuBarRoutes.h"
#include "Model/Tasks/TaskFilter.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUuid>
#include <chrono>
#include <functional>
#include <optional>

namespace Platform {
class UserDefaults;
}

class AppNavigator : public QObject, public MenuBarRoutes {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    // How long an asked-for main window may take to show before the navigator stops waiting
    // for it, so that an opening that failed silently does not block every later one.
    static constexpr std::chrono::milliseconds defaultOpeningPatience{5000};

    // `activateApplication` brings the application to the front and, when it can, makes one
    // of its visible windows key.
    AppNavigator(Platform::UserDefaults& defaults, Action activateApplication,
                 QObject* parent = nullptr);

    // The requests. Setting a value equal to the current one emits nothing. The menu
    // commands set the command palette and quick capture flags directly, the settings page
    // the filter.
    const std::optional<QString>& requestedTaskID() const { return m_requestedTaskID; }
    bool requestCommandPalette() const { return m_requestCommandPalette; }
    bool requestNLQuickCapture() const { return m_requestNLQuickCapture; }
    const std::optional<TaskFilter>& requestedFilter() const { return m_requestedFilter; }
    void setRequestCommandPalette(bool requested);
    void setRequestNLQuickCapture(bool requested);
    void setRequestedFilter(const std::optional<TaskFilter>& filter);

    // Window bookkeeping; each main window passes the one id it keeps for its lifetime.
    void mainWindowDidAppear(const QUuid& id, bool isActive);
    // Ignored for a window that is not shown.
    void mainWindowActivityDidChange(const QUuid& id, bool isActive);
    void mainWindowDidDisappear(const QUuid& id);

    // Stores a new pending request for the route, replacing any earlier one.
    void persist(const AppNavigationRoute& route);
    // Turns the route into the request values; a newer route replaces one no window has taken
    // yet. The command palette flag is left as it is.
    void apply(const AppNavigationRoute& route);
    // Activates the application and makes sure a main window will be there to take a request.
    void presentMainWindowIfNeeded();
    // What every entry point does for a route: persist, apply, then present.
    void request(const AppNavigationRoute& route);
    // Today goes through `request` when a window is to be opened. Any other filter is only
    // held in memory; without `openMainWindow` only the filter value changes.
    void requestFilter(const TaskFilter& filter, bool openMainWindow);
    // The status item's choices, as requests.
    void presentMainWindow() override { presentMainWindowIfNeeded(); }
    void openTask(const QString& stableID) override { request(AppNavigationRoute::task(stableID)); }
    void openToday() override { requestFilter(TaskFilter(TaskFilter::Kind::today), true); }
    // Applies the stored request unless this process has applied it already. Nothing is
    // presented when no readable request is stored.
    void restorePendingRequest(bool openMainWindow);
    // The action that opens a new main window. A window wanted before it arrived is opened
    // now.
    void installOpenMainWindow(Action openMainWindow);

    // Claims, made by a main window just before it acts on a request. Each takes the request
    // only for the visible key window and only when it matches; a taken task, Today or
    // quick-capture request also leaves the defaults.
    bool canClaimNavigation(const QUuid& id) const;
    bool claimFilter(const TaskFilter& filter, const QUuid& id);
    // Taken even when no task has that stable ID; the window then opens nothing.
    bool claimTask(const QString& stableID, const QUuid& id);
    bool claimQuickCapture(const QUuid& id);
    // Removes the stored request this process applied, when its route is `route`.
    void clearPersistentRequest(const AppNavigationRoute& route);

    // Bookkeeping, for the shell's diagnostics and for tests.
    const QSet<QUuid>& visibleMainWindows() const { return m_visibleMainWindows; }
    const std::optional<QUuid>& activeMainWindowID() const { return m_activeMainWindowID; }
    bool hasPresentedInitialMainWindow() const { return m_hasPresentedInitialMainWindow; }
    const std::optional<QUuid>& activePersistentRequestID() const
    {
        return m_activePersistentRequestID;
    }
    bool isOpeningMainWindow() const { return m_isOpeningMainWindow; }
    bool shouldOpenWhenInstallerArrives() const { return m_shouldOpenWhenInstallerArrives; }

    void setOpeningPatience(std::chrono::milliseconds patience);

signals:
    void requestedTaskIDChanged();
    void requestCommandPaletteChanged();
    void requestNLQuickCaptureChanged();
    void requestedFilterChanged();

private:
    void setRequestedTaskID(const std::optional<QString>& stableID);
    void clearRoutedRequests();
    void setOpeningMainWindow(bool opening);

    Platform::UserDefaults& m_defaults;
    Action m_activateApplication;
    Action m_openMainWindow;

    std::optional<QString> m_requestedTaskID;
    bool m_requestCommandPalette = false;
    bool m_requestNLQuickCapture = false;
    std::optional<TaskFilter> m_requestedFilter;

    QSet<QUuid> m_visibleMainWindows;
    std::optional<QUuid> m_activeMainWindowID;
    bool m_hasPresentedInitialMainWindow = false;
    std::optional<QUuid> m_activePersistentRequestID;
    bool m_isOpeningMainWindow = false;
    bool m_shouldOpenWhenInstallerArrives = false;
    QTimer m_openingWatchdog;
};

// The status item: a tray icon that lives for the process, shows the tracking state and
// today's tracked time, and opens the status panel under it on a click. Its menu opens a main
// window or quits. Only where the desktop has a tray; elsewhere the application goes without.
#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class ActivityTracking;
class MenuBarRoutes;
class MenuBarLabel;
class MenuBarStatusView;
class QMenu;
class QSystemTrayIcon;
namespace Platform {
class UserNotificationCenter;
}
namespace Store {
class ModelContext;
}

class MenuBarExtra : public QObject {
public:
    // `addQuit` puts the process's way out at the end of the item's menu.
    MenuBarExtra(Store::ModelContext& modelContext, MenuBarRoutes& routes,
                 std::function<ActivityTracking*()> tracker,
                 Platform::UserNotificationCenter& notificationCenter,
                 const std::function<void(QMenu&)>& addQuit, QObject* parent = nullptr);
    ~MenuBarExtra() override;

    static bool isAvailable();

    void show();
    // Opens the panel under the item, or closes it when it is open.
    void togglePanel();
    // Null until the panel is first opened.
    MenuBarStatusView* panel() const { return m_panel; }
    bool isPanelOpen() const;
    QSystemTrayIcon& trayIcon() const { return *m_trayIcon; }
    MenuBarLabel& label() const { return *m_label; }

private:
    void refreshLabel();

    Store::ModelContext& m_modelContext;
    MenuBarRoutes& m_routes;
    std::function<ActivityTracking*()> m_tracker;
    Platform::UserNotificationCenter& m_notificationCenter;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<QMenu> m_menu;
    MenuBarLabel* m_label = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Made on the first opening and kept, hidden between openings.
    std::unique_ptr<QWidget> m_panelWindow;
    MenuBarStatusView* m_panel = nullptr;
    // When the panel last closed: the click on the item that closes a pop-up also reports an
    // activation, which must not open it again.
    std::optional<QDateTime> m_closedAt;
};

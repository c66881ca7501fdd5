// The main window's toolbar row: the sidebar toggle, the tracking controls and the brand, the
// search field, the "Bíblia" pill and the placeholder "Mission Plan" pill, the tags,
// notifications and account buttons and the "Novo item" pill (Ctrl+N). Widths and labels
// follow the window's width classes; the search field is the global search's (GlobalSearchField);
// the guarded controls lock while a meeting from the timeline is being saved, with
// the phase's reason. The popovers themselves are the window's; this row only asks for them.
#pragma once

#include <QWidget>

class MainWindowState;
class NavigationTrackingControls;
class QLabel;
namespace Store {
class ModelContext;
}
namespace DesignSystem {
class AppIconButton;
class AppSearchField;
class StyledButton;
} // namespace DesignSystem

class MainWindowToolbar : public QWidget {
public:
    // `store` is what the tracking controls' label of today's time reads, as the tray's does.
    MainWindowToolbar(MainWindowState& state, Store::ModelContext& store,
                      QWidget* parent = nullptr);

    DesignSystem::AppIconButton* sidebarToggle() const { return m_sidebarToggle; }
    NavigationTrackingControls* trackingControls() const { return m_tracking; }
    DesignSystem::AppSearchField* searchField() const { return m_search; }
    DesignSystem::StyledButton* biblePill() const { return m_bible; }
    DesignSystem::StyledButton* missionPlanPill() const { return m_missionPlan; }
    DesignSystem::AppIconButton* tagsButton() const { return m_tags; }
    DesignSystem::AppIconButton* notificationsButton() const { return m_notifications; }
    DesignSystem::StyledButton* newItemPill() const { return m_newItem; }
    DesignSystem::AppIconButton* accountButton() const { return m_account; }
    // The unread count over the bell; hidden when there is nothing to count or no room.
    QLabel* unreadBadge() const { return m_badge; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void styleOptions(DesignSystem::AppIconButton* button, bool isSelected,
                      std::optional<QString> lockReason);

    MainWindowState& m_state;
    DesignSystem::AppIconButton* m_sidebarToggle;
    QWidget* m_brandGroup;
    NavigationTrackingControls* m_tracking;
    DesignSystem::AppSearchField* m_search;
    DesignSystem::StyledButton* m_bible;
    DesignSystem::StyledButton* m_missionPlan;
    DesignSystem::AppIconButton* m_tags;
    DesignSystem::AppIconButton* m_notifications;
    QLabel* m_badge;
    DesignSystem::StyledButton* m_newItem;
    DesignSystem::AppIconButton* m_account;
};

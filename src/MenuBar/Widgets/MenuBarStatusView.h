// The panel under the status-bar item: the hero card, the recording controls and the
// task-timer controls, 300 points wide, disabled with its reason while the local data are
// being deleted. It follows the store, the automatic-tracking preference and its own actions.
#pragma once

#include <QWidget>
#include <functional>

class ActivityTracking;
class MenuBarRoutes;
class MenuBarHeroCard;
class MenuBarRecordingControls;
class MenuBarStatusModel;
class MenuBarTimerControls;
namespace DesignSystem {
class BrandSectionLabel;
}
namespace Platform {
class UserNotificationCenter;
}
namespace Store {
class ModelContext;
}

class MenuBarStatusView : public QWidget {
public:
    static constexpr int panelWidth = 300;

    MenuBarStatusView(Store::ModelContext& modelContext, MenuBarRoutes& routes,
                      std::function<ActivityTracking*()> tracker,
                      Platform::UserNotificationCenter& notificationCenter,
                      QWidget* parent = nullptr);

    MenuBarStatusModel& model() const { return *m_model; }
    MenuBarHeroCard* heroCard() const { return m_hero; }
    MenuBarRecordingControls* recordingControls() const { return m_recording; }
    DesignSystem::BrandSectionLabel* timerSectionLabel() const { return m_sectionLabel; }
    MenuBarTimerControls* timerControls() const { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    MenuBarStatusModel* m_model;
    QWidget* m_content;
    MenuBarHeroCard* m_hero;
    MenuBarRecordingControls* m_recording;
    DesignSystem::BrandSectionLabel* m_sectionLabel;
    MenuBarTimerControls* m_timer;
};

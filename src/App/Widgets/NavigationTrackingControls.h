// The toolbar's tracking group: the pause and resume pill of the settings record's
// `trackingEnabled` (disabled, saying why, without a record), today's tracked time, the
// recording indicator and, while automatic tracking is switched off, the manual timer.
#pragma once

#include <QWidget>

class MainWindowState;
class ManualTrackerControl;
class MenuBarLabel;
class QLabel;
namespace Store {
class ModelContext;
}
namespace DesignSystem {
class RecordingStatusIndicator;
class StyledButton;
} // namespace DesignSystem

class NavigationTrackingControls : public QWidget {
public:
    // Today's time is the tray's label over `store`, which it reads, not writes. The day's
    // segments are read when the controls are first polished, as the window first shows them,
    // or when the time is first asked for: the read begun ahead of the window then has the
    // rest of the window's making to arrive.
    NavigationTrackingControls(MainWindowState& state, Store::ModelContext& store,
                               QWidget* parent = nullptr);

    DesignSystem::StyledButton* trackingButton() const { return m_button; }
    QLabel* trackedTime();
    DesignSystem::RecordingStatusIndicator* indicator() const { return m_indicator; }
    // None until automatic tracking is first found off.
    ManualTrackerControl* manualTimer() const { return m_manualTimer; }

protected:
    bool event(QEvent* event) override;

private:
    void refresh();
    void followToday();

    MainWindowState& m_state;
    Store::ModelContext& m_store;
    MenuBarLabel* m_today = nullptr;
    DesignSystem::StyledButton* m_button;
    QLabel* m_time;
    DesignSystem::RecordingStatusIndicator* m_indicator;
    ManualTrackerControl* m_manualTimer = nullptr;
};

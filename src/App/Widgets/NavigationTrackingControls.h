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
    // Today's time is the tray's label over `store`, which it reads, not writes.
    NavigationTrackingControls(MainWindowState& state, Store::ModelContext& store,
                               QWidget* parent = nullptr);

    DesignSystem::StyledButton* trackingButton() const { return m_button; }
    QLabel* trackedTime() const { return m_time; }
    DesignSystem::RecordingStatusIndicator* indicator() const { return m_indicator; }
    // None until automatic tracking is first found off.
    ManualTrackerControl* manualTimer() const { return m_manualTimer; }

private:
    void refresh();

    MainWindowState& m_state;
    MenuBarLabel* m_today;
    DesignSystem::StyledButton* m_button;
    QLabel* m_time;
    DesignSystem::RecordingStatusIndicator* m_indicator;
    ManualTrackerControl* m_manualTimer = nullptr;
};

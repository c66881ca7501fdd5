// The toolbar's tracking group: the pause and resume pill of the settings record's
// `trackingEnabled` (disabled, saying why, without a record), today's tracked time, and the
// recording indicator. The manual timer that stands beside them when automatic tracking is off
// comes with the activity screens.
#pragma once

#include <QWidget>

class MainWindowState;
class MenuBarLabel;
class QLabel;
namespace DesignSystem {
class RecordingStatusIndicator;
class StyledButton;
} // namespace DesignSystem

class NavigationTrackingControls : public QWidget {
    Q_OBJECT
public:
    explicit NavigationTrackingControls(MainWindowState& state, QWidget* parent = nullptr);

    DesignSystem::StyledButton* trackingButton() const { return m_button; }
    QLabel* trackedTime() const { return m_time; }
    DesignSystem::RecordingStatusIndicator* indicator() const { return m_indicator; }

private:
    void refresh();

    MainWindowState& m_state;
    MenuBarLabel* m_today;
    DesignSystem::StyledButton* m_button;
    QLabel* m_time;
    DesignSystem::RecordingStatusIndicator* m_indicator;
};

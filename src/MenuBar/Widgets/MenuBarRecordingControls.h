// The panel's recording section: the private-mode switch, and beneath it the tracking status
// badge with the button that pauses or resumes recording. Both forward to the panel model.
#pragma once

#include <QWidget>

class MenuBarStatusModel;
class QCheckBox;
class QLabel;
namespace DesignSystem {
class AppActionButton;
class SymbolLabel;
class TrackingStatusBadge;
} // namespace DesignSystem

class MenuBarRecordingControls : public QWidget {
public:
    explicit MenuBarRecordingControls(MenuBarStatusModel& model, QWidget* parent = nullptr);

    QCheckBox* privateModeSwitch() const { return m_switch; }
    QLabel* privateModeLabel() const { return m_switchText; }
    DesignSystem::TrackingStatusBadge* statusBadge() const { return m_badge; }
    // "Pausar" while tracking is on, else "Retomar".
    DesignSystem::AppActionButton* recordingButton() const;

private:
    void refresh();

    MenuBarStatusModel& m_model;
    DesignSystem::SymbolLabel* m_switchSymbol;
    QLabel* m_switchText;
    QCheckBox* m_switch;
    DesignSystem::TrackingStatusBadge* m_badge;
    DesignSystem::AppActionButton* m_pause;
    DesignSystem::AppActionButton* m_resume;
};

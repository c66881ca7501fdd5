// The sheet in which the user reads what usage sharing sends and consents: the disclosure in
// full, the consent box, the version, "Agora não" and "Ativar". It draws the section's model,
// which keeps the tick between openings; "Ativar" closes the sheet before the consent is sent.
#pragma once

#include <QDialog>

class ProfileUsageSharingSectionModel;
class QCheckBox;
namespace DesignSystem {
class AppActionButton;
}

class ProfileUsageDisclosureSheet : public QDialog {
public:
    static constexpr int minimumSheetWidth = 620;
    static constexpr int minimumSheetHeight = 420;

    ProfileUsageDisclosureSheet(ProfileUsageSharingSectionModel& model, QWidget* parent = nullptr);

    QCheckBox* consent() const { return m_consent; }
    DesignSystem::AppActionButton* activateButton() const { return m_activate; }

private:
    void refresh();

    ProfileUsageSharingSectionModel& m_model;
    QCheckBox* m_consent;
    DesignSystem::AppActionButton* m_activate;
};

// The tracking entry's "Tempo rastreado e contribuições" section: by the account and the
// service, a line asking to sign in, the button that opens the consent sheet, or the active
// state with the switch-off; and the service's last message under it. It draws its model.
#pragma once

#include "Settings/Widgets/SettingsFormSection.h"
#include "Sharing/ProfileUsageSharingSectionModel.h"

#include <QPointer>

class AccountSession;
class ProfileUsageDisclosureSheet;
class SettingsSectionRegistry;
namespace DesignSystem {
class AppActionButton;
}

class ProfileUsageSharingSection final : public SettingsFormSection {
    Q_OBJECT
public:
    // `session` is the account session as the service reads it; `sessionSignals` its object.
    ProfileUsageSharingSection(SettingsPageModel& page, ProfileUsageSharing& sharing,
                               AccountSessionController& session, Store::ModelContext& modelContext,
                               QObject* sessionSignals = nullptr, QWidget* parent = nullptr);

    static void addTo(SettingsSectionRegistry& registry, ProfileUsageSharing& sharing,
                      AccountSession& session, Store::ModelContext& modelContext);

    ProfileUsageSharingSectionModel& model() { return m_model; }
    QLabel* signInLabel() const { return m_signIn; }
    DesignSystem::AppActionButton* enableButton() const { return m_enable; }
    DesignSystem::AppActionButton* disableButton() const { return m_disable; }
    QLabel* messageLabel() const { return m_message; }
    ProfileUsageDisclosureSheet* sheet() const;

protected:
    void refresh() override;

private:
    ProfileUsageSharingSectionModel m_model;
    QLabel* m_signIn = nullptr;
    DesignSystem::AppActionButton* m_enable = nullptr;
    QWidget* m_stateRow = nullptr;
    QWidget* m_stateDivider = nullptr;
    DesignSystem::AppActionButton* m_disable = nullptr;
    QLabel* m_message = nullptr;
    QPointer<ProfileUsageDisclosureSheet> m_sheet;
};

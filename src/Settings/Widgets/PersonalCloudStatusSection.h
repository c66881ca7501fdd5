// "Sincronização pessoal", on "Rastreamento" before "Privacidade": where the personal data
// live, as the personal cloud sync coordinator says, and why sync is off on this computer.
// For a state that waits on open work it lists the blockers, and for a changed or unreadable
// account it offers, after a confirmation, to tie the local data to the current account.
#pragma once

#include "Settings/Widgets/SettingsFormSection.h"

class PersonalCloudSyncCoordinator;
class QAbstractButton;
class QToolButton;
class SettingsSectionRegistry;
namespace DesignSystem {
class AppActionButton;
class SymbolLabel;
} // namespace DesignSystem

class PersonalCloudStatusSection final : public SettingsFormSection {
    Q_OBJECT
public:
    // The coordinator must outlive the section.
    PersonalCloudStatusSection(SettingsPageModel& page, PersonalCloudSyncCoordinator& coordinator,
                               QWidget* parent = nullptr);

    // The coordinator must outlive the registry's sections.
    static void addTo(SettingsSectionRegistry& registry, PersonalCloudSyncCoordinator& coordinator);
    static QString notAvailableHereText();

    QWidget* stateRow() const { return m_stateRow; }
    QLabel* stateTitle() const { return m_title; }
    QLabel* detailLabel() const { return m_detail; }
    QToolButton* blockersToggle() const { return m_blockersToggle; }
    QWidget* blockerList() const { return m_blockerList; }
    DesignSystem::AppActionButton* adoptionButton() const { return m_adopt; }

protected:
    void refresh() override;

private:
    void confirmAdoption();

    PersonalCloudSyncCoordinator& m_coordinator;
    QWidget* m_stateRow;
    DesignSystem::SymbolLabel* m_symbol = nullptr;
    QLabel* m_title;
    QLabel* m_detail;
    QToolButton* m_blockersToggle;
    QWidget* m_blockerList;
    DesignSystem::AppActionButton* m_adopt;
    QWidget* m_adoptRow;
};

// "Habilidades do Velmo": per skill, its switch, what it uses and when, its live status line
// and, while it runs, a button that cancels the run. Draws VelmoSkillSettingsSectionModel.
#pragma once

#include "Assistant/VelmoSkillSettingsSectionModel.h"
#include "Settings/Widgets/SettingsFormSection.h"

#include <map>

class QCheckBox;
class QLabel;
namespace DesignSystem {
class AppActionButton;
}

class VelmoSkillSettingsSection final : public SettingsFormSection {
public:
    VelmoSkillSettingsSection(SettingsPageModel& page, Assistant::VelmoSkillControl& control,
                              QWidget* parent = nullptr);

    Assistant::VelmoSkillSettingsSectionModel& model() { return m_model; }
    QCheckBox* switchFor(Assistant::VelmoSkill skill) const { return m_rows.at(skill).toggle; }
    QLabel* statusFor(Assistant::VelmoSkill skill) const { return m_rows.at(skill).status; }
    DesignSystem::AppActionButton* cancelFor(Assistant::VelmoSkill skill) const
    {
        return m_rows.at(skill).cancel;
    }

protected:
    void refresh() override;

private:
    struct RowWidgets {
        QCheckBox* toggle = nullptr;
        QLabel* status = nullptr;
        DesignSystem::AppActionButton* cancel = nullptr;
    };

    Assistant::VelmoSkillSettingsSectionModel m_model;
    std::map<Assistant::VelmoSkill, RowWidgets> m_rows;
};

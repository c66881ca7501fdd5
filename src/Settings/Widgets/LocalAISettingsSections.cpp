/*
 * Registers the skill switches and the model diagnostics for the local-AI page and ties the two
 * together. A change of availability seen by the diagnostics makes the shared skill control
 * refresh its own.
 */
#include "Settings/Widgets/LocalAISettingsSections.h"

#include "Assistant/AILocalDiagnosticsModel.h"
#include "Assistant/VelmoSkillControl.h"
#include "Settings/Widgets/AILocalDiagnosticsSection.h"
#include "Settings/Widgets/SettingsSectionOrder.h"
#include "Settings/Widgets/SettingsSectionRegistry.h"
#include "Settings/Widgets/VelmoSkillSettingsSection.h"

namespace LocalAISettingsSections {

void addTo(SettingsSectionRegistry& registry, Assistant::VelmoSkillControl& control,
           Platform::LanguageModel& model)
{
    registry.add(SettingsSection::localAI, SettingsSectionOrder::assistantSkills,
                 [&control](SettingsPageModel& page) {
                     return new VelmoSkillSettingsSection(page, control);
                 });
    registry.add(SettingsSection::localAI, SettingsSectionOrder::localModelDiagnostics,
                 [&control, &model](SettingsPageModel& page) {
                     // Each section gets its own diagnostics model and owns it, while the skill
                     // control is shared. The control is also the connection's context object, so
                     // the link ends with whichever of the two objects is destroyed first, and a
                     // section that is closed leaves no connection behind.
                     auto* section = new AILocalDiagnosticsSection(
                         page, std::make_unique<Assistant::AILocalDiagnosticsModel>(model));
                     // What the diagnostics learn of the model, the skills' lines follow.
                     QObject::connect(
                         &section->model(),
                         &Assistant::AILocalDiagnosticsSectionModel::availabilityChanged, &control,
                         [&control] { control.refreshAvailability(); });
                     return section;
                 });
}

} // namespace LocalAISettingsSections

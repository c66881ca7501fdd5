#include "Settings/Widgets/SettingsScreens.h"

#include "Screens/Widgets/ScreenAreas.h"
#include "Settings/Widgets/LocalAISettingsSections.h"
#include "Settings/Widgets/SettingsScreenProvider.h"

void addSettingsScreens(ScreenAreas& areas, const SettingsScreenInputs& inputs)
{
    auto* settings = areas.add(std::make_unique<SettingsScreenProvider>(
        inputs.host, inputs.updates, inputs.defaults, inputs.clock, inputs.files));
    LocalAISettingsSections::addTo(settings->sections(), inputs.skills, inputs.languageModel);
}

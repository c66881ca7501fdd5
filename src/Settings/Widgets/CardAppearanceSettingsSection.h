// "Aparência dos cards": the density, the colour accent and the five details of the task cards,
// with a live preview of a fixed sample task drawn as the task list draws its rows.
#pragma once

class SettingsSectionRegistry;

namespace CardAppearanceSettingsSection {

void addTo(SettingsSectionRegistry& registry);

} // namespace CardAppearanceSettingsSection

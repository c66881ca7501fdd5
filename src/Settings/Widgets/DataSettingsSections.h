// The page's sections of the user's data: on "Dados" the export and import of the local data,
// the sample workspace and restoring the defaults; on "Conta" the "Este computador" section that
// deletes the local data. Each action goes to the page model, which asks for the confirmations
// and reports the result line.
#pragma once

class SettingsSectionRegistry;

namespace DataSettingsSections {

void addTo(SettingsSectionRegistry& registry);

} // namespace DataSettingsSections

// "Documentos vigentes": the version of the terms and of the privacy policy in force, and the
// buttons that open each document, and the third-party notices, in a sheet.
#pragma once

class SettingsSectionRegistry;

namespace LegalSettingsSection {

void addTo(SettingsSectionRegistry& registry);

} // namespace LegalSettingsSection

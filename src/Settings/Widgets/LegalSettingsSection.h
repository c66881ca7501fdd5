// "Documentos vigentes": the version of the terms and of the privacy policy in force. This
// build does not carry the documents' texts, so the buttons that would open them say so.
#pragma once

class SettingsSectionRegistry;

namespace LegalSettingsSection {

void addTo(SettingsSectionRegistry& registry);

} // namespace LegalSettingsSection

// "Privacidade", the last section of "Rastreamento": the personal cloud's state, the two
// switches that widen what the tracker stores, what it stores now, and what the tracker reads
// of the desktop: the window titles it is trusted with and the browser pages it reads. The
// desktop asks for neither with a prompt of its own, so both buttons read the tracker again.
#pragma once

class SettingsSectionRegistry;

namespace PrivacySettingsSection {

void addTo(SettingsSectionRegistry& registry);

} // namespace PrivacySettingsSection

// The updates entry: "Este computador" with the installed version, the check's status and the button
// that checks now; and, while the service knows a newer release, that release with its notes
// and the button that downloads, verifies and opens its installer. It holds no state: every
// line comes from the update service and is redrawn when the service changes.
#pragma once

class AppUpdateService;
class SettingsSectionRegistry;

namespace UpdateSettingsSection {

void addTo(SettingsSectionRegistry& registry, AppUpdateService& service);

} // namespace UpdateSettingsSection

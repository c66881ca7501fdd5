// The notification entry's own sections above the meal windows: "Rotinas" with the way to the
// routines page, "Rituais" with the rituals' switch, permission, count, moments and buttons,
// and "Lembretes de tarefas" with the reminders' switch, permission, count and buttons. They
// show the page's notification model and call it; they hold nothing of their own.
#pragma once

class SettingsSectionRegistry;

namespace NotificationSettingsSections {

void addTo(SettingsSectionRegistry& registry);

} // namespace NotificationSettingsSections

// The page's own tracking and planning sections: on "Rastreamento" the automatic tracker, the
// day organisation, "Rastreamento" and "Pausas"; on "Notificações & Rotinas" the meal windows,
// "Janelas". The switches of the tracker and the planner live in the preferences; the rest in
// the settings record.
#pragma once

class SettingsSectionRegistry;

namespace TrackingSettingsSections {

void addTo(SettingsSectionRegistry& registry);

} // namespace TrackingSettingsSections

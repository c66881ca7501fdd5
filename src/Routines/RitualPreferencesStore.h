// The ritual moments' switches and times, kept in the user defaults under "ritual.pref.",
// the moment's raw value, "." and "enabled", "hour" or "minute". Nothing is cached: every read
// sees the latest write. A key that is absent or holds another type reads as the moment's
// default (all enabled: 06:30, 07:10, 15:00 and 21:15); hours and minutes are brought into
// range on reading and on writing.
#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "Routines/RitualNotificationMoment.h"
#include "Routines/RitualPreference.h"

#include <QHash>
#include <QStringList>

namespace RitualPreferencesStore {

RitualPreference defaultPreference(RitualNotificationMoment moment);
// The three keys of the moment: "enabled", "hour", "minute".
QStringList keys(RitualNotificationMoment moment);

RitualPreference
preference(RitualNotificationMoment moment,
           const Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
QHash<RitualNotificationMoment, RitualPreference>
all(const Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
void setPreference(const RitualPreference& preference, RitualNotificationMoment moment,
                   Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
// Removes all twelve keys, moment by moment.
void reset(Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace RitualPreferencesStore

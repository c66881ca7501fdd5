/*
 * Maps a ritual moment to three defaults keys and reads, writes or removes its switch and time
 * through them. The key names come from `key` alone, so reading, writing and reset agree on them.
 */
#include "Routines/RitualPreferencesStore.h"

#include "Model/Common/RawValueEnum.h"

#include <algorithm>

namespace RitualPreferencesStore {

namespace {

QString key(RitualNotificationMoment moment, const char* field)
{
    // `reading` with "hour" gives "ritual.pref.reading.hour". A changed pattern would leave stored
    // choices unread.
    return QStringLiteral("ritual.pref.%1.%2").arg(rawValue(moment), QLatin1String(field));
}

} // namespace

RitualPreference defaultPreference(RitualNotificationMoment moment)
{
    switch (moment) {
    case RitualNotificationMoment::morning:
        return {true, 6, 30};
    case RitualNotificationMoment::reading:
        return {true, 7, 10};
    case RitualNotificationMoment::afternoon:
        return {true, 15, 0};
    case RitualNotificationMoment::evening:
        return {true, 21, 15};
    }
    // A value outside the four moments gets the struct's own defaults: enabled at 00:00.
    return {};
}

QStringList keys(RitualNotificationMoment moment)
{
    return {key(moment, "enabled"), key(moment, "hour"), key(moment, "minute")};
}

RitualPreference preference(RitualNotificationMoment moment, const Platform::UserDefaults& defaults)
{
    const RitualPreference fallback = defaultPreference(moment);
    // Each value falls back by itself: with only the hour stored, the switch and minute are the
    // moment's defaults. Hour and minute are clamped apart, with no carry, so a stored 7:75 reads
    // as 07:59, not 08:15.
    return {defaults.boolValue(key(moment, "enabled")).value_or(fallback.isEnabled),
            std::clamp<qint64>(defaults.integerValue(key(moment, "hour")).value_or(fallback.hour),
                               0, 23),
            std::clamp<qint64>(
                defaults.integerValue(key(moment, "minute")).value_or(fallback.minute), 0, 59)};
}

QHash<RitualNotificationMoment, RitualPreference> all(const Platform::UserDefaults& defaults)
{
    QHash<RitualNotificationMoment, RitualPreference> result;
    // Every moment gets an entry, even when nothing is stored for it.
    for (const RitualNotificationMoment moment : allCases<RitualNotificationMoment>())
        result.insert(moment, preference(moment, defaults));
    return result;
}

void setPreference(const RitualPreference& preference, RitualNotificationMoment moment,
                   Platform::UserDefaults& defaults)
{
    defaults.setBool(key(moment, "enabled"), preference.isEnabled);
    defaults.setInteger(key(moment, "hour"), std::clamp<qint64>(preference.hour, 0, 23));
    defaults.setInteger(key(moment, "minute"), std::clamp<qint64>(preference.minute, 0, 59));
}

void reset(Platform::UserDefaults& defaults)
{
    // Removing the keys, rather than writing the defaults into them, lets later reads follow
    // `defaultPreference`.
    for (const RitualNotificationMoment moment : allCases<RitualNotificationMoment>()) {
        for (const QString& stored : keys(moment))
            defaults.remove(stored);
    }
}

} // namespace RitualPreferencesStore

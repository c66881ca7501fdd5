/*
 * Turns a stored style name into its enum value, with one default for whatever does not convert,
 * and removes the four keys one by one on reset.
 */
#include "Routines/NotificationPreferences.h"

#include "Model/Common/RawValueEnum.h"

namespace NotificationPreferences {

NotificationStyle style(const QString& key, const Platform::UserDefaults& defaults)
{
    return fromRaw<NotificationStyle>(defaults.stringValue(key).value_or(QString()))
        .value_or(NotificationStyle::bannerSound);
}

void reset(Platform::UserDefaults& defaults)
{
    for (const QString& key : {ritualStyleKey, taskReminderStyleKey, ruleNotifyStyleKey, soundKey})
        defaults.remove(key);
}

} // namespace NotificationPreferences

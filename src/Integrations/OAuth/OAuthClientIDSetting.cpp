/*
 * Trims on saving and again on reading, so an id of nothing but spaces counts as unset and yields
 * the caller's default, even if it was stored by other means.
 */
#include "Integrations/OAuth/OAuthClientIDSetting.h"

#include "Platform/Defaults/UserDefaults.h"

namespace OAuthClientIDSetting {

QString read(const Platform::UserDefaults& defaults, const QString& key,
             const QString& buildDefault)
{
    const QString stored = defaults.stringValue(key).value_or(QString()).trimmed();
    return stored.isEmpty() ? buildDefault : stored;
}

void save(Platform::UserDefaults& defaults, const QString& key, const QString& clientID)
{
    const QString trimmed = clientID.trimmed();
    if (trimmed.isEmpty())
        defaults.remove(key);
    else
        defaults.setString(key, trimmed);
}

} // namespace OAuthClientIDSetting

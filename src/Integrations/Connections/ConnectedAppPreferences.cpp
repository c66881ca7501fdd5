/*
 * Reads and writes the Google account chosen for each feature in the user defaults. The keys end
 * in the feature's raw text, so changing that text would lose sight of choices already stored.
 */
#include "Integrations/Connections/ConnectedAppPreferences.h"

#include "Platform/Defaults/UserDefaults.h"

QString ConnectedAppPreferences::googleAccountKey(ConnectedAppFeature feature)
{
    return QStringLiteral("connectedApp.googleAccount.") + rawValue(feature);
}

std::optional<QString>
ConnectedAppPreferences::googleAccountEmail(const Platform::UserDefaults& defaults,
                                            ConnectedAppFeature feature)
{
    return defaults.stringValue(googleAccountKey(feature));
}

void ConnectedAppPreferences::setGoogleAccountEmail(Platform::UserDefaults& defaults,
                                                    const std::optional<QString>& email,
                                                    ConnectedAppFeature feature)
{
    // An empty e-mail is still a value and is stored; only none removes the key.
    if (email)
        defaults.setString(googleAccountKey(feature), *email);
    else
        defaults.remove(googleAccountKey(feature));
}

// Which Google account serves each feature: its e-mail, as written, under
// "connectedApp.googleAccount.email" and "connectedApp.googleAccount.calendar", which the
// inbox and the calendar read. Main thread only.
#pragma once

#include "Integrations/Connections/ConnectedAppFeature.h"

#include <optional>

namespace Platform {
class UserDefaults;
}

namespace ConnectedAppPreferences {

QString googleAccountKey(ConnectedAppFeature feature);
std::optional<QString> googleAccountEmail(const Platform::UserDefaults& defaults,
                                          ConnectedAppFeature feature);
// Stored unchanged; none removes the choice.
void setGoogleAccountEmail(Platform::UserDefaults& defaults, const std::optional<QString>& email,
                           ConnectedAppFeature feature);

} // namespace ConnectedAppPreferences

// The one pending navigation request in a defaults suite, kept as the data of its JSON
// document under "app.navigation.pending-request.v1". Each save replaces the previous
// request. A value that cannot be read (of another type, or not a request document) counts as
// no request: it is never applied and never removed, and the next save replaces it.
#pragma once

#include "App/Navigation/AppNavigationRequest.h"

#include <optional>

namespace Platform {
class UserDefaults;
}

namespace AppNavigationRequestStore {

inline const QString key = QStringLiteral("app.navigation.pending-request.v1");

std::optional<AppNavigationRequest> pending(const Platform::UserDefaults& defaults);
// Used by every writer: the navigator and the notification actions.
void save(const AppNavigationRequest& request, Platform::UserDefaults& defaults);
// Removes the stored request, but only when it can be read and its id is `id`.
void clear(const QUuid& id, Platform::UserDefaults& defaults);

} // namespace AppNavigationRequestStore

// The connected services' page, "Apps conectados": its stored id stays "connectedApps".
#pragma once

#include "Model/Tasks/PageDestination.h"

namespace ConnectedAppsPages {
inline constexpr PageDestination connectedApps{u"connectedApps", u"Apps conectados",
                                               u"app.connected.to.app.below.fill",
                                               u"app.connected.to.app.below.fill"};
} // namespace ConnectedAppsPages

// What the update notice needs of the update service: the newer release, handed out at most
// once per version. No update service exists yet, so nothing implements it.
#pragma once

#include "App/Upkeep/AppReleaseInfo.h"

#include <optional>

class AppUpdateNotificationSource {
public:
    virtual ~AppUpdateNotificationSource() = default;
    // The release to announce; none when there is none or it was announced already.
    virtual std::optional<AppReleaseInfo> consumeNotificationIfNeeded() = 0;
};

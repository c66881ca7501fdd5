// What the update notice needs of the update service: the newer release, handed out at most
// once per version.
#pragma once

#include "Settings/Update/AppReleaseInfo.h"

#include <optional>

class AppUpdateNotificationSource {
public:
    virtual ~AppUpdateNotificationSource() = default;
    // The release to announce; none when there is none or it was announced already.
    virtual std::optional<AppReleaseInfo> consumeNotificationIfNeeded() = 0;
};

class AppUpdateService;

// The update service as the notice's source.
class AppUpdateServiceNotices final : public AppUpdateNotificationSource {
public:
    explicit AppUpdateServiceNotices(AppUpdateService& service) : m_service(service) {}
    std::optional<AppReleaseInfo> consumeNotificationIfNeeded() override;

private:
    AppUpdateService& m_service;
};

// The user's default browser, reached through the desktop (xdg-open or the portal).
#pragma once

#include "Platform/WebAuth/WebAuthBrowser.h"

namespace Platform {

class DesktopWebAuthBrowser final : public WebAuthBrowser {
public:
    bool open(const QUrl& url) override;
};

} // namespace Platform

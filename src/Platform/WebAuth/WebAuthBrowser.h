// Where a browser sign-in's authorisation page is opened: the user's own browser, through the
// desktop, in the app; a scripted browser in the tests.
#pragma once

#include <QUrl>

namespace Platform {

class WebAuthBrowser {
public:
    virtual ~WebAuthBrowser() = default;
    // False when the page could not be handed to a browser.
    virtual bool open(const QUrl& url) = 0;
};

} // namespace Platform

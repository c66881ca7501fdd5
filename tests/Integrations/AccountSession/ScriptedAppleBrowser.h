// A browser for the web sign-in with Apple: it reads Apple's authorisation page it is handed,
// plays the person signing in by making Apple's form post to the backend's callback (the
// page's "redirect_uri"), and keeps the address the backend sends it back to on the
// application's scheme, which a test then delivers as the desktop would.
#pragma once

#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/WebAuth/WebAuthBrowser.h"

#include <QList>
#include <QUrl>
#include <optional>

class ScriptedAppleBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl& url) override;

    // The Apple user who signs in, and the name Apple gives the first time.
    QString appleUser = QStringLiteral("001234.apple-user.0001");
    std::optional<QString> name = QStringLiteral("Ana Souza");

    QList<QUrl> openedPages;
    // Where the backend sent the browser once Apple answered; none until then.
    std::optional<QUrl> callback;

private:
    Platform::NetworkHttpTransport m_transport;
};

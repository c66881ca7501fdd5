// A browser for the sign-in tests, in place of the desktop's: it opens the authorisation page
// on the local server playing the provider (so the server records it), then follows the
// redirect the provider would send, calling the loopback address named in the page's
// "redirect_uri" with a code and the page's state (or the state a test makes of it). Its requests
// go through a real transport.
#pragma once

#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/WebAuth/WebAuthBrowser.h"

#include <QList>
#include <QUrlQuery>
#include <functional>
#include <optional>

class ScriptedBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl& url) override;

    // What the provider hands back in the redirect; none sends no "code" item at all.
    std::optional<QString> code = QStringLiteral("4/code-ção");
    // The "error" item the provider sends back instead, as when the user refuses consent.
    std::optional<QString> providerError;
    // Makes the state sent back from the page's own (a test's forged or altered state).
    std::function<QString(const QString&)> rewriteState;
    // False: the page opens and the user never finishes (the browser is closed).
    bool finishes = true;
    bool opens = true;

    QList<QUrl> openedPages;
    // The query of the last page opened.
    QUrlQuery lastQuery() const { return QUrlQuery(openedPages.value(openedPages.size() - 1)); }
    // What the loopback page answered the browser.
    int redirectStatus = 0;
    QByteArray redirectPage;

private:
    Platform::NetworkHttpTransport m_transport;
};

// Runs the browser part of the web sign-in with Apple: opens Apple's authorisation page in the
// user's browser and waits, at most ten minutes, for the backend to send the browser back on
// the application's own scheme. The address reaches the program from the desktop (a second
// launch hands it to the running one); `receiveCallback` takes it only for the one pending
// presentation, once, while its state matches and its time runs. The ticket in it is useless
// without the code verifier this process keeps, so a program that claims the scheme gains
// nothing. Main thread.
#pragma once

#include "Integrations/ForumIdentity/ForumIdentityError.h"
#include "Integrations/OAuth/AppSchemeCallbackGate.h"

#include <QFuture>
#include <QObject>
#include <QUrl>
#include <chrono>

namespace Platform {
template <class T, class E> class Result;
class Clock;
class Timers;
class WebAuthBrowser;
} // namespace Platform

class ForumBrowserSignInPresenter final : public QObject {
public:
    static inline const QString callbackScheme = QStringLiteral("ov-velmo-external-auth");
    static constexpr std::chrono::seconds timeLimit{600};
    // Why an address is refused when no sign-in waits for it, or it was taken already.
    static const QString noPendingSignInText;

    using Presented = Platform::Result<QUrl, ForumIdentityError>;

    ForumBrowserSignInPresenter(Platform::WebAuthBrowser& browser, const Platform::Clock& clock,
                                Platform::Timers& timers, QObject* parent = nullptr);
    ~ForumBrowserSignInPresenter() override;

    // The callback address, or why the presentation ended: `authorizationInProgress` while
    // another runs, `providerFailed` when no browser took the page, `cancelled`, or
    // `expiredChallenge` once the time ran out.
    QFuture<Presented> present(const QUrl& authorizationURL);
    // Ends the pending presentation as cancelled.
    void cancel();
    bool isPresenting() const { return m_gate.isWaiting(); }

    // Offers an address the desktop handed over: none when the pending presentation took it,
    // otherwise the text that says why it was refused.
    std::optional<QString> receiveCallback(const QUrl& url);

private:
    Platform::WebAuthBrowser& m_browser;
    Platform::Timers& m_timers;
    AppSchemeCallbackGate m_gate;
};

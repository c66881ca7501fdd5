/*
 * Connects the browser with the callback gate, which holds the one pending attempt. `present`
 * opens the gate for the state in the address, opens the page and sets a timer. Its future ends
 * when `receiveCallback` offers a matching address, when `cancel` is called or when the time runs
 * out. A refusal is translated twice: `ending` serves the caller of `present`, `refusalText`
 * whoever handed over an address.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInPresenter.h"

#include "Integrations/ForumIdentity/ForumBrowserSignInError.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Result.h"
#include "Platform/WebAuth/WebAuthBrowser.h"

#include <QUrlQuery>

using Refusal = AppSchemeCallbackGate::Refusal;

const QString ForumBrowserSignInPresenter::noPendingSignInText = QStringLiteral(
    "Nenhum login com a Apple está aguardando esta resposta. Inicie sessão novamente.");

namespace {

// The caller of `present` tells apart only a busy gate and an expired attempt; the other refusals
// read as a cancellation.
ForumIdentityError ending(Refusal refusal)
{
    switch (refusal) {
    case Refusal::busy:
        return ForumIdentityError::of(ForumIdentityError::Kind::authorizationInProgress);
    case Refusal::expired:
        return ForumIdentityError::of(ForumIdentityError::Kind::expiredChallenge);
    case Refusal::cancelled:
    case Refusal::noAttempt:
    case Refusal::wrongScheme:
    case Refusal::stateMismatch:
        break;
    }
    return ForumIdentityError::of(ForumIdentityError::Kind::cancelled);
}

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::noAttempt:
    case Refusal::busy:
    case Refusal::cancelled:
        return ForumBrowserSignInPresenter::noPendingSignInText;
    case Refusal::expired:
        return QStringLiteral(
            "O tempo para concluir o login com a Apple terminou. Inicie sessão novamente.");
    case Refusal::stateMismatch:
        return ForumIdentityError::of(ForumIdentityError::Kind::invalidState).errorDescription();
    case Refusal::wrongScheme:
        break;
    }
    return ForumBrowserSignInErrors::errorDescription(ForumBrowserSignInError::invalidCallback);
}

} // namespace

ForumBrowserSignInPresenter::ForumBrowserSignInPresenter(Platform::WebAuthBrowser& browser,
                                                         const Platform::Clock& clock,
                                                         Platform::Timers& timers, QObject* parent)
    : QObject(parent), m_browser(browser), m_timers(timers), m_gate(callbackScheme, clock)
{
}

ForumBrowserSignInPresenter::~ForumBrowserSignInPresenter() = default;

QFuture<ForumBrowserSignInPresenter::Presented>
ForumBrowserSignInPresenter::present(const QUrl& authorizationURL)
{
    const QStringList states =
        QUrlQuery(authorizationURL).allQueryItemValues(QStringLiteral("state"), QUrl::FullyDecoded);
    // Tested before the gate is touched, so a second call leaves the pending presentation as it
    // was.
    if (m_gate.isWaiting())
        return QtFuture::makeReadyFuture(Presented(Platform::failure(
            ForumIdentityError::of(ForumIdentityError::Kind::authorizationInProgress))));
    // The gate needs one state to match the callback against; an address with none, or with two,
    // cannot start an attempt.
    if (states.size() != 1)
        return QtFuture::makeReadyFuture(Presented(
            Platform::failure(ForumIdentityError::of(ForumIdentityError::Kind::providerFailed))));
    // The gate opens before the browser does, so that even an immediate callback finds an attempt
    // waiting.
    QFuture<Presented> presented =
        m_gate.begin(states.front(), timeLimit)
            .then(QtFuture::Launch::Sync, [](const AppSchemeCallbackGate::Callback& callback) {
                return callback ? Presented(callback.value())
                                : Presented(Platform::failure(ending(callback.error())));
            });
    // The gate must be released here, or the next `present` would be turned away as busy. The
    // caller gets `providerFailed` and not the cancellation that this causes in `presented`.
    if (!m_browser.open(authorizationURL)) {
        m_gate.cancel();
        return QtFuture::makeReadyFuture(Presented(
            Platform::failure(ForumIdentityError::of(ForumIdentityError::Kind::providerFailed))));
    }
    // The timer is not stopped when an attempt ends early. If one ends after 60 s and another
    // begins at 100 s, the first timer fires at 600 s, when the second still has 100 s left. Hence
    // the call is to expire an attempt only if it is due.
    m_timers.after(timeLimit, this, [this] { m_gate.expireIfDue(); });
    return presented;
}

void ForumBrowserSignInPresenter::cancel()
{
    m_gate.cancel();
}

std::optional<QString> ForumBrowserSignInPresenter::receiveCallback(const QUrl& url)
{
    if (const std::optional<Refusal> refused = m_gate.offer(url))
        return refusalText(*refused);
    return std::nullopt;
}

/*
 * Runs one browser sign-in at a time. present() registers the attempt's state with the gate, opens
 * the browser and arms a timer; the returned future then ends through receiveCallback(), cancel()
 * or the time limit. Refusals from the gate are translated twice: into an identity error for
 * whoever awaits the future, and into a text for whoever delivered the address.
 */
#include "Integrations/AppleIdentity/AppleWebSignInPresenter.h"

#include "Integrations/AppleIdentity/AppleWebSignInError.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Result.h"
#include "Platform/WebAuth/WebAuthBrowser.h"

#include <QUrlQuery>

using Refusal = AppSchemeCallbackGate::Refusal;

const QString AppleWebSignInPresenter::noPendingSignInText = QStringLiteral(
    "Nenhum login com a Apple está aguardando esta resposta. Inicie sessão novamente.");

namespace {

// Only a busy gate and an expiry keep a meaning of their own; every other refusal ends the attempt
// as cancelled.
AppleIdentityError ending(Refusal refusal)
{
    switch (refusal) {
    case Refusal::busy:
        return AppleIdentityError::of(AppleIdentityError::Kind::authorizationInProgress);
    case Refusal::expired:
        return AppleIdentityError::of(AppleIdentityError::Kind::expiredChallenge);
    case Refusal::cancelled:
    case Refusal::noAttempt:
    case Refusal::wrongScheme:
    case Refusal::stateMismatch:
        break;
    }
    return AppleIdentityError::of(AppleIdentityError::Kind::cancelled);
}

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::noAttempt:
    case Refusal::busy:
    case Refusal::cancelled:
        return AppleWebSignInPresenter::noPendingSignInText;
    case Refusal::expired:
        return QStringLiteral(
            "O tempo para concluir o login com a Apple terminou. Inicie sessão novamente.");
    case Refusal::stateMismatch:
        return AppleIdentityError::of(AppleIdentityError::Kind::invalidState).errorDescription();
    case Refusal::wrongScheme:
        break;
    }
    return AppleWebSignInErrors::errorDescription(AppleWebSignInError::invalidCallback);
}

} // namespace

AppleWebSignInPresenter::AppleWebSignInPresenter(Platform::WebAuthBrowser& browser,
                                                 const Platform::Clock& clock,
                                                 Platform::Timers& timers, QObject* parent)
    : QObject(parent), m_browser(browser), m_timers(timers), m_gate(callbackScheme, clock)
{
}

AppleWebSignInPresenter::~AppleWebSignInPresenter() = default;

QFuture<AppleWebSignInPresenter::Presented>
AppleWebSignInPresenter::present(const QUrl& authorizationURL)
{
    // The expected state is read from the authorization address itself, so it must occur exactly
    // once: with none there is nothing to match a callback against, and with two it would be
    // unclear which one counts.
    const QStringList states =
        QUrlQuery(authorizationURL).allQueryItemValues(QStringLiteral("state"), QUrl::FullyDecoded);
    if (m_gate.isWaiting())
        return QtFuture::makeReadyFuture(Presented(Platform::failure(
            AppleIdentityError::of(AppleIdentityError::Kind::authorizationInProgress))));
    if (states.size() != 1)
        return QtFuture::makeReadyFuture(Presented(
            Platform::failure(AppleIdentityError::of(AppleIdentityError::Kind::providerFailed))));
    // The gate has to be waiting before the browser opens, or a quick callback would find no
    // attempt.
    QFuture<Presented> presented =
        m_gate.begin(states.front(), timeLimit)
            .then(QtFuture::Launch::Sync, [](const AppSchemeCallbackGate::Callback& callback) {
                return callback ? Presented(callback.value())
                                : Presented(Platform::failure(ending(callback.error())));
            });
    // Cancelling frees the gate for the next attempt; the caller gets providerFailed from a new
    // future, not the cancellation that the gate reports.
    if (!m_browser.open(authorizationURL)) {
        m_gate.cancel();
        return QtFuture::makeReadyFuture(Presented(
            Platform::failure(AppleIdentityError::of(AppleIdentityError::Kind::providerFailed))));
    }
    // Nothing here stops the timer when an attempt ends early, so it can fire while a later one is
    // waiting; that is why it asks for expiry only if due.
    m_timers.after(timeLimit, this, [this] { m_gate.expireIfDue(); });
    return presented;
}

void AppleWebSignInPresenter::cancel()
{
    m_gate.cancel();
}

// No value means that the gate took the address; otherwise the result is the text explaining the
// refusal.
std::optional<QString> AppleWebSignInPresenter::receiveCallback(const QUrl& url)
{
    if (const std::optional<Refusal> refused = m_gate.offer(url))
        return refusalText(*refused);
    return std::nullopt;
}

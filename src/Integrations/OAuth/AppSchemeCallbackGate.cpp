/*
 * Holds at most one waiting attempt, made of the expected state, a deadline and a promise.
 * Whichever way it ends, by an accepted URL, expiry or cancellation, it goes through one function
 * that empties the slot and settles the promise. The gate runs no timer: a deadline is noticed
 * only when a URL is offered or expireIfDue is called.
 */
#include "Integrations/OAuth/AppSchemeCallbackGate.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <QUrlQuery>

struct AppSchemeCallbackGate::Attempt {
    QString state;
    QDateTime deadline;
    QPromise<Callback> promise;
};

AppSchemeCallbackGate::AppSchemeCallbackGate(QString scheme, const Platform::Clock& clock)
    : m_scheme(scheme.toLower()), m_clock(clock)
{
}

AppSchemeCallbackGate::~AppSchemeCallbackGate()
{
    // Settles a waiting attempt, so its future gets a result before the gate is gone.
    cancel();
}

QFuture<AppSchemeCallbackGate::Callback>
AppSchemeCallbackGate::begin(const QString& state, std::chrono::seconds timeLimit)
{
    // An empty state is turned down with the same answer as a second attempt.
    if (m_attempt || state.isEmpty())
        return QtFuture::makeReadyFuture(Callback(Platform::failure(Refusal::busy)));
    m_attempt = std::make_unique<Attempt>();
    m_attempt->state = state;
    m_attempt->deadline = m_clock.now().addSecs(timeLimit.count());
    m_attempt->promise.start();
    return m_attempt->promise.future();
}

std::optional<AppSchemeCallbackGate::Refusal> AppSchemeCallbackGate::offer(const QUrl& url)
{
    if (url.scheme().toLower() != m_scheme)
        return Refusal::wrongScheme;
    if (!m_attempt)
        return Refusal::noAttempt;
    // The deadline itself is already too late: with a limit of 120 seconds, second 120 expires.
    // This comes before the state check, so a late URL ends the attempt even when its state
    // differs.
    if (m_clock.now() >= m_attempt->deadline) {
        finish(Platform::failure(Refusal::expired));
        return Refusal::expired;
    }
    // A URL that repeats "state" is refused even if one of the values matches.
    const QStringList states =
        QUrlQuery(url).allQueryItemValues(QStringLiteral("state"), QUrl::FullyDecoded);
    if (states.size() != 1 || states.front() != m_attempt->state)
        return Refusal::stateMismatch;
    finish(url);
    return std::nullopt;
}

void AppSchemeCallbackGate::cancel()
{
    if (m_attempt)
        finish(Platform::failure(Refusal::cancelled));
}

void AppSchemeCallbackGate::expireIfDue()
{
    if (m_attempt && m_clock.now() >= m_attempt->deadline)
        finish(Platform::failure(Refusal::expired));
}

// Needs a waiting attempt; callers check for one first.
void AppSchemeCallbackGate::finish(Callback result)
{
    // Taken out first: whatever runs on the result may begin the next attempt.
    const std::unique_ptr<Attempt> attempt = std::move(m_attempt);
    attempt->promise.addResult(std::move(result));
    attempt->promise.finish();
}

/*
 * Queues keyring work on a single worker thread and finishes it on the owner's thread, where
 * defaults and revisions are touched. For pasted GitHub and Bitbucket tokens, a save writes the
 * connection date first, runs the store's function on the worker, then either takes the date back
 * or raises the revision. Clears take the same last step, `pastedTokenChanged`, while plain reads
 * change neither dates nor revisions.
 */
#include "Integrations/Connections/ConnectedAppCredentials.h"

#include "Platform/Async/ShutdownBudget.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"

ConnectedAppCredentials::ConnectedAppCredentials(Platform::Keychain& keychain,
                                                 Platform::UserDefaults& defaults,
                                                 const Platform::Clock& clock,
                                                 ConnectedAppLifecycle& lifecycle, QObject* parent)
    : QObject(parent), m_keychain(std::make_shared<Platform::ClosableKeychain>(keychain)),
      m_defaults(defaults), m_clock(clock), m_lifecycle(lifecycle),
      m_worker(std::make_unique<QThreadPool>())
{
    // One thread is what keeps the jobs in the order asked; with more, two changes of the same
    // item could overlap.
    m_worker->setMaxThreadCount(1);
    // The worker's thread stays while the app lives, so a read never waits for a new thread.
    m_worker->setExpiryTimeout(-1);
}

ConnectedAppCredentials::~ConnectedAppCredentials()
{
    // Closing comes before the wait so that queued jobs fail quickly and the wait is spent on the
    // call already running.
    m_keychain->close();
    // The held call's thread ends with the process; its job keeps the closed keychain alive
    // through the shared pointer.
    if (!Platform::ShutdownBudget::wait(longestWaitOnClose, [this](QDeadlineTimer deadline) {
            // When this times out the pool is released and not deleted, because its destructor
            // would wait for the held call without limit.
            return m_worker->waitForDone(int(deadline.remainingTime()));
        }))
        (void)m_worker.release();
    // Answers the worker gave but this thread has not taken are cancelled with the rest.
    m_answers.close();
}

void ConnectedAppCredentials::forget(const QStringList& addedDates)
{
    for (const QString& key : addedDates)
        m_defaults.remove(key);
}

QDateTime ConnectedAppCredentials::now() const
{
    return m_clock.now();
}

QFuture<bool>
ConnectedAppCredentials::savePastedToken(ConnectedAppID provider, const QString& token,
                                         bool (*save)(Platform::Keychain&, const QString&))
{
    const bool blank = token.trimmed().isEmpty();
    // Saving a blank token counts as a clear, so no date is written for it. If the store's call
    // succeeds, a blank token ends as saved false and cleared true, and a real one the other way
    // round.
    const QStringList added = blank ? QStringList()
                                    : ConnectedAppMetadata::rememberConnection(
                                          m_defaults, provider, std::nullopt, m_clock.now());
    return onKeychain([token, save](Platform::Keychain& keychain) { return save(keychain, token); })
        .then(this, [this, provider, blank, added](bool done) {
            // Only the dates this call added are taken back; the date of an earlier connection
            // stays when replacing its token fails.
            if (!done)
                forget(added);
            return pastedTokenChanged(provider, done && !blank, done && blank);
        });
}

bool ConnectedAppCredentials::pastedTokenChanged(ConnectedAppID provider, bool saved, bool cleared)
{
    const bool changed = saved || cleared;
    // The dates go before the revision is raised, so whoever reacts to the revision no longer
    // finds them.
    if (cleared)
        ConnectedAppMetadata::clearConnection(m_defaults, provider);
    // A pasted token has no account or feature, so its key holds the provider alone. A clear
    // raises the revision through this same call.
    if (changed)
        m_lifecycle.didConnect(ConnectedAppConnectionKey{provider, QString(), std::nullopt});
    return changed;
}

QFuture<std::optional<QString>> ConnectedAppCredentials::gitHubToken()
{
    return onKeychain(
        [](Platform::Keychain& keychain) { return GitHubTokenStore::token(keychain); });
}

QFuture<bool> ConnectedAppCredentials::saveGitHubToken(const QString& token)
{
    return savePastedToken(ConnectedAppID::github, token, &GitHubTokenStore::save);
}

QFuture<bool> ConnectedAppCredentials::clearGitHubToken()
{
    return onKeychain(
               [](Platform::Keychain& keychain) { return GitHubTokenStore::clear(keychain); })
        .then(this, [this](bool done) {
            // A failed clear passes false twice, which leaves dates and revision untouched and
            // answers false.
            return pastedTokenChanged(ConnectedAppID::github, false, done);
        });
}

QFuture<std::optional<QString>> ConnectedAppCredentials::bitbucketToken()
{
    return onKeychain(
        [](Platform::Keychain& keychain) { return BitbucketTokenStore::token(keychain); });
}

QFuture<bool> ConnectedAppCredentials::saveBitbucketToken(const QString& token)
{
    return savePastedToken(ConnectedAppID::bitbucket, token, &BitbucketTokenStore::save);
}

QFuture<bool> ConnectedAppCredentials::clearBitbucketToken()
{
    return onKeychain(
               [](Platform::Keychain& keychain) { return BitbucketTokenStore::clear(keychain); })
        .then(this, [this](bool done) {
            // As with GitHub, the dates are dropped only once the keyring has confirmed the clear.
            return pastedTokenChanged(ConnectedAppID::bitbucket, false, done);
        });
}

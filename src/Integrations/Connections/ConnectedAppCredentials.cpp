#include "Integrations/Connections/ConnectedAppCredentials.h"

ConnectedAppCredentials::ConnectedAppCredentials(Platform::Keychain& keychain,
                                                 Platform::UserDefaults& defaults,
                                                 const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_keychain(keychain), m_defaults(defaults), m_clock(clock)
{
    m_worker.setMaxThreadCount(1);
    // The worker's thread stays while the app lives, so a read never waits for a new thread.
    m_worker.setExpiryTimeout(-1);
}

ConnectedAppCredentials::~ConnectedAppCredentials()
{
    m_worker.waitForDone();
}

bool ConnectedAppCredentials::pastedTokenChanged(ConnectedAppID provider, bool saved, bool cleared)
{
    const bool changed = saved || cleared;
    if (saved)
        ConnectedAppMetadata::rememberConnection(m_defaults, provider, std::nullopt, m_clock.now());
    if (cleared)
        ConnectedAppMetadata::clearConnection(m_defaults, provider);
    if (changed)
        ConnectedAppLifecycle::shared().didConnect(
            ConnectedAppConnectionKey{provider, QString(), std::nullopt});
    return changed;
}

QFuture<std::optional<QString>> ConnectedAppCredentials::gitHubToken()
{
    return onKeychain(
        [](Platform::Keychain& keychain) { return GitHubTokenStore::token(keychain); });
}

QFuture<bool> ConnectedAppCredentials::saveGitHubToken(const QString& token)
{
    const bool blank = token.trimmed().isEmpty();
    return onKeychain([token](Platform::Keychain& keychain) {
               return GitHubTokenStore::save(keychain, token);
           })
        .then(this, [this, blank](bool done) {
            return pastedTokenChanged(ConnectedAppID::github, done && !blank, done && blank);
        });
}

QFuture<bool> ConnectedAppCredentials::clearGitHubToken()
{
    return onKeychain(
               [](Platform::Keychain& keychain) { return GitHubTokenStore::clear(keychain); })
        .then(this, [this](bool done) {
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
    const bool blank = token.trimmed().isEmpty();
    return onKeychain([token](Platform::Keychain& keychain) {
               return BitbucketTokenStore::save(keychain, token);
           })
        .then(this, [this, blank](bool done) {
            return pastedTokenChanged(ConnectedAppID::bitbucket, done && !blank, done && blank);
        });
}

QFuture<bool> ConnectedAppCredentials::clearBitbucketToken()
{
    return onKeychain(
               [](Platform::Keychain& keychain) { return BitbucketTokenStore::clear(keychain); })
        .then(this, [this](bool done) {
            return pastedTokenChanged(ConnectedAppID::bitbucket, false, done);
        });
}

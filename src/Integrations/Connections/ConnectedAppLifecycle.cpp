/*
 * Tells whether a connection is still the one a piece of work began with, by comparing counters
 * copied at the start with the live ones. `didConnect` moves the counter of one key,
 * `didDisconnect` that of a whole provider, which makes the earlier snapshots of all its
 * connections stale at once. Work that starts before the account is known copies the whole table,
 * and the account found later is looked up in that copy.
 */
#include "Integrations/Connections/ConnectedAppLifecycle.h"

#include "Platform/Core/NotificationCenter.h"

void ConnectedAppLifecycle::didConnect(const ConnectedAppConnectionKey& key)
{
    // `operator[]` starts an unknown key at 0, so its first connection makes it 1.
    ++m_revisions[key]; // unsigned: wraps at 2^64
    Platform::NotificationCenter::defaultCenter().post(didChangeNotification);
}

void ConnectedAppLifecycle::didDisconnect(ConnectedAppID provider)
{
    // The keys' own counters stay as they are. A snapshot taken at (key 3, provider 0) meets (3,
    // 1) after this and is stale, and a reconnect moves on to (4, 1).
    ++m_providerRevisions[provider];
    Platform::NotificationCenter::defaultCenter().post(didChangeNotification);
}

quint64 ConnectedAppLifecycle::revision(const ConnectedAppConnectionKey& key) const
{
    // A key that was never bumped reads as 0 and is not inserted; lookups in copied tables use the
    // same default, so the two agree.
    return m_revisions.value(key, 0);
}

quint64 ConnectedAppLifecycle::providerRevision(ConnectedAppID provider) const
{
    return m_providerRevisions.value(provider, 0);
}

ConnectedAppLifecycle::Snapshot
ConnectedAppLifecycle::snapshot(const ConnectedAppConnectionKey& key) const
{
    return {key, revision(key), providerRevision(key.provider), this};
}

bool ConnectedAppLifecycle::isCurrent(const Snapshot& snapshot) const
{
    // Tested for equality, not order, so a counter that wraps still differs from the copy.
    return revision(snapshot.key) == snapshot.revision &&
           providerRevision(snapshot.key.provider) == snapshot.providerRevision;
}

bool ConnectedAppLifecycle::isCurrent(const Snapshot& snapshot,
                                      const ConnectedAppConnectionKey& key) const
{
    return snapshot.key == key && isCurrent(snapshot);
}

ConnectedAppLifecycle::AuthorizationSnapshot
ConnectedAppLifecycle::authorizationSnapshot(ConnectedAppID provider,
                                             ConnectedAppFeature feature) const
{
    // Copies every key's counter because the account is still open; QHash shares its data, so the
    // real copying waits for the next bump.
    return {provider, feature, m_revisions, providerRevision(provider), this};
}

ConnectedAppLifecycle::AccountAuthorizationSnapshot
ConnectedAppLifecycle::authorizationSnapshot(ConnectedAppID provider) const
{
    return {provider, m_revisions, providerRevision(provider), this};
}

ConnectedAppLifecycle::Snapshot
ConnectedAppLifecycle::connectionSnapshot(const AuthorizationSnapshot& auth,
                                          const QString& account) const
{
    const auto key = ConnectedAppConnectionKey::of(auth.provider, account, auth.feature);
    return {key, auth.revisions.value(key, 0), auth.providerRevision, this};
}

bool ConnectedAppLifecycle::copiedRevisionIsLive(
    const QHash<ConnectedAppConnectionKey, quint64>& copied, const ConnectedAppConnectionKey& key,
    ConnectedAppID provider, quint64 copiedProviderRevision) const
{
    // An account absent from the copy counts as 0 there; if it was connected meanwhile the live
    // counter is 1, and the check fails.
    return copied.value(key, 0) == revision(key) &&
           copiedProviderRevision == providerRevision(provider);
}

bool ConnectedAppLifecycle::isCurrent(const AuthorizationSnapshot& auth,
                                      const QString& account) const
{
    return copiedRevisionIsLive(auth.revisions,
                                ConnectedAppConnectionKey::of(auth.provider, account, auth.feature),
                                auth.provider, auth.providerRevision);
}

bool ConnectedAppLifecycle::isCurrent(const AccountAuthorizationSnapshot& auth,
                                      const QString& account) const
{
    return copiedRevisionIsLive(auth.revisions,
                                ConnectedAppConnectionKey::of(auth.provider, account, std::nullopt),
                                auth.provider, auth.providerRevision);
}

QHash<ConnectedAppConnectionKey, ConnectedAppLifecycle::HealthIssue>
ConnectedAppLifecycle::currentHealthIssues(
    const QHash<ConnectedAppConnectionKey, HealthIssue>& issues) const
{
    QHash<ConnectedAppConnectionKey, HealthIssue> current;
    // The issue's own snapshot decides; the key it is filed under is only carried over.
    for (auto it = issues.begin(); it != issues.end(); ++it)
        if (isCurrent(it->snapshot))
            current.insert(it.key(), it.value());
    return current;
}

// The revision counters of connections, one per connection key and one per provider; the
// process has one, kept by its credentials (`ConnectedAppCredentials::lifecycle`). Work that uses a
// connection captures a snapshot before it starts and drops its result when the snapshot is no
// longer current: the user disconnected, reconnected or the token was replaced while a request was
// in flight. Every bump posts "OrvVelmoConnectedAppsDidChange" on the default notification centre,
// after the counter moved. Nothing is persisted; counters only grow (wrapping at 2^64). Main thread
// only.
#pragma once

#include "Integrations/Connections/ConnectedAppConnectionKey.h"

#include <QHash>
#include <QList>

class ConnectedAppLifecycle {
public:
    static inline const QString didChangeNotification =
        QStringLiteral("OrvVelmoConnectedAppsDidChange");

    // Each snapshot keeps the lifecycle it was taken from, so that work holding one can check
    // it later without being handed the lifecycle again; one from none is never current.
    struct Snapshot {
        ConnectedAppConnectionKey key;
        quint64 revision = 0;
        quint64 providerRevision = 0;
        const ConnectedAppLifecycle* lifecycle = nullptr;
        bool operator==(const Snapshot&) const = default;
        bool isCurrent() const { return lifecycle && lifecycle->isCurrent(*this); }
    };
    // Taken before the account is known (a sign-in, the choice of a stored token).
    struct AuthorizationSnapshot {
        ConnectedAppID provider = ConnectedAppID::google;
        ConnectedAppFeature feature = ConnectedAppFeature::email;
        QHash<ConnectedAppConnectionKey, quint64> revisions;
        quint64 providerRevision = 0;
        const ConnectedAppLifecycle* lifecycle = nullptr;
    };
    // The same for providers whose connections have no feature.
    struct AccountAuthorizationSnapshot {
        ConnectedAppID provider = ConnectedAppID::jira;
        QHash<ConnectedAppConnectionKey, quint64> revisions;
        quint64 providerRevision = 0;
        const ConnectedAppLifecycle* lifecycle = nullptr;
        bool isCurrent(const QString& account) const
        {
            return lifecycle && lifecycle->isCurrent(*this, account);
        }
    };
    struct HealthIssue {
        QString message;
        Snapshot snapshot;
    };
    template <class T> struct ResultBatch {
        Snapshot snapshot;
        QList<T> values;
    };

    ConnectedAppLifecycle() = default;
    // A copy would count apart from the connections it was taken from.
    ConnectedAppLifecycle(const ConnectedAppLifecycle&) = delete;
    ConnectedAppLifecycle& operator=(const ConnectedAppLifecycle&) = delete;

    void didConnect(const ConnectedAppConnectionKey& key);
    void didDisconnect(ConnectedAppID provider);

    Snapshot snapshot(const ConnectedAppConnectionKey& key) const;
    bool isCurrent(const Snapshot& snapshot) const;
    // Also requires the snapshot to belong to `key`, compared exactly.
    bool isCurrent(const Snapshot& snapshot, const ConnectedAppConnectionKey& key) const;

    AuthorizationSnapshot authorizationSnapshot(ConnectedAppID provider,
                                                ConnectedAppFeature feature) const;
    AccountAuthorizationSnapshot authorizationSnapshot(ConnectedAppID provider) const;
    // Reads only `auth`: a bump after it was taken makes the derived snapshot stale.
    Snapshot connectionSnapshot(const AuthorizationSnapshot& auth, const QString& account) const;
    bool isCurrent(const AuthorizationSnapshot& auth, const QString& account) const;
    bool isCurrent(const AccountAuthorizationSnapshot& auth, const QString& account) const;

    QHash<ConnectedAppConnectionKey, HealthIssue>
    currentHealthIssues(const QHash<ConnectedAppConnectionKey, HealthIssue>& issues) const;
    template <class T> QList<T> currentValues(const QList<ResultBatch<T>>& batches) const
    {
        QList<T> values;
        for (const ResultBatch<T>& batch : batches)
            if (isCurrent(batch.snapshot))
                values += batch.values;
        return values;
    }

private:
    quint64 revision(const ConnectedAppConnectionKey& key) const;
    quint64 providerRevision(ConnectedAppID provider) const;
    bool copiedRevisionIsLive(const QHash<ConnectedAppConnectionKey, quint64>& copied,
                              const ConnectedAppConnectionKey& key, ConnectedAppID provider,
                              quint64 copiedProviderRevision) const;

    QHash<ConnectedAppConnectionKey, quint64> m_revisions;
    QHash<ConnectedAppID, quint64> m_providerRevisions;
};

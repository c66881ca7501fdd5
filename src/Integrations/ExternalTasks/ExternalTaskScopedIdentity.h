// A remote task as seen through one connected account: the same task read through two
// accounts has two scoped identities. Its key names an imported task everywhere.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskConnectionScope.h"
#include "Integrations/ExternalTasks/ExternalTaskRemoteIdentity.h"

class ExternalTaskScopedIdentity {
public:
    // None when the two providers differ.
    static std::optional<ExternalTaskScopedIdentity>
    make(const ExternalTaskConnectionScope& connectionScope,
         const ExternalTaskRemoteIdentity& remoteIdentity);

    const ExternalTaskConnectionScope& connectionScope() const { return m_connectionScope; }
    const ExternalTaskRemoteIdentity& remoteIdentity() const { return m_remoteIdentity; }
    ExternalTaskProvider provider() const { return m_remoteIdentity.provider(); }

    // The scope's key, then the remote identity's, each length-prefixed again.
    QString storageKey() const;

    // {"connectionScope": {...}, "remoteIdentity": {...}}.
    QJsonObject toJson() const;
    static Platform::Result<ExternalTaskScopedIdentity, QString> fromJson(const QJsonValue& json);

    bool operator==(const ExternalTaskScopedIdentity&) const = default;

private:
    ExternalTaskScopedIdentity(ExternalTaskConnectionScope connectionScope,
                               ExternalTaskRemoteIdentity remoteIdentity);

    ExternalTaskConnectionScope m_connectionScope;
    ExternalTaskRemoteIdentity m_remoteIdentity;
};

size_t qHash(const ExternalTaskScopedIdentity& identity, size_t seed = 0);

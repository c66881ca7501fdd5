/*
 * Joins a connection scope and a remote identity into one value that exists only if both name the
 * same provider. The constructor is private, so make is the gate for that rule, and fromJson goes
 * through it too after reading the two halves. The storage key and the hash are built from both
 * halves, as equality is.
 */
#include "Integrations/ExternalTasks/ExternalTaskScopedIdentity.h"

#include "Integrations/ExternalTasks/ExternalTaskIdentityJson.h"
#include "Integrations/ExternalTasks/ExternalTaskLengthPrefixedKey.h"
#include "Platform/Core/Result.h"

#include <QHashFunctions>

using Platform::failure;

ExternalTaskScopedIdentity::ExternalTaskScopedIdentity(ExternalTaskConnectionScope connectionScope,
                                                       ExternalTaskRemoteIdentity remoteIdentity)
    : m_connectionScope(std::move(connectionScope)), m_remoteIdentity(std::move(remoteIdentity))
{
}

std::optional<ExternalTaskScopedIdentity>
ExternalTaskScopedIdentity::make(const ExternalTaskConnectionScope& connectionScope,
                                 const ExternalTaskRemoteIdentity& remoteIdentity)
{
    // Because of this test provider() can answer from the remote half alone.
    if (connectionScope.provider() != remoteIdentity.provider())
        return std::nullopt;
    return ExternalTaskScopedIdentity(connectionScope, remoteIdentity);
}

// Scope first, remote identity second: the order is part of the key, so swapping them would change
// the id of every overlay.
QString ExternalTaskScopedIdentity::storageKey() const
{
    return ExternalTaskLengthPrefixedKey::of(
        {m_connectionScope.storageKey(), m_remoteIdentity.storageKey()});
}

QJsonObject ExternalTaskScopedIdentity::toJson() const
{
    return {{QStringLiteral("connectionScope"), m_connectionScope.toJson()},
            {QStringLiteral("remoteIdentity"), m_remoteIdentity.toJson()}};
}

Platform::Result<ExternalTaskScopedIdentity, QString>
ExternalTaskScopedIdentity::fromJson(const QJsonValue& json)
{
    const auto fields = ExternalTaskIdentityJson::object(json);
    if (!fields)
        return failure(fields.error());
    // Presence is tested before either half is read, so that the error names the absent key.
    for (const char* key : {"connectionScope", "remoteIdentity"})
        if (!fields->contains(QLatin1String(key)))
            return failure(
                QStringLiteral("No value associated with key \"%1\".").arg(QLatin1String(key)));
    const auto scope =
        ExternalTaskConnectionScope::fromJson(fields->value(QStringLiteral("connectionScope")));
    if (!scope)
        return failure(scope.error());
    const auto remote =
        ExternalTaskRemoteIdentity::fromJson(fields->value(QStringLiteral("remoteIdentity")));
    if (!remote)
        return failure(remote.error());
    const auto identity = make(scope.value(), remote.value());
    if (!identity)
        return failure(
            QStringLiteral("remoteIdentity: Connection and remote task providers do not match."));
    return *identity;
}

size_t qHash(const ExternalTaskScopedIdentity& identity, size_t seed)
{
    // Equal identities must hash alike, so this takes the same two parts that equality compares.
    return qHashMulti(seed, identity.connectionScope(), identity.remoteIdentity());
}

/*
 * Builds, stores and restores the pair of provider and account id that names a connection. The
 * constructor is private, so make, which trims and refuses an empty id, is the way in for callers
 * and for stored JSON alike.
 */
#include "Integrations/ExternalTasks/ExternalTaskConnectionScope.h"

#include "Integrations/ExternalTasks/ExternalTaskIdentityJson.h"
#include "Integrations/ExternalTasks/ExternalTaskLengthPrefixedKey.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Platform/Core/Result.h"

#include <QHashFunctions>

using Platform::failure;

ExternalTaskConnectionScope::ExternalTaskConnectionScope(ExternalTaskProvider provider,
                                                         QString remoteAccountID)
    : m_provider(provider), m_remoteAccountID(std::move(remoteAccountID))
{
}

std::optional<ExternalTaskConnectionScope>
ExternalTaskConnectionScope::make(ExternalTaskProvider provider, const QString& remoteAccountID)
{
    QString account = ExternalTaskText::trimmed(remoteAccountID);
    if (account.isEmpty())
        return std::nullopt;
    return ExternalTaskConnectionScope(provider, std::move(account));
}

QString ExternalTaskConnectionScope::storageKey() const
{
    // The raw provider value goes into the key, so changing it would change the keys of scopes
    // already stored.
    return ExternalTaskLengthPrefixedKey::of(
        {ExternalTaskProviders::rawValue(m_provider), m_remoteAccountID});
}

QJsonObject ExternalTaskConnectionScope::toJson() const
{
    return {{QStringLiteral("provider"), ExternalTaskProviders::rawValue(m_provider)},
            {QStringLiteral("remoteAccountID"), m_remoteAccountID}};
}

Platform::Result<ExternalTaskConnectionScope, QString>
ExternalTaskConnectionScope::fromJson(const QJsonValue& json)
{
    using namespace ExternalTaskIdentityJson;
    // Each step returns the first fault it meets: not an object, then the provider, then the
    // account id.
    const auto fields = object(json);
    if (!fields)
        return failure(fields.error());
    const auto provider = ExternalTaskIdentityJson::provider(fields.value());
    if (!provider)
        return failure(provider.error());
    const auto account = string(fields.value(), QStringLiteral("remoteAccountID"));
    if (!account)
        return failure(account.error());
    // Stored text passes through make again: " abc " is restored as "abc", and an id of spaces
    // alone is refused with the message below.
    const auto scope = make(provider.value(), account.value());
    if (!scope)
        return failure(
            QStringLiteral("remoteAccountID: External task connection scope is incomplete."));
    return *scope;
}

size_t qHash(const ExternalTaskConnectionScope& scope, size_t seed)
{
    // Hashes the same two fields that equality compares, so equal scopes land in the same bucket.
    return qHashMulti(seed, int(scope.provider()), scope.remoteAccountID());
}

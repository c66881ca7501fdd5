/*
 * Creates, stores and compares the identity of a provider's task. New and stored identities both
 * pass through `make`, which trims and checks the identifiers before calling the private
 * constructor, so the other methods can rely on non-empty parts. `toJson` and `fromJson` must
 * agree on the field names, or stored identities no longer read.
 */
#include "Integrations/ExternalTasks/ExternalTaskRemoteIdentity.h"

#include "Integrations/ExternalTasks/ExternalTaskIdentityJson.h"
#include "Integrations/ExternalTasks/ExternalTaskLengthPrefixedKey.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Platform/Core/Result.h"

#include <QHashFunctions>

using Platform::failure;

ExternalTaskRemoteIdentity::ExternalTaskRemoteIdentity(ExternalTaskProvider provider,
                                                       QString workspaceID, QString taskID)
    : m_provider(provider), m_workspaceID(std::move(workspaceID)), m_taskID(std::move(taskID))
{
}

std::optional<ExternalTaskRemoteIdentity>
ExternalTaskRemoteIdentity::make(ExternalTaskProvider provider, const QString& workspaceID,
                                 const QString& taskID)
{
    // Trimming before the test means an identifier of spaces alone counts as empty, and " 42 " and
    // "42" give equal identities.
    QString workspace = ExternalTaskText::trimmed(workspaceID);
    QString task = ExternalTaskText::trimmed(taskID);
    if (workspace.isEmpty() || task.isEmpty())
        return std::nullopt;
    return ExternalTaskRemoteIdentity(provider, std::move(workspace), std::move(task));
}

QString ExternalTaskRemoteIdentity::storageKey() const
{
    // The length prefixes keep neighbouring parts apart: workspace "ab" with task "c" and
    // workspace "a" with task "bc" would otherwise run together as the same text. Changing the
    // order of the parts changes the keys.
    return ExternalTaskLengthPrefixedKey::of(
        {ExternalTaskProviders::rawValue(m_provider), m_workspaceID, m_taskID});
}

QJsonObject ExternalTaskRemoteIdentity::toJson() const
{
    return {{QStringLiteral("provider"), ExternalTaskProviders::rawValue(m_provider)},
            {QStringLiteral("workspaceID"), m_workspaceID},
            {QStringLiteral("taskID"), m_taskID}};
}

Platform::Result<ExternalTaskRemoteIdentity, QString>
ExternalTaskRemoteIdentity::fromJson(const QJsonValue& json)
{
    using namespace ExternalTaskIdentityJson;
    const auto fields = object(json);
    if (!fields)
        return failure(fields.error());
    // The namespace is spelled out because plain `provider` would name the variable being declared
    // here. Fields are read one after another, and the first that fails gives the error.
    const auto provider = ExternalTaskIdentityJson::provider(fields.value());
    if (!provider)
        return failure(provider.error());
    const auto workspace = string(fields.value(), QStringLiteral("workspaceID"));
    if (!workspace)
        return failure(workspace.error());
    const auto task = string(fields.value(), QStringLiteral("taskID"));
    if (!task)
        return failure(task.error());
    // Going through `make` again trims stored text too and refuses an identifier that is present
    // but blank.
    const auto identity = make(provider.value(), workspace.value(), task.value());
    if (!identity)
        return failure(QStringLiteral("taskID: External task identity is incomplete."));
    return *identity;
}

size_t qHash(const ExternalTaskRemoteIdentity& identity, size_t seed)
{
    // Hashes the same three fields that `==` compares, as `QHash` and `QSet` need equal identities
    // to have equal hashes. A field added to the class would join the defaulted comparison by
    // itself, but not this hash.
    return qHashMulti(seed, int(identity.provider()), identity.workspaceID(), identity.taskID());
}

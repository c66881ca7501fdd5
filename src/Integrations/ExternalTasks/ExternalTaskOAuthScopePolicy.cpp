/*
 * Holds the scope list of each provider and compares a grant with it; the request text and the
 * check both come from requiredScopes, so they cannot drift apart.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthScopePolicy.h"

#include "Integrations/ExternalTasks/ExternalTaskText.h"

#include <QSet>

namespace ExternalTaskOAuthScopePolicy {

QStringList requiredScopes(ExternalTaskProvider provider)
{
    // Entries must be lower case, because accepts lowers only the granted side.
    switch (provider) {
    case ExternalTaskProvider::jira:
        return {QStringLiteral("offline_access"), QStringLiteral("read:jira-work"),
                QStringLiteral("read:me")};
    case ExternalTaskProvider::asana:
        return {QStringLiteral("tasks:read"), QStringLiteral("users:read")};
    }
    return {};
}

QString authorizationScope(ExternalTaskProvider provider)
{
    return requiredScopes(provider).join(QLatin1Char(' '));
}

bool accepts(const QStringList& granted, ExternalTaskProvider provider)
{
    QSet<QString> scopes;
    for (const QString& scope : granted)
        if (const QString normalized = ExternalTaskText::trimmed(scope).toLower();
            !normalized.isEmpty())
            scopes.insert(normalized);
    const QStringList required = requiredScopes(provider);
    // Comparing sets ignores order and repeats: " READ:ME" given twice counts as one "read:me".
    return scopes == QSet<QString>(required.cbegin(), required.cend());
}

} // namespace ExternalTaskOAuthScopePolicy

/*
 * Converts providers to and from their stored and shown names; `fromRaw` searches with `rawValue`
 * itself, so both directions share one spelling.
 */
#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

namespace ExternalTaskProviders {

QString rawValue(ExternalTaskProvider provider)
{
    switch (provider) {
    case ExternalTaskProvider::jira:
        return QStringLiteral("jira");
    case ExternalTaskProvider::asana:
        return QStringLiteral("asana");
    }
    return {};
}

std::optional<ExternalTaskProvider> fromRaw(const QString& raw)
{
    // Case counts, so "Jira" finds nothing. A provider left out of `allCases` could be stored but
    // not read back.
    for (const ExternalTaskProvider provider : allCases)
        if (rawValue(provider) == raw)
            return provider;
    return std::nullopt;
}

QString displayName(ExternalTaskProvider provider)
{
    switch (provider) {
    case ExternalTaskProvider::jira:
        return QStringLiteral("Jira");
    case ExternalTaskProvider::asana:
        return QStringLiteral("Asana");
    }
    return {};
}

} // namespace ExternalTaskProviders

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

// Where the providers are: fixed in the application, a local server's in tests.
#pragma once

#include "Integrations/ExternalTasks/AsanaReadOnlyApi.h"
#include "Integrations/ExternalTasks/JiraReadOnlyApi.h"

#include <QUrl>

struct ExternalTaskProviderEndpoints {
    QUrl jiraGateway = JiraReadOnlyApi::defaultGateway();
    QUrl asanaHost = AsanaReadOnlyApi::defaultHost();
    // The origin under which Asana shows every account's tasks.
    QUrl asanaWebApplication = QUrl(QStringLiteral("https://app.asana.com"));
    // Where the consent pages are: Atlassian's authorisation host and Asana's web host.
    QUrl jiraAuthorization = QUrl(QStringLiteral("https://auth.atlassian.com"));
    QUrl asanaAuthorization = QUrl(QStringLiteral("https://app.asana.com"));
};

// Records the external-task tests build on: a Jira account that confirmed its e-mail, and
// remote records assigned to it.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskConnectionIdentity.h"
#include "Integrations/ExternalTasks/ExternalTaskRemoteRecord.h"

namespace ExternalTaskSamples {

inline ExternalTaskConnectionIdentity jiraConnection()
{
    return {ExternalTaskProvider::jira,
            QStringLiteral("u7"),
            QStringLiteral("ana@exemplo.com.br"),
            {ExternalTaskTrustedWebOrigin::of(QStringLiteral("acme.atlassian.net"))}};
}

inline ExternalTaskRemoteIdentity
remoteIdentity(const QString& taskID, ExternalTaskProvider provider = ExternalTaskProvider::jira)
{
    return *ExternalTaskRemoteIdentity::make(provider, QStringLiteral("w1"), taskID);
}

// Open, assigned by account, due on a day: imported as it stands.
inline ExternalTaskRemoteRecord record(const QString& taskID, const QString& title)
{
    return ExternalTaskRemoteRecord{
        .identity = remoteIdentity(taskID),
        .title = title,
        .details = std::nullopt,
        .projectName = std::nullopt,
        .statusName = QStringLiteral("Em andamento"),
        .webURL = std::nullopt,
        .repositoryURLs = {},
        .assignee = {QStringLiteral("u7"), std::nullopt, false},
        .state = ExternalTaskRemoteRecord::State::open,
        .timing = {QStringLiteral("2026-05-04"), std::nullopt, std::nullopt},
        .remoteUpdatedAt = std::nullopt,
    };
}

} // namespace ExternalTaskSamples

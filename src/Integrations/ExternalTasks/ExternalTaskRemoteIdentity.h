// Which task at the provider: the provider, the workspace or site that holds it and the
// task's own identifier, both trimmed and never empty.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

class ExternalTaskRemoteIdentity {
public:
    // None when the trimmed workspace or task identifier is empty.
    static std::optional<ExternalTaskRemoteIdentity>
    make(ExternalTaskProvider provider, const QString& workspaceID, const QString& taskID);

    ExternalTaskProvider provider() const { return m_provider; }
    const QString& workspaceID() const { return m_workspaceID; }
    const QString& taskID() const { return m_taskID; }

    // Provider, workspace and task, length-prefixed.
    QString storageKey() const;

    // {"provider", "workspaceID", "taskID"}.
    QJsonObject toJson() const;
    // The stored form validated like a new identity; the error is a debug text.
    static Platform::Result<ExternalTaskRemoteIdentity, QString> fromJson(const QJsonValue& json);

    bool operator==(const ExternalTaskRemoteIdentity&) const = default;

private:
    ExternalTaskRemoteIdentity(ExternalTaskProvider provider, QString workspaceID, QString taskID);

    ExternalTaskProvider m_provider;
    QString m_workspaceID;
    QString m_taskID;
};

size_t qHash(const ExternalTaskRemoteIdentity& identity, size_t seed = 0);

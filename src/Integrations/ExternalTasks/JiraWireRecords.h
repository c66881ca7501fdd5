// The Atlassian answers the Jira client reads, decoded strictly: exact keys, other keys
// ignored, a missing required key or a value of another type failing the whole answer.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskRemoteRecord.h"
#include "Integrations/ExternalTasks/JiraAccessibleResource.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

namespace JiraWireRecords {

struct UserIdentity {
    QString accountID;
    QString email;
    std::optional<QString> accountStatus;
};

struct Resource {
    QString id;
    QString name;
    QString url;
    QStringList scopes;
};

struct Issue {
    QString id;
    QString key;
    std::optional<QString> summary;
    // The description's text, flattened.
    std::optional<QString> description;
    std::optional<QString> projectName;
    std::optional<QString> statusName;
    std::optional<QString> statusCategoryKey;
    bool hasAssignee = false;
    std::optional<QString> assigneeAccountID;
    std::optional<QString> assigneeEmail;
    std::optional<QString> dueDate;
    std::optional<qint64> timeEstimate;
    std::optional<QString> updated;
};

struct Search {
    QList<Issue> issues;
    std::optional<QString> nextPageToken;
    bool isLast = false;
};

struct Cursor {
    QString cloudID;
    std::optional<QString> nextPageToken;
};

std::optional<UserIdentity> userIdentity(const QByteArray& body);
std::optional<QList<Resource>> resources(const QByteArray& body);
std::optional<Search> search(const QByteArray& body);

QJsonObject cursorJson(const Cursor& cursor);
std::optional<Cursor> cursor(const QJsonObject& json);

} // namespace JiraWireRecords

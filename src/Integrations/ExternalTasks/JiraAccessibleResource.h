// A Jira Cloud site the token may read, and the listing of them.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

struct JiraAccessibleResource {
    // Trimmed, 1 to 1,024 bytes.
    QString cloudID;
    QString name;
    // Always a bare https origin.
    QUrl siteURL;
    // Lower-cased.
    QSet<QString> scopes;

    bool operator==(const JiraAccessibleResource&) const = default;
};

struct JiraAccessibleResourceSnapshot {
    // By cloud id, ascending.
    QList<JiraAccessibleResource> resources;
    // The listed sites that could not be read.
    qint64 rejectedRecordCount = 0;

    bool operator==(const JiraAccessibleResourceSnapshot&) const = default;
};

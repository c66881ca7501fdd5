// The Asana answers the Asana client reads, each inside the envelope's "data", decoded
// strictly: exact keys, other keys ignored, a missing required key or a value of another
// type failing the whole answer.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace AsanaWireRecords {

struct Workspace {
    QString gid;
    std::optional<QString> name;
};

struct User {
    QString gid;
    QString email;
    QList<Workspace> workspaces;
};

struct Task {
    QString gid;
    std::optional<QString> name;
    std::optional<QString> notes;
    std::optional<bool> completed;
    std::optional<QString> assigneeGID;
    std::optional<QString> dueAt;
    std::optional<QString> dueOn;
    std::optional<QString> modifiedAt;
    std::optional<QString> permalinkURL;
    std::optional<QString> assigneeStatus;
};

struct NextPage {
    std::optional<QString> offset;
};

struct TaskPage {
    QList<Task> tasks;
    // Absent or null: the last page of the workspace.
    std::optional<NextPage> nextPage;
};

struct Cursor {
    QString workspaceGID;
    std::optional<QString> offset;
};

std::optional<User> user(const QByteArray& body);
std::optional<TaskPage> tasks(const QByteArray& body);

QJsonObject cursorJson(const Cursor& cursor);
std::optional<Cursor> cursor(const QJsonObject& json);

} // namespace AsanaWireRecords

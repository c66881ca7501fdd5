/*
 * Turns Asana's JSON answers, and the paging position built from them, into plain records and
 * back. Both answer readers hand decode a lambda that first steps into "data"; the task reader
 * then converts each element with one shared helper and picks up "next_page" beside "data". The
 * cursor pair is separate: it stores a workspace and an offset under two fixed keys and reads them
 * back.
 */
#include "Integrations/ExternalTasks/AsanaWireRecords.h"

#include "Integrations/ExternalTasks/ExternalTaskWireJson.h"

using ExternalTaskWireJson::optionalBoolean;
using ExternalTaskWireJson::optionalString;
using Platform::JsonDecoder;

namespace {

AsanaWireRecords::Task asanaTask(const JsonDecoder& in)
{
    AsanaWireRecords::Task read;
    // The gid is the one required key; each of the others may be missing and then stays empty in
    // the record.
    read.gid = in.member(u"gid").string();
    read.name = optionalString(in, u"name");
    read.notes = optionalString(in, u"notes");
    read.completed = optionalBoolean(in, u"completed");
    // The assignee is a nested object of which only its gid is kept, so a task with no assignee
    // and an assignee without a gid both leave assigneeGID empty.
    if (const auto assignee = in.optionalMember(u"assignee"))
        read.assigneeGID = optionalString(*assignee, u"gid");
    read.dueAt = optionalString(in, u"due_at");
    read.dueOn = optionalString(in, u"due_on");
    read.modifiedAt = optionalString(in, u"modified_at");
    read.permalinkURL = optionalString(in, u"permalink_url");
    read.assigneeStatus = optionalString(in, u"assignee_status");
    return read;
}

} // namespace

namespace AsanaWireRecords {

std::optional<User> user(const QByteArray& body)
{
    return ExternalTaskWireJson::decode<User>(body, [](const JsonDecoder& envelope) {
        const JsonDecoder in = envelope.member(u"data");
        // The list starts empty and is filled below in the order of the answer; no sorting happens
        // here.
        User read{in.member(u"gid").string(), in.member(u"email").string(), {}};
        const JsonDecoder workspaces = in.member(u"workspaces");
        for (qsizetype index = 0; index < workspaces.count(); ++index) {
            const JsonDecoder workspace = workspaces.element(index);
            read.workspaces.push_back(
                {workspace.member(u"gid").string(), optionalString(workspace, u"name")});
        }
        return read;
    });
}

std::optional<TaskPage> tasks(const QByteArray& body)
{
    return ExternalTaskWireJson::decode<TaskPage>(body, [](const JsonDecoder& envelope) {
        TaskPage page;
        const JsonDecoder data = envelope.member(u"data");
        for (qsizetype index = 0; index < data.count(); ++index)
            page.tasks.push_back(asanaTask(data.element(index)));
        // An object without an offset still sets nextPage, with an empty offset inside, so callers
        // can tell it from a last page, where nextPage itself is empty.
        if (const auto next = envelope.optionalMember(u"next_page"))
            page.nextPage = NextPage{optionalString(*next, u"offset")};
        return page;
    });
}

QJsonObject cursorJson(const Cursor& cursor)
{
    return ExternalTaskWireJson::cursorJson(QStringLiteral("workspaceGID"), cursor.workspaceGID,
                                            QStringLiteral("offset"), cursor.offset);
}

std::optional<Cursor> cursor(const QJsonObject& json)
{
    // The key names must match those cursorJson writes, or stored cursors no longer read back.
    const auto fields = ExternalTaskWireJson::cursorFields(json, QStringLiteral("workspaceGID"),
                                                           QStringLiteral("offset"));
    if (!fields)
        return std::nullopt;
    return Cursor{fields->first, fields->second};
}

} // namespace AsanaWireRecords

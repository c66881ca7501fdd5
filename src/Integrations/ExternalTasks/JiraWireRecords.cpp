/*
 * Decodes Jira's JSON bodies into plain records and converts paging cursors to and from JSON. Each
 * body decoder hands a reading function to ExternalTaskWireJson::decode and yields none when the
 * body does not fit. Required values are read with member(), optional ones through the optional
 * helpers, and that choice decides what makes an answer fail. Nothing is judged here: whether an
 * account, site or issue is acceptable is left to the caller.
 */
#include "Integrations/ExternalTasks/JiraWireRecords.h"

#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Integrations/ExternalTasks/ExternalTaskWireJson.h"

using ExternalTaskWireJson::optionalInteger;
using ExternalTaskWireJson::optionalString;
using Platform::JsonDecoder;

namespace {

// A document node's own text and its children's, trimmed, blank parts dropped, joined by one
// space; none when nothing is left. The node's type is read but not used.
std::optional<QString> adfPlainText(const JsonDecoder& node)
{
    // The node's own text goes first and the children follow in document order, which keeps the
    // reading order.
    QStringList parts;
    if (const auto text = optionalString(node, u"text"))
        parts.push_back(*text);
    optionalString(node, u"type");
    if (const auto content = node.optionalMember(u"content"))
        for (qsizetype index = 0; index < content->count(); ++index)
            if (const auto child = adfPlainText(content->element(index)))
                parts.push_back(*child);
    // Parts such as "Fix ", a blank and "login" become "Fix login".
    QStringList kept;
    for (const QString& part : parts)
        if (const QString trimmed = ExternalTaskText::trimmed(part); !trimmed.isEmpty())
            kept.push_back(trimmed);
    // None rather than an empty string, so an empty branch adds nothing to its parent and an empty
    // description counts as absent.
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(QLatin1Char(' '));
}

// None both when the object is missing and when it has no name.
std::optional<QString> namedField(const JsonDecoder& fields, QStringView key)
{
    if (const auto named = fields.optionalMember(key))
        return optionalString(*named, u"name");
    return std::nullopt;
}

// Only id, key and the fields object are required; an issue without one of them fails the whole
// search answer.
JiraWireRecords::Issue jiraIssue(const JsonDecoder& in)
{
    JiraWireRecords::Issue read;
    read.id = in.member(u"id").string();
    read.key = in.member(u"key").string();
    const JsonDecoder fields = in.member(u"fields");
    read.summary = optionalString(fields, u"summary");
    if (const auto description = fields.optionalMember(u"description"))
        read.description = adfPlainText(*description);
    read.projectName = namedField(fields, u"project");
    if (const auto status = fields.optionalMember(u"status")) {
        read.statusName = optionalString(*status, u"name");
        if (const auto category = status->optionalMember(u"statusCategory"))
            read.statusCategoryKey = optionalString(*category, u"key");
    }
    if (const auto assignee = fields.optionalMember(u"assignee")) {
        // Set by the object's presence alone, so an assignee whose account id and e-mail are both
        // withheld still differs from no assignee.
        read.hasAssignee = true;
        read.assigneeAccountID = optionalString(*assignee, u"accountId");
        read.assigneeEmail = optionalString(*assignee, u"emailAddress");
    }
    // Dates stay as text at this stage; issueRecord() parses the update time and passes the due
    // date on unchanged.
    read.dueDate = optionalString(fields, u"duedate");
    read.timeEstimate = optionalInteger(fields, u"timeestimate");
    read.updated = optionalString(fields, u"updated");
    return read;
}

} // namespace

namespace JiraWireRecords {

// The e-mail is required, so an answer without it gives none. The status may be missing here,
// though JiraReadOnlyApi::identity() then refuses the account.
std::optional<UserIdentity> userIdentity(const QByteArray& body)
{
    return ExternalTaskWireJson::decode<UserIdentity>(body, [](const JsonDecoder& in) {
        return UserIdentity{in.member(u"account_id").string(), in.member(u"email").string(),
                            optionalString(in, u"account_status")};
    });
}

// The root is an array, kept in the order sent. An entry without one of its four keys fails the
// whole list and is not counted as a rejected site.
std::optional<QList<Resource>> resources(const QByteArray& body)
{
    return ExternalTaskWireJson::decode<QList<Resource>>(body, [](const JsonDecoder& in) {
        QList<Resource> listed;
        for (qsizetype index = 0; index < in.count(); ++index) {
            const JsonDecoder entry = in.element(index);
            listed.push_back({entry.member(u"id").string(), entry.member(u"name").string(),
                              entry.member(u"url").string(), entry.member(u"scopes").strings()});
        }
        return listed;
    });
}

std::optional<Search> search(const QByteArray& body)
{
    return ExternalTaskWireJson::decode<Search>(body, [](const JsonDecoder& in) {
        Search page;
        const JsonDecoder issues = in.member(u"issues");
        for (qsizetype index = 0; index < issues.count(); ++index)
            page.issues.push_back(jiraIssue(issues.element(index)));
        page.nextPageToken = optionalString(in, u"nextPageToken");
        // Required, because page() needs it to tell a finished site from a page that lost its
        // token.
        page.isLast = in.member(u"isLast").boolean();
        return page;
    });
}

// The key names must match those in cursor(), which reads this JSON back on a later call.
QJsonObject cursorJson(const Cursor& cursor)
{
    return ExternalTaskWireJson::cursorJson(QStringLiteral("cloudID"), cursor.cloudID,
                                            QStringLiteral("nextPageToken"), cursor.nextPageToken);
}

std::optional<Cursor> cursor(const QJsonObject& json)
{
    const auto fields = ExternalTaskWireJson::cursorFields(json, QStringLiteral("cloudID"),
                                                           QStringLiteral("nextPageToken"));
    if (!fields)
        return std::nullopt;
    // The pair follows the order of the key names passed above: cloud id first, then the token.
    return Cursor{fields->first, fields->second};
}

} // namespace JiraWireRecords

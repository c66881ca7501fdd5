/*
 * Runs the Asana client against a local HTTP server that plays the provider. A test scripts the
 * reply for a path, waits for the client's answer through resultOf, then checks the parsed value
 * or the error and, where it matters, the query the server recorded. A scripted reply serves more
 * than one request, so one script can answer several pages. The paging test feeds nextCursor back
 * through cursor() and page(), which keep the token, workspaces and account constant, so the
 * cursor alone decides what is read next.
 */
#include "Integrations/ExternalTasks/AsanaReadOnlyApi.h"
#include "ExternalTaskClientFixture.h"
#include "Integrations/ExternalTasks/ExternalTaskCursorCodec.h"
#include "Platform/Core/Result.h"

namespace AsanaReadOnlyApiTestCases {

using TransportKind = ExternalTaskTransportError::Kind;

const QString token = QStringLiteral("asana-token");

// The base class is constructed first, so the transport, clock and server address already exist
// when api is initialised from them.
class AsanaReadOnlyApiTest : public ExternalTaskClientFixture {
protected:
    AsanaReadOnlyApi api{transport, clock, server.baseUrl()};
    // The paging test relies on this order, "1" before "2", and the cursor test relies on "7" not
    // being in the list.
    const QList<AsanaWorkspace> workspaces{{QStringLiteral("1"), QStringLiteral("Casa")},
                                           {QStringLiteral("2"), QStringLiteral("Escritório")}};

    ExternalTaskConnectionIdentity connection() const
    {
        return {ExternalTaskProvider::asana,
                QStringLiteral("99"),
                QStringLiteral("ana@exemplo.com"),
                {}};
    }
    // The scope names the same provider and account 99 as connection(). Both make results are
    // dereferenced directly, so value must be a text that ExternalTaskPageCursor::make accepts.
    ExternalTaskPageCursor cursor(const QString& value) const
    {
        return *ExternalTaskPageCursor::make(
            *ExternalTaskConnectionScope::make(ExternalTaskProvider::asana, QStringLiteral("99")),
            value);
    }
    AsanaReadOnlyApi::Reply<ExternalTaskRemotePage>
    page(const std::optional<ExternalTaskPageCursor>& at = std::nullopt)
    {
        return resultOf(api.page(token, workspaces, connection(), at));
    }
};

TEST_F(AsanaReadOnlyApiTest, TheProfileConfirmsTheUserAndSortsWorkspacesAsText)
{
    // The padded gid, the mixed-case email and the unsorted workspaces are deliberate: the
    // expectations below want them trimmed, lowercased and sorted.
    server.replyTo("/api/1.0/users/me", 200,
                   R"({"data":{"gid":" 99 ","email":"Ana@Exemplo.com",
                       "workspaces":[{"gid":"2","name":"B"},{"gid":"10"},{"gid":"1","name":"A"}]}})");
    const auto profile = resultOf(api.profile(token));
    ASSERT_TRUE(profile.ok()) << profile.error().description().toStdString();
    EXPECT_EQ(profile->identity.remoteAccountID, QStringLiteral("99"));
    EXPECT_EQ(profile->identity.confirmedEmail, QStringLiteral("ana@exemplo.com"));
    // Sorting as text puts "10" before "2"; a numeric sort would swap them. The workspace without
    // a name is kept with an empty one.
    EXPECT_EQ(profile->workspaces,
              (QList<AsanaWorkspace>{{QStringLiteral("1"), QStringLiteral("A")},
                                     {QStringLiteral("10"), QString()},
                                     {QStringLiteral("2"), QStringLiteral("B")}}));
    EXPECT_EQ(queryOf(server.requests().front()),
              (QList<std::pair<QString, QString>>{
                  {QStringLiteral("opt_fields"),
                   QStringLiteral("gid,email,workspaces.gid,workspaces.name")}}));

    const ExternalTaskError invalidResponse(
        ExternalTaskTransportError::of(TransportKind::invalidResponse));
    // A blank workspace gid or a missing email makes the whole answer an invalid response. An
    // email that is present but has no at sign gives a different error, identityUnavailable.
    const struct {
        const char* body;
        ExternalTaskError error;
    } refused[] = {
        {R"({"data":{"gid":"99","email":"ana@exemplo.com","workspaces":[{"gid":" "}]}})",
         invalidResponse},
        {R"({"data":{"gid":"99","workspaces":[]}})", invalidResponse},
        {R"({"data":{"gid":"99","email":"sem arroba","workspaces":[]}})",
         ExternalTaskOAuthError::identityUnavailable},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.body);
        server.replyTo("/api/1.0/users/me", 200, row.body);
        EXPECT_EQ(resultOf(api.profile(token)).error(), row.error);
    }
}

TEST_F(AsanaReadOnlyApiTest, PagesEveryWorkspaceToItsEndInTurn)
{
    // The json delimiter is needed because the body contains a closing parenthesis followed by a
    // quote, which would end a plain raw string early. Of the three records, the one with a blank
    // gid is dropped and counted as rejected, so two remain.
    server.replyTo("/api/1.0/tasks", 200, R"json({"data":[
        {"gid":"501","name":"Pagar boleto","notes":"ver git@github.com:ana/financas","completed":false,
         "assignee":{"gid":"99"},"due_on":"2026-05-06","due_at":"2026-05-06T12:00:00Z",
         "modified_at":"2026-05-01T08:00:00.000Z","permalink_url":"https://app.asana.com/0/1/501",
         "assignee_status":"today"},
        {"gid":" ","name":"sem id"},
        {"gid":"502","permalink_url":"javascript:alert(1)"}],
        "next_page":{"offset":" eyJ+/ "}})json");
    const auto first = page();
    ASSERT_TRUE(first.ok()) << first.error().description().toStdString();
    ASSERT_EQ(first->records.size(), 2);
    const ExternalTaskRemoteRecord& task = first->records[0];
    // Each part of the key follows its own length: 5:asana, then 1:1 for the workspace, then 3:501
    // for the task, so no separator is needed between parts.
    EXPECT_EQ(task.identity.storageKey(), QStringLiteral("5:asana1:13:501"));
    EXPECT_EQ(task.timing.dateKey, QStringLiteral("2026-05-06"));
    EXPECT_EQ(task.timing.dateTimeISO8601, QStringLiteral("2026-05-06T12:00:00Z"));
    EXPECT_EQ(task.state, ExternalTaskRemoteRecord::State::open);
    EXPECT_EQ(task.assignee.remoteAccountID, QStringLiteral("99"));
    EXPECT_FALSE(task.assignee.email);
    EXPECT_EQ(task.statusName, QStringLiteral("today"));
    EXPECT_EQ(task.repositoryURLs.size(), 1);
    // Task 502 has no completed field, which reads as unknown and not as open.
    EXPECT_EQ(first->records[1].state, ExternalTaskRemoteRecord::State::unknown);
    EXPECT_EQ(first->transportRejectedRecordCount, 1);
    EXPECT_EQ(queryOf(server.requests().back()),
              (QList<std::pair<QString, QString>>{
                  {QStringLiteral("assignee"), QStringLiteral("me")},
                  {QStringLiteral("workspace"), QStringLiteral("1")},
                  {QStringLiteral("completed_since"), QStringLiteral("now")},
                  {QStringLiteral("limit"), QStringLiteral("100")},
                  {QStringLiteral("opt_fields"), AsanaReadOnlyApi::taskFields}}));

    // This one reply serves both calls below. The first continues workspace 1, with the offset
    // trimmed of its spaces and its plus and slash intact.
    server.replyTo("/api/1.0/tasks", 200, R"({"data":[],"next_page":null})");
    const auto second = page(cursor(*first->nextCursor));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(queryOf(server.requests().back()).back(),
              (std::pair{QStringLiteral("offset"), QStringLiteral("eyJ+/")}));
    // The second answer had no next_page, yet it still gave a cursor, because workspace 2 was left
    // to read. Once that one ends too, there is no cursor.
    const auto third = page(cursor(*second->nextCursor));
    ASSERT_TRUE(third.ok());
    EXPECT_EQ(queryOf(server.requests().back())[1],
              (std::pair{QStringLiteral("workspace"), QStringLiteral("2")}));
    EXPECT_FALSE(third->nextCursor);
}

TEST_F(AsanaReadOnlyApiTest, RefusesAnswersAndCursorsThatDoNotFit)
{
    const ExternalTaskError invalidResponse(
        ExternalTaskTransportError::of(TransportKind::invalidResponse));
    // A null next_page means the end, but a next_page object must carry a usable offset. The
    // completed flag must be a real boolean, and data must be an array.
    for (const char* body :
         {R"({"data":[],"next_page":{"offset":null}})", R"({"data":[],"next_page":{}})",
          R"({"data":[],"next_page":{"offset":"  "}})",
          R"({"data":[{"gid":"1","completed":"true"}]})", R"({"data":[{"gid":"1","completed":1}]})",
          R"({"data":{}})"}) {
        SCOPED_TRACE(body);
        server.replyTo("/api/1.0/tasks", 200, body);
        EXPECT_EQ(page().error(), invalidResponse);
    }
    const ExternalTaskError invalidCursor(
        ExternalTaskAdapterError::of(ExternalTaskAdapterError::Kind::invalidNextCursor));
    const auto jiraPosition =
        ExternalTaskCursorCodec::encode({{QStringLiteral("cloudID"), QStringLiteral("c1")}});
    // This cursor has the right key but names a workspace outside the list; the one above has a
    // key from another provider's position. Both decode, and both are refused.
    const auto leftWorkspace =
        ExternalTaskCursorCodec::encode({{QStringLiteral("workspaceGID"), QStringLiteral("7")}});
    EXPECT_EQ(page(cursor(jiraPosition.value())).error(), invalidCursor);
    EXPECT_EQ(page(cursor(leftWorkspace.value())).error(), invalidCursor);

    // Counted before the call, so the equal total afterwards shows that an empty workspace list
    // gives an empty page without a request.
    const qsizetype sent = server.requests().size();
    const auto none = resultOf(api.page(token, {}, connection(), std::nullopt));
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->records.isEmpty());
    EXPECT_FALSE(none->nextCursor);
    EXPECT_EQ(server.requests().size(), sent);
    EXPECT_FALSE(api.tasksRequest(token, QStringLiteral(" "), std::nullopt, 10).ok());
    EXPECT_FALSE(api.tasksRequest(token, QStringLiteral("1"), std::nullopt, 0).ok());
}

} // namespace AsanaReadOnlyApiTestCases

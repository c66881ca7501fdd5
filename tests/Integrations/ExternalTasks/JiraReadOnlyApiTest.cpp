/*
 * Drives the Jira client against a scripted server and checks both what it returns and what it
 * sends. A test registers a reply for a path with replyTo, runs one call through resultOf, then
 * compares the result or reads the recorded requests back. Replies stay registered per path, so a
 * later step changes the answer by registering the same path again. Paging is a chain: the
 * nextCursor of one page is wrapped by cursor() and handed to the next page() call, so those steps
 * must run in order.
 */
#include "Integrations/ExternalTasks/JiraReadOnlyApi.h"
#include "ExternalTaskClientFixture.h"
#include "Integrations/ExternalTasks/ExternalTaskCursorCodec.h"
#include "Platform/Core/Result.h"

namespace JiraReadOnlyApiTestCases {

using TransportKind = ExternalTaskTransportError::Kind;

const QString token = QStringLiteral("jira-token");

class JiraReadOnlyApiTest : public ExternalTaskClientFixture {
protected:
    // Built from members of the fixture base, which are constructed before this one, so the
    // server's address is already known here.
    JiraReadOnlyApi api{transport, clock, server.baseUrl()};

    // The account u7 has to agree with the scope that cursor() builds, because the two are used
    // together in the paging calls.
    ExternalTaskConnectionIdentity connection() const
    {
        return {ExternalTaskProvider::jira,
                QStringLiteral("u7"),
                QStringLiteral("ana@exemplo.com"),
                {}};
    }
    // Sites differ only in their cloud id. The shared address is what the issue's browse link is
    // expected to start with, while the cloud id goes into the request path.
    static JiraAccessibleResource site(const char* cloudID)
    {
        return {QString::fromLatin1(cloudID),
                QStringLiteral("Acme"),
                QUrl(QStringLiteral("https://acme.atlassian.net")),
                {QStringLiteral("read:jira-work")}};
    }
    // Wraps an encoded position as a cursor for the Jira account u7. The value is not checked for
    // meaning here, which lets a test pass in a position that the client must refuse.
    ExternalTaskPageCursor cursor(const QString& value) const
    {
        return *ExternalTaskPageCursor::make(
            *ExternalTaskConnectionScope::make(ExternalTaskProvider::jira, QStringLiteral("u7")),
            value);
    }
    // Without a cursor the call starts at the first page of the first site. The connection is
    // fixed to Jira, so the provider mismatch case calls api.page directly.
    JiraReadOnlyApi::Reply<ExternalTaskRemotePage>
    page(const JiraAccessibleResourceSnapshot& sites,
         const std::optional<ExternalTaskPageCursor>& at = std::nullopt)
    {
        return resultOf(api.page(token, sites, connection(), at));
    }
};

TEST_F(JiraReadOnlyApiTest, TheAccountMustBeActiveWithAnEmail)
{
    const struct {
        const char* body;
        bool confirmed;
    } answers[] = {
        {R"({"account_id":" u7 ","email":"Ana@Exemplo.com","account_status":"active"})", true},
        {R"({"account_id":"u7","email":"ana@exemplo.com","account_status":"ACTIVE"})", true},
        {R"({"account_id":"u7","email":"ana@exemplo.com"})", false},
        {R"({"account_id":"u7","email":"ana@exemplo.com","account_status":"inactive"})", false},
        {R"({"account_id":"u7","account_status":"active"})", false},
        {R"({"account_id":"  ","email":"ana@exemplo.com","account_status":"active"})", false},
        {R"({"account_id":7,"email":"ana@exemplo.com","account_status":"active"})", false},
    };
    for (const auto& row : answers) {
        SCOPED_TRACE(row.body);
        server.replyTo("/me", 200, row.body);
        const auto identity = resultOf(api.identity(token));
        // Stops the test on a mismatch, because the lines below read either the value or the error
        // depending on this outcome.
        ASSERT_EQ(identity.ok(), row.confirmed);
        if (row.confirmed) {
            EXPECT_EQ(identity->remoteAccountID, QStringLiteral("u7"));
            EXPECT_EQ(identity->confirmedEmail, QStringLiteral("ana@exemplo.com"));
        } else {
            EXPECT_EQ(identity.error(),
                      ExternalTaskError(ExternalTaskOAuthError::identityUnavailable));
        }
    }
    EXPECT_EQ(server.requests().front().headers.value("authorization"), "Bearer jira-token");
    // A 401 is told apart from an unusable identity: its text asks the user to reconnect the
    // account.
    server.replyTo("/me", 401, "{}");
    EXPECT_EQ(resultOf(api.identity(token)).error().description(),
              QStringLiteral("A sessão expirou ou foi revogada; reconecte a conta."));
}

TEST_F(JiraReadOnlyApiTest, OnlyReadableSitesAreListedInCloudIdOrder)
{
    // The sites arrive as c2, c1, so the expected c1, c2 proves a sort. Also covered are a scope
    // in capitals and an address with a bare trailing slash, both accepted.
    const QByteArray readable =
        R"({"id":"c2","name":"Beta","url":"https://beta.atlassian.net","scopes":["READ:JIRA-WORK"]},
           {"id":"c1","name":"Acme","url":"https://acme.atlassian.net/","scopes":["read:jira-work"]})";
    // One unusable site per pass: no read scope, a blank id, or an address with a path. It is
    // dropped and counted while the two good sites are still listed.
    for (
        const QByteArray& third :
        {QByteArray(
             R"({"id":"c3","name":"x","url":"https://x.atlassian.net","scopes":["write:jira-work"]})"),
         QByteArray(
             R"({"id":"  ","name":"x","url":"https://x.atlassian.net","scopes":["read:jira-work"]})"),
         QByteArray(
             R"({"id":"c3","name":"x","url":"https://x.atlassian.net/jira","scopes":["read:jira-work"]})")}) {
        SCOPED_TRACE(third.toStdString());
        server.replyTo("/oauth/token/accessible-resources", 200,
                       "[" + readable + "," + third + "]");
        const auto listed = resultOf(api.accessibleResources(token));
        ASSERT_TRUE(listed.ok());
        ASSERT_EQ(listed->resources.size(), 2);
        EXPECT_EQ(listed->resources[0].cloudID, QStringLiteral("c1"));
        EXPECT_EQ(listed->resources[1].cloudID, QStringLiteral("c2"));
        EXPECT_EQ(listed->rejectedRecordCount, 1);
    }
    // A single object where a list is expected fails the whole call instead of counting as a
    // rejected site.
    server.replyTo("/oauth/token/accessible-resources", 200, R"({"id":"c1"})");
    EXPECT_EQ(resultOf(api.accessibleResources(token)).error(),
              ExternalTaskError(ExternalTaskTransportError::of(TransportKind::invalidResponse)));
}

TEST_F(JiraReadOnlyApiTest, PagesEverySiteToItsEndInTurn)
{
    // The 1 stands for a site already rejected while listing, and it must reappear in the count of
    // the first page.
    const JiraAccessibleResourceSnapshot sites{{site("c1"), site("c2")}, 1};
    server.replyTo("/ex/jira/c1/rest/api/3/search/jql", 200,
                   R"({"isLast":false,"nextPageToken":" t+2/ ","issues":[
        {"id":"10","key":"ABC-12","fields":{"summary":"Revisar contrato",
         "description":{"type":"doc","content":[
            {"type":"paragraph","content":[{"type":"text","text":"Hello "}]},
            {"type":"paragraph","content":[{"type":"text","text":"world"}]},
            {"type":"paragraph","content":[{"type":"hardBreak"}]}]},
         "project":{"name":"Jurídico"},"status":{"name":"Em andamento","statusCategory":{"key":"indeterminate"}},
         "assignee":{"accountId":" u7 ","emailAddress":"ana@exemplo.com"},
         "duedate":"2026-05-06","timeestimate":7200,"updated":"2026-01-05T10:20:30.000+0000"}},
        {"id":"  ","key":"ABC-13","fields":{}},
        {"id":"11","key":"ABC-14","fields":{"status":{"name":"Feito","statusCategory":{"key":"DONE"}},
         "updated":"ontem"}}]})");
    const auto first = page(sites);
    ASSERT_TRUE(first.ok()) << first.error().description().toStdString();
    ASSERT_EQ(first->records.size(), 2);
    const ExternalTaskRemoteRecord& issue = first->records[0];
    // The key prefixes each part with its length: 4:jira, 2:c1 and 2:10 joined give
    // 4:jira2:c12:10, so the parts cannot run into each other.
    EXPECT_EQ(issue.identity.storageKey(), QStringLiteral("4:jira2:c12:10"));
    // The texts "Hello " and "world" come from separate paragraphs, and the last paragraph,
    // holding just a hard break, adds nothing.
    EXPECT_EQ(issue.details, QStringLiteral("Hello world"));
    EXPECT_EQ(issue.webURL, QUrl(QStringLiteral("https://acme.atlassian.net/browse/ABC-12")));
    EXPECT_EQ(issue.state, ExternalTaskRemoteRecord::State::open);
    EXPECT_EQ(issue.assignee.remoteAccountID, QStringLiteral("u7"));
    EXPECT_TRUE(issue.assignee.emailWasConfirmedByProvider);
    EXPECT_EQ(issue.timing.estimate->amount, 7200);
    EXPECT_EQ(issue.remoteUpdatedAt, QDateTime(QDate(2026, 1, 5), QTime(10, 20, 30), Qt::UTC));
    // The second record is kept although it is sparse: DONE matches without regard to case, a
    // missing summary gives an empty title, and the unreadable date "ontem" leaves the update time
    // unset.
    EXPECT_EQ(first->records[1].state, ExternalTaskRemoteRecord::State::completed);
    EXPECT_EQ(first->records[1].title, QString());
    EXPECT_FALSE(first->records[1].remoteUpdatedAt);
    // The blank id, and the site the listing skipped, counted once on the first page.
    EXPECT_EQ(first->transportRejectedRecordCount, 2);
    // The list comparison also fixes the order of the parameters and shows that a first request
    // carries no nextPageToken.
    const auto sent = server.requestsTo("/ex/jira/c1/rest/api/3/search/jql").front();
    EXPECT_EQ(queryOf(sent), (QList<std::pair<QString, QString>>{
                                 {QStringLiteral("jql"), JiraReadOnlyApi::searchQuery},
                                 {QStringLiteral("maxResults"), QStringLiteral("100")},
                                 {QStringLiteral("fields"), JiraReadOnlyApi::searchFields}}));
    EXPECT_EQ(JiraReadOnlyApi::searchQuery,
              QStringLiteral(
                  "assignee = currentUser() AND statusCategory != Done ORDER BY updated DESC"));

    // The token is carried, encoded, into the next request on the same site.
    server.replyTo("/ex/jira/c1/rest/api/3/search/jql", 200, R"({"isLast":true,"issues":[]})");
    // The server sent " t+2/ ", and the decoded query of this request must hold "t+2/". The plus
    // sign needs encoding, since a server may read a bare one as a space.
    const auto second = page(sites, cursor(*first->nextCursor));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(queryOf(server.requestsTo("/ex/jira/c1/rest/api/3/search/jql").back()).back(),
              (std::pair{QStringLiteral("nextPageToken"), QStringLiteral("t+2/")}));
    EXPECT_EQ(second->transportRejectedRecordCount, 0);

    // The site c1 has answered isLast, yet the second page still carried a cursor. That cursor
    // leads to c2, and only the end of c2 ends the paging.
    server.replyTo("/ex/jira/c2/rest/api/3/search/jql", 200, R"({"isLast":true,"issues":[]})");
    const auto last = page(sites, cursor(*second->nextCursor));
    ASSERT_TRUE(last.ok());
    EXPECT_FALSE(last->nextCursor);
}

TEST_F(JiraReadOnlyApiTest, RefusesAnswersAndCursorsThatDoNotFit)
{
    const JiraAccessibleResourceSnapshot sites{{site("c1")}, 0};
    const ExternalTaskError invalidResponse(
        ExternalTaskTransportError::of(TransportKind::invalidResponse));
    const ExternalTaskError invalidCursor(
        ExternalTaskAdapterError::of(ExternalTaskAdapterError::Kind::invalidNextCursor));
    // Refused as a whole: more pages promised with a missing or blank token, a numeric id, an
    // estimate sent as text, and no isLast. A blank id in string form, by contrast, costs just its
    // own record in the paging test.
    for (const char* body :
         {R"({"isLast":false,"issues":[]})", R"({"isLast":false,"nextPageToken":"  ","issues":[]})",
          R"({"isLast":true,"issues":[{"id":10,"key":"A-1","fields":{}}]})",
          R"({"isLast":true,"issues":[{"id":"10","key":"A-1","fields":{"timeestimate":"7200"}}]})",
          R"({"issues":[]})"}) {
        SCOPED_TRACE(body);
        server.replyTo("/ex/jira/c1/rest/api/3/search/jql", 200, body);
        EXPECT_EQ(page(sites).error(), invalidResponse);
    }
    // Both positions encode properly, so the refusal comes from their content: one has a key that
    // is not Jira's, the other names c9, which is not among the given sites.
    const auto asanaPosition =
        ExternalTaskCursorCodec::encode({{QStringLiteral("workspaceGID"), QStringLiteral("1")}});
    const auto goneSite =
        ExternalTaskCursorCodec::encode({{QStringLiteral("cloudID"), QStringLiteral("c9")}});
    EXPECT_EQ(page(sites, cursor(asanaPosition.value())).error(), invalidCursor);
    EXPECT_EQ(page(sites, cursor(goneSite.value())).error(), invalidCursor);

    // Taken before the calls below so that the later comparison proves that neither an empty site
    // list nor a wrong provider causes a request.
    const qsizetype sent = server.requests().size();
    const auto empty = page({{}, 3});
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->records.isEmpty());
    EXPECT_FALSE(empty->nextCursor);
    // With no site to ask, the sites rejected by the listing are still reported on the single
    // empty page.
    EXPECT_EQ(empty->transportRejectedRecordCount, 3);
    auto asana = connection();
    asana.provider = ExternalTaskProvider::asana;
    EXPECT_EQ(resultOf(api.page(token, sites, asana, std::nullopt)).error(),
              ExternalTaskError(ExternalTaskAdapterError::providerMismatch(
                  ExternalTaskProvider::jira, ExternalTaskProvider::asana)));
    EXPECT_EQ(server.requests().size(), sent);
    // The request builder checks its own arguments: a blank cloud id, a page size of 101 where
    // page() sends 100, and a cloud id of 1025 characters are refused.
    EXPECT_FALSE(api.searchRequest(token, QStringLiteral(" "), std::nullopt, 100).ok());
    EXPECT_FALSE(api.searchRequest(token, QStringLiteral("c1"), std::nullopt, 101).ok());
    EXPECT_FALSE(api.searchRequest(token, QString(1025, QLatin1Char('c')), std::nullopt, 1).ok());
}

} // namespace JiraReadOnlyApiTestCases

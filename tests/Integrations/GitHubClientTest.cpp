/*
 * Exercises GitHubClient through a real network transport against a local HTTP server, checking
 * both the request that arrives there and the result the caller gets. A test first sets the
 * server's reply, then calls the client, and waits in `finished` before it reads the result or the
 * recorded requests. One part covers the reading of good replies, another the error texts for bad
 * ones, and the rest how names taken from outside become URL path segments or are refused.
 */
#include "Integrations/GitHub/GitHubClient.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "TestWait.h"

#include <gtest/gtest.h>

using TestSupport::LocalHttpServer;

namespace {

// A merged pull request has the state "closed" on GitHub, so this body shows that `state` and
// `merged` reach the caller as two separate values.
const QByteArray pullRequestBody =
    R"({"state":"closed","merged":true,"head":{"sha":"0123456789abcdef0123456789abcdef01234567","ref":"feature/x"},"title":"t"})";

// result() on an unfinished QFuture blocks the calling thread, so the wait has to come first.
template <class T> T finished(const QFuture<T>& future)
{
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    return future.result();
}

class GitHubClientTest : public ::testing::Test {
protected:
    // Returns a new client on each call. Used as a temporary inside `finished(...)`, it lives
    // until the end of that full expression, so it outlasts the wait.
    GitHubClient client()
    {
        return GitHubClient(QStringLiteral("tok123"), transport, server.baseUrl());
    }

    // Members are destroyed in reverse order, so the transport goes before the server it talks to.
    LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
};

TEST_F(GitHubClientTest, ReadsAPullRequestWithTheClientHeaders)
{
    server.reply(200, pullRequestBody);
    const auto result =
        finished(client().pullRequest(QStringLiteral("o"), QStringLiteral("r"), 42));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().state, QStringLiteral("closed")); // merged stays the caller's step
    EXPECT_TRUE(result.value().merged);
    EXPECT_EQ(result.value().head.ref, QStringLiteral("feature/x"));
    ASSERT_EQ(server.requests().size(), 1);
    const auto& request = server.requests().front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/repos/o/r/pulls/42");
    EXPECT_EQ(request.headers.value("authorization"), "Bearer tok123");
    EXPECT_EQ(request.headers.value("accept"), "application/vnd.github+json");
    EXPECT_EQ(request.headers.value("x-github-api-version"), "2022-11-28");
    EXPECT_EQ(request.headers.value("user-agent"), "OrvVelmo");
}

TEST_F(GitHubClientTest, ReadsTheCombinedStatusAndTheCurrentUser)
{
    // The two calls need different answers, so each is bound to its path; a call to a wrong path
    // would not get the body it needs.
    server.replyTo("/repos/o/r/commits/abc/status", 200, R"({"state":"success"})");
    server.replyTo("/user", 200, R"({"login":"ana"})");
    const auto status = finished(
        client().combinedStatus(QStringLiteral("o"), QStringLiteral("r"), QStringLiteral("abc")));
    ASSERT_TRUE(status.ok());
    EXPECT_EQ(status.value().state, QStringLiteral("success"));
    const auto user = finished(client().currentUser());
    ASSERT_TRUE(user.ok());
    EXPECT_EQ(user.value().login, QStringLiteral("ana"));
}

TEST_F(GitHubClientTest, ClassifiesEveryReplyThatIsNotAPlain200)
{
    // Success means exactly 200: the 201 row carries a perfectly readable pull request and still
    // fails. The redirect rows end as errors too. The last two rows are 200s whose `merged` is
    // absent or a string, and both count as unreadable, so a missing flag is not taken as false.
    const struct {
        int status;
        QByteArray body;
        QString description;
    } cases[] = {
        {201, pullRequestBody, QStringLiteral("Erro do GitHub (HTTP 201).")},
        {304, {}, QStringLiteral("Erro do GitHub (HTTP 304).")},
        {302, {}, QStringLiteral("Erro do GitHub (HTTP 302).")},
        {401, {}, QStringLiteral("Token inválido ou expirado (401).")},
        {403, R"({"message":"rate limit"})",
         QStringLiteral("Acesso negado ou limite de requisições (403).")},
        {404, {}, QStringLiteral("Não encontrado (404) — confira repositório/PR.")},
        {500, {}, QStringLiteral("Erro do GitHub (HTTP 500).")},
        {200, R"({"state":"open","head":{"sha":"a","ref":"b"}})",
         QStringLiteral("Falha de rede: resposta ilegível.")},
        {200, R"({"state":"open","merged":"no","head":{"sha":"a","ref":"b"}})",
         QStringLiteral("Falha de rede: resposta ilegível.")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.status);
        server.reply(row.status, row.body);
        const auto result =
            finished(client().pullRequest(QStringLiteral("o"), QStringLiteral("r"), 1));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().errorDescription(), row.description);
    }
}

TEST_F(GitHubClientTest, ATransportFailureIsANetworkError)
{
    // Port 1 on the loopback address is expected to have no listener, so the connection itself
    // fails and no HTTP status exists to classify.
    GitHubClient unreachable(QStringLiteral("t"), transport,
                             QUrl(QStringLiteral("http://127.0.0.1:1")));
    const auto result = finished(unreachable.currentUser());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, GitHubError::Kind::network);
    EXPECT_TRUE(result.error().errorDescription().startsWith(QStringLiteral("Falha de rede: ")));
}

TEST_F(GitHubClientTest, NamesFromOutsideStayInsideTheirPathSegments)
{
    server.reply(200, R"({"state":"pending"})");
    // Encoding turns "/" into %2F, "?" into %3F and "#" into %23. Left raw, "r/../../user" would
    // climb to another endpoint, and "a?b#c" would cut the path off before "/status".
    const auto result = finished(client().combinedStatus(
        QStringLiteral("o"), QStringLiteral("r/../../user"), QStringLiteral("a?b#c")));
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().target,
              "/repos/o/r%2F..%2F..%2Fuser/commits/a%3Fb%23c/status");
}

TEST_F(GitHubClientTest, RefusesDotSegmentsWithoutARequest)
{
    // Percent-encoding cannot protect "." and "..", because dots are unreserved characters and URL
    // handling may resolve such segments away. An empty name would leave an empty segment. These
    // three are refused before sending, both as a repository and as a commit ref.
    for (const QString& name : {QStringLiteral("."), QStringLiteral(".."), QString()}) {
        SCOPED_TRACE(name.toStdString());
        const auto result = finished(client().pullRequest(QStringLiteral("o"), name, 1));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), GitHubError::network(QStringLiteral("URL inválida")));
        const auto ref =
            finished(client().combinedStatus(QStringLiteral("o"), QStringLiteral("r"), name));
        EXPECT_FALSE(ref.ok());
    }
    // Covers the six calls of the loop together.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace

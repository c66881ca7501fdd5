/*
 * Checks the Outlook mail client over real HTTP: a local server plays Graph, and the tests look
 * both at the requests it received and at the results the caller gets back. A test sets the
 * server's answer first, then calls the client and waits for the future through resultOf. The
 * server keeps its request list for the whole test, so the counts and indexes checked depend on
 * the order of the calls.
 */
#include "Integrations/Microsoft/OutlookMailClient.h"
#include "FutureResult.h"
#include "LocalHttpServer.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"

#include <gtest/gtest.h>

namespace {

using Kind = MicrosoftError::Kind;

// A local server playing Graph, a real transport and a client pointed at the server.
class OutlookMailClientTest : public ::testing::Test {
protected:
    // Builds a new client on each call around the shared transport and server. In
    // resultOf(client().move(...)) that temporary lives until the full statement ends, so it
    // outlasts the wait.
    OutlookMailClient client() const
    {
        return OutlookMailClient(QStringLiteral("eyJ.graph"), transport,
                                 MicrosoftEndpoints{server.baseUrl(), server.baseUrl()});
    }

    TestSupport::LocalHttpServer server;
    // Mutable because client() is const and would otherwise hand the transport over as const.
    mutable Platform::NetworkHttpTransport transport;
};

TEST_F(OutlookMailClientTest, SendsTheInboxReadAndTheMessageWritesAsGraphExpects)
{
    // The answer carries a nextLink, yet exactly three requests are expected below, so listInbox
    // must not go on to a second page.
    server.replyTo("GET", "/v1.0/me/mailFolders/inbox/messages",
                   {200, R"({"value":[{"id":"m1","subject":"Oi"}],"@odata.nextLink":"x"})"});
    const auto inbox = resultOf(client().listInbox(25));
    ASSERT_TRUE(inbox.ok()) << failureText(inbox);
    ASSERT_EQ(inbox.value().size(), 1);
    EXPECT_EQ(inbox.value().front().subject, QStringLiteral("Oi"));

    // One 204 with no body answers both writes, so move must succeed without a moved message to
    // read.
    server.reply(204, {});
    ASSERT_TRUE(resultOf(client().setRead(QStringLiteral("m1"), false)).ok());
    ASSERT_TRUE(resultOf(client().move(QStringLiteral("m1"), QStringLiteral("junkemail"))).ok());

    const auto& requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    // Targets are compared in their encoded form: the space in the sort order has to arrive as
    // %20, while $ and the commas stay bare.
    const struct {
        QByteArray method;
        QByteArray target;
        QByteArray body;
    } expected[] = {
        {"GET",
         "/v1.0/me/mailFolders/inbox/messages?$top=25&$select=id,conversationId,subject,"
         "bodyPreview,receivedDateTime,isRead,webLink,from,internetMessageHeaders&$orderby="
         "receivedDateTime%20desc",
         {}},
        {"PATCH", "/v1.0/me/messages/m1", R"({"isRead":false})"},
        {"POST", "/v1.0/me/messages/m1/move", R"({"destinationId":"junkemail"})"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].method.toStdString());
        EXPECT_EQ(requests[i].method, expected[i].method);
        EXPECT_EQ(requests[i].target, expected[i].target);
        EXPECT_EQ(requests[i].body, expected[i].body);
        EXPECT_EQ(requests[i].headers.value("authorization"), "Bearer eyJ.graph");
        EXPECT_EQ(requests[i].headers.value("accept"), "application/json");
        EXPECT_EQ(requests[i].headers.value("content-type"),
                  expected[i].body.isEmpty() ? QByteArray() : QByteArray("application/json"));
    }
}

TEST_F(OutlookMailClientTest, EncodesAMessageIdAsOneSegmentAndRefusesIdsThatNameAnotherPath)
{
    server.reply(200, R"({"body":{"contentType":"text","content":" corpo \n"}})");
    // Left bare, the ? would start the query, the / a new segment and the # a fragment, so each
    // must be escaped for the id to stay one path segment.
    const auto body = resultOf(client().messageBody(QStringLiteral("a b?c/d#e")));
    ASSERT_TRUE(body.ok()) << failureText(body);
    EXPECT_EQ(body.value(), QStringLiteral("corpo"));
    ASSERT_TRUE(resultOf(client().move(QStringLiteral("a b"), QStringLiteral("archive"))).ok());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].target,
              "/v1.0/me/messages/a%20b%3Fc%2Fd%23e?$select=body,bodyPreview");
    EXPECT_EQ(server.requests()[1].target, "/v1.0/me/messages/a%20b/move");

    // Escaping cannot help here: an empty id leaves no segment, and . and .. are resolved as path
    // steps, so messages/.. would name the parent. Both a write and a read must refuse them.
    for (const QString& id : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        SCOPED_TRACE(id.toStdString());
        const auto refused = resultOf(client().setRead(id, true));
        EXPECT_EQ(failureText(refused), "Falha de rede: URL inválida.");
        EXPECT_EQ(failureText(resultOf(client().messageBody(id))), "Falha de rede: URL inválida.");
    }
    // Still the two requests from above: none of the six refused calls reached the server.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(OutlookMailClientTest, ReadsSucceedOnlyOn200AndWritesOnAny2xx)
{
    // A read accepts 200 alone, so 201, 204 and 206 are failures there, while a write takes 299
    // too. A 403 splits by its body: an ErrorAccessDenied code or a message on insufficient
    // privileges, in capitals here, means a missing scope. An empty body, or one that is not valid
    // UTF-8, means forbidden, even with the word scope in it. The last row is a 200 whose message
    // has no id, which is reported as a network failure.
    const struct {
        int status;
        QByteArray body;
        bool isWrite;
        std::optional<Kind> kind; // none: success
        QString description;
    } cases[] = {
        {200, R"({"value":[]})", false, std::nullopt, {}},
        {204, {}, false, Kind::http, QStringLiteral("Erro da Microsoft (HTTP 204).")},
        {201, R"({"value":[]})", false, Kind::http,
         QStringLiteral("Erro da Microsoft (HTTP 201).")},
        {206, R"({"value":[]})", false, Kind::http,
         QStringLiteral("Erro da Microsoft (HTTP 206).")},
        {200, {}, true, std::nullopt, {}},
        {204, {}, true, std::nullopt, {}},
        {299, {}, true, std::nullopt, {}},
        {401, R"({"error":{"code":"InvalidAuthenticationToken","message":"scope"}})", false,
         Kind::unauthorized,
         QStringLiteral("Sessão Microsoft expirada — reconecte em Apps conectados.")},
        {403, R"({"error":{"code":"ErrorAccessDenied"}})", false, Kind::insufficientScope,
         QStringLiteral("A conta não concedeu esta permissão. Reconecte em Apps conectados para "
                        "conceder o acesso (Mail/Calendar).")},
        {403,
         R"({"error":{"message":"INSUFFICIENT PRIVILEGES"}})",
         true,
         Kind::insufficientScope,
         {}},
        {403,
         {},
         false,
         Kind::forbidden,
         QStringLiteral("Acesso negado ou limite de requisições da Microsoft.")},
        {403, QByteArray("scope \xff\xfe", 8), true, Kind::forbidden, {}},
        {429, {}, false, Kind::http, QStringLiteral("Erro da Microsoft (HTTP 429).")},
        {404, {}, true, Kind::http, QStringLiteral("Erro da Microsoft (HTTP 404).")},
        {500, {}, true, Kind::http, QStringLiteral("Erro da Microsoft (HTTP 500).")},
        {200, R"({"value":[{"subject":"sem id"}]})", false, Kind::network,
         QStringLiteral("Falha de rede: resposta ilegível.")},
    };
    // Brings a write's and a read's result down to one optional failure, so a single loop can
    // check both.
    const auto failureOf = [&](bool isWrite) -> std::optional<OutlookMailClient::Failure> {
        if (isWrite) {
            const auto written = resultOf(client().setRead(QStringLiteral("m"), true));
            return written.ok() ? std::nullopt : std::optional(written.error());
        }
        const auto read = resultOf(client().listInbox(5));
        return read.ok() ? std::nullopt : std::optional(read.error());
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.status) + (row.isWrite ? " write " : " read ") +
                     row.body.toStdString());
        server.reply(row.status, row.body);
        const auto outcome = failureOf(row.isWrite);
        // Stops the test on a mismatch, since the lines below dereference both optionals.
        ASSERT_EQ(outcome.has_value(), row.kind.has_value());
        if (!outcome)
            continue;
        EXPECT_FALSE(outcome->isCancellation());
        EXPECT_EQ(outcome->error.kind, *row.kind);
        if (row.kind == Kind::http) {
            EXPECT_EQ(outcome->error.statusCode, row.status);
        }
        if (!row.description.isEmpty()) {
            EXPECT_EQ(outcome->description(), row.description);
        }
    }
}

TEST_F(OutlookMailClientTest, KeepsCancellationApartFromNetworkFailures)
{
    // Cancelled while the server holds the answer: a cancellation, never a network error.
    server.reply({200, R"({"value":[]})", {}, true});
    Platform::CancellationSource source;
    // The client is a temporary that is gone after this statement, so the pending read has to
    // finish without it.
    const auto pending = client().listInbox(25, source.token());
    // Cancelling before the request arrives would exercise the unsent case further down instead of
    // the held one.
    ASSERT_TRUE(server.waitForRequests(1));
    source.cancel();
    const auto cancelled = resultOf(pending);
    ASSERT_FALSE(cancelled.ok());
    EXPECT_TRUE(cancelled.error().isCancellation());

    // Already cancelled: nothing is sent.
    const auto before = resultOf(client().setRead(QStringLiteral("m"), true, source.token()));
    ASSERT_FALSE(before.ok());
    EXPECT_TRUE(before.error().isCancellation());
    // The one request is the held read; the refused write added none.
    EXPECT_EQ(server.requests().size(), 1);

    // Nobody listens on the port: a network failure in the client's words.
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:1"));
    const OutlookMailClient offline(QStringLiteral("t"), transport,
                                    MicrosoftEndpoints{nowhere, nowhere});
    const auto unreachable = resultOf(offline.listInbox(25));
    ASSERT_FALSE(unreachable.ok());
    EXPECT_FALSE(unreachable.error().isCancellation());
    EXPECT_EQ(unreachable.error().error.kind, Kind::network);
    EXPECT_TRUE(unreachable.error().description().startsWith(QStringLiteral("Falha de rede: ")));
}

} // namespace

namespace {

// The server answers with 10000 messages whatever $top says, so the limit of 25 has to be applied
// on the client's side. The first ones are kept in order, m0 to m24, and the server is asked only
// once.
TEST_F(OutlookMailClientTest, KeepsNoMoreMessagesThanThePageAskedFor)
{
    QByteArray messages = "[";
    for (int i = 0; i < 10000; ++i)
        messages += (i ? ",{\"id\":\"m" : "{\"id\":\"m") + QByteArray::number(i) + "\"}";
    server.replyTo("GET", "/v1.0/me/mailFolders/inbox/messages",
                   {200, "{\"value\":" + messages + "]}"});
    const auto inbox = resultOf(client().listInbox(25));
    ASSERT_TRUE(inbox.ok()) << failureText(inbox);
    ASSERT_EQ(inbox.value().size(), 25);
    EXPECT_EQ(inbox.value().back().id, QStringLiteral("m24"));
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace

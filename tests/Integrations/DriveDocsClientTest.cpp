/*
 * Runs the Drive and Docs client against a local HTTP server. Each test sets a reply, starts a
 * search or a document read, waits for its result and compares the value or the error text, and in
 * places the request the server received. The client is given snapshots of the local account and
 * of the connection when it is built, so the staleness tests build it first, change that state,
 * and then expect a cancellation instead of a result.
 */
#include "Integrations/Google/DriveDocsClient.h"
#include "SignInFixture.h"

namespace {

class DriveDocsClientTest : public SignInFixture {
protected:
    // Takes fresh snapshots on every call, so a client made here is current until the connection
    // or the account changes. All the endpoints are the local server, which keeps Drive and Docs
    // requests on one request list.
    DriveDocsClient client()
    {
        const QUrl base = server.baseUrl();
        return DriveDocsClient(QStringLiteral("ya29.notes"), LocalAccountLifecycle::snapshot(),
                               connections.snapshot(key), key, transport,
                               GoogleEndpoints{base, base, base, base, base});
    }

    // The same key is used for the client's snapshot and for didConnect in the stale reply test;
    // with another key the change might not concern this client.
    const ConnectedAppConnectionKey key = ConnectedAppConnectionKey::of(
        ConnectedAppID::google, QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar);
};

TEST_F(DriveDocsClientTest, SearchesWithTheApostropheEscapedInsideTheQuotedTitle)
{
    server.replyTo("/drive/v3/files", 200,
                   R"({"files":[{"id":"doc-newest","name":"Reunião d'Ávila"},{"id":"older"}]})");
    const auto found =
        resultOf(client().findNotesDocID(QStringLiteral("  Reunião d'Ávila \\ 1&2\n")));
    ASSERT_TRUE(found.ok()) << found.error().description().toStdString();
    // Two files come back and the first one wins, which is the newest because the request asks for
    // modifiedTime in descending order.
    EXPECT_EQ(found.value(), QStringLiteral("doc-newest"));
    ASSERT_EQ(server.requests().size(), 1);
    const auto& request = server.requests().front();
    EXPECT_EQ(request.headers.value("authorization"), "Bearer ya29.notes");
    const QUrlQuery query(QString::fromLatin1(request.query));
    EXPECT_EQ(query.queryItemValue("q", QUrl::FullyDecoded),
              QStringLiteral("mimeType='application/vnd.google-apps.document' and name contains "
                             "'Reunião d\\'Ávila \\\\ 1&2' and trashed=false"));
    EXPECT_EQ(query.queryItemValue("orderBy", QUrl::FullyDecoded),
              QStringLiteral("modifiedTime desc"));
    EXPECT_EQ(query.queryItemValue("pageSize"), QStringLiteral("5"));
    EXPECT_EQ(query.queryItemValue("fields", QUrl::FullyDecoded), QStringLiteral("files(id,name)"));
    EXPECT_EQ(query.queryItems().size(), 4); // the "&" of the title stayed inside q

    // A title that is blank after trimming gives no document without asking the server, so the
    // request count stays at 1.
    const auto blank = resultOf(client().findNotesDocID(QStringLiteral(" \n ")));
    ASSERT_TRUE(blank.ok());
    EXPECT_EQ(blank.value(), std::nullopt);
    EXPECT_EQ(server.requests().size(), 1);
    // A reply without "files" and one with an empty list both mean that nothing was found, not
    // that the reply was unreadable.
    for (const QByteArray& empty : {QByteArray("{}"), QByteArray(R"({"files":[]})")}) {
        server.replyTo("/drive/v3/files", 200, empty);
        const auto none = resultOf(client().findNotesDocID(QStringLiteral("x")));
        ASSERT_TRUE(none.ok());
        EXPECT_EQ(none.value(), std::nullopt);
    }
}

TEST_F(DriveDocsClientTest, ReadsParagraphTextOnly)
{
    // The id a/..?b must arrive as one path segment: the slash becomes %2F and the question mark
    // %3F, so an id can neither climb to another path nor start a query.
    server.replyTo("/v1/documents/a%2F..%3Fb", 200, R"({"body":{"content":[
        {"sectionBreak":{}},
        {"paragraph":{"elements":[{"textRun":{"content":"\n Pauta\n"}}]}},
        {"table":{"rows":1}},
        {"paragraph":{"elements":[{"inlineObjectElement":{}},{"textRun":{"content":"Decisões\n"}}]}}
    ]}})");
    const auto text = resultOf(client().documentText(QStringLiteral("a/..?b")));
    ASSERT_TRUE(text.ok()) << text.error().description().toStdString();
    // The two text runs join to "\n Pauta\nDecisões\n" and the ends are trimmed, which leaves the
    // inner line break. The section break, the table and the inline object add nothing.
    EXPECT_EQ(text.value(), QStringLiteral("Pauta\nDecisões"));
    EXPECT_EQ(DriveDocsClient::plainText(R"({"body":{"content":[{"table":{}}]}})"), QString());
}

TEST_F(DriveDocsClientTest, ClassifiesRepliesAndDropsStaleOnes)
{
    // The status alone does not decide: a 403 that mentions scopes asks for a reconnection, while
    // a bare 403 is a refusal or a limit. A 204 counts as an error, and so does a 200 whose file
    // has no id.
    const struct {
        int status;
        QByteArray body;
        QString description;
    } cases[] = {
        {401, {}, QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.")},
        {403, R"({"error":{"message":"Request had insufficient authentication scopes."}})",
         QStringLiteral("A conta não concedeu esta permissão. Reconecte em Apps conectados para "
                        "conceder o acesso (Gmail/Calendar/Drive).")},
        {403, {}, QStringLiteral("Acesso negado ou limite de requisições do Google.")},
        {404, {}, QStringLiteral("Erro do Google (HTTP 404).")},
        {204, {}, QStringLiteral("Erro do Google (HTTP 204).")},
        {200, R"({"files":[{"name":"no id"}]})",
         QStringLiteral("Falha de rede: resposta ilegível.")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.description.toStdString());
        server.replyTo("/drive/v3/files", row.status, row.body);
        const auto failed = resultOf(client().findNotesDocID(QStringLiteral("x")));
        ASSERT_FALSE(failed.ok());
        EXPECT_EQ(failed.error().description(), row.description);
    }

    // This reply is held back until release. The order matters: the request has to reach the
    // server, then the connection changes, and only then may the answer arrive.
    server.replyTo("GET", "/drive/v3/files", {200, R"({"files":[{"id":"d"}]})", {}, true});
    const DriveDocsClient inFlight = client();
    const qsizetype sent = server.requests().size() + 1;
    const auto pending = inFlight.findNotesDocID(QStringLiteral("x"));
    ASSERT_TRUE(server.waitForRequests(sent));
    connections.didConnect(key);
    server.release();
    const auto dropped = resultOf(pending);
    ASSERT_FALSE(dropped.ok());
    EXPECT_TRUE(dropped.error().isCancellation());

    // Built before the reset begins, so its account snapshot is outdated when documentText is
    // called. The unchanged request count at the end shows that it was refused before anything was
    // sent.
    const DriveDocsClient beforeReset = client();
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    const auto refused = resultOf(beforeReset.documentText(QStringLiteral("d")));
    // The reset is closed before the assertions, because a failed one leaves the test at once and
    // would keep the reset open for the tests that follow.
    LocalAccountLifecycle::finishReset(*lease);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().isCancellation());
    EXPECT_EQ(server.requests().size(), sent);
}

} // namespace

/*
 * Checks how the client turns the reply of the account endpoint into a display name or a
 * Portuguese error text. One test sends the request to the local server of the sign-in fixture and
 * reads back what the server received. The other hands bodies straight to the static decoder, with
 * no server.
 */
#include "Integrations/Bitbucket/BitbucketClient.h"
#include "SignInFixture.h"

namespace {

class BitbucketClientTest : public SignInFixture {
protected:
    BitbucketClient client{QStringLiteral("ATBB-token"), transport, server.baseUrl()};
};

TEST_F(BitbucketClientTest, ChecksTheTokenWithTheCurrentUser)
{
    server.replyTo("/2.0/user", 200, R"({"display_name":"Ana Souza","nickname":"ana"})");
    const auto checked = resultOf(client.validateToken());
    ASSERT_TRUE(checked.ok());
    EXPECT_EQ(checked.value(), QStringLiteral("Ana Souza"));
    const auto& request = server.requests().front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.headers.value("authorization"), "Bearer ATBB-token");
    EXPECT_EQ(request.headers.value("accept"), "application/json");

    // 201 is refused just as 404 is, so being in the 2xx range isn't enough for a token to pass.
    // The body is well formed in each row, which leaves the status alone to decide.
    const struct {
        int status;
        QString description;
    } refusals[] = {
        {401, QStringLiteral("Token do Bitbucket inválido ou expirado.")},
        {403, QStringLiteral("Sem permissão (verifique os escopos somente leitura do token).")},
        {404, QStringLiteral("Erro do Bitbucket (HTTP 404).")},
        {201, QStringLiteral("Erro do Bitbucket (HTTP 201).")},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.status);
        server.replyTo("/2.0/user", row.status, R"({"display_name":"x"})");
        const auto refused = resultOf(client.validateToken());
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().errorDescription(), row.description);
    }
}

TEST(BitbucketDisplayNameTest, ThePresentNameWinsElseTheAccountWord)
{
    // A null field is passed over for the next one, but an empty string counts as present: ""
    // beside the nickname "nick" gives an empty name. A body that isn't JSON gives the account
    // word and no error.
    const struct {
        QByteArray body;
        QString name;
    } cases[] = {
        {"{}", QStringLiteral("conta Bitbucket")},
        {"not json", QStringLiteral("conta Bitbucket")},
        {R"({"display_name":null,"nickname":"nick","username":"u"})", QStringLiteral("nick")},
        {R"({"display_name":"","nickname":"nick"})", QString()},
        {R"({"username":"u"})", QStringLiteral("u")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body.toStdString());
        EXPECT_EQ(BitbucketClient::decodeDisplayName(row.body), row.name);
    }
}

} // namespace

/*
 * Exercises the OAuth pieces roughly in the order a sign-in needs them: raw strings resolve to a
 * configuration, scopes are compared with a required set, sessions are built, turned into JSON and
 * kept in a keychain, and a broker client trades a ticket or refresh token for new tokens. The
 * first four tests work in memory on plain values. The broker test derives from a client fixture
 * that supplies the transport, the clock and a scripted server, so a reply has to be scripted
 * before the call that consumes it. Assertions then look at either the decoded reply or the
 * request the server recorded.
 */
#include "ExternalOAuthBrokerScript.h"
#include "ExternalTaskClientFixture.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthBrokerClient.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthScopePolicy.h"
#include "Platform/Core/Result.h"
#include "Platform/Keychain/InMemoryKeychain.h"

#include <tuple>

namespace ExternalTaskOAuthTestCases {

namespace Broker = TestSupport::ExternalOAuthBroker;
using Configuration = ExternalTaskOAuthConfiguration::Resolution;
using Provider = ExternalTaskProvider;

// Keep this alphabetical: the session test compares it with the scopes of a session made in
// another order, and the scope test drops "read:me" by taking the first two entries.
const QStringList jiraScopes{QStringLiteral("offline_access"), QStringLiteral("read:jira-work"),
                             QStringLiteral("read:me")};

// Dereferences without checking, so pass only a resolution that is known to be configured, not
// Missing or Invalid.
ExternalTaskOAuthProviderConfiguration configurationOf(const Configuration& resolution)
{
    return *ExternalTaskOAuthConfiguration::configured(resolution);
}

// Separates "nothing was set" from "something was set but is unusable". Blank strings count as not
// set, so three blanks are Missing, while a client id without the two addresses is Invalid.
TEST(ExternalTaskOAuthConfigurationTest, ResolvesStrictlyOrSaysMissingOrInvalid)
{
    using ExternalTaskOAuthConfiguration::Invalid;
    using ExternalTaskOAuthConfiguration::Missing;
    // Baseline values that resolve together. The redirect sits on the broker's own host, and most
    // rows below change just one of the three, so a refusal points at that value.
    const QString broker = QStringLiteral("https://broker.exemplo.com");
    const QString redirect = QStringLiteral("https://broker.exemplo.com/v1/callback/jira");
    const QString client = QStringLiteral("client-1");
    const struct {
        const char* name;
        ExternalTaskOAuthValues values;
        // Three outcomes in one field: empty expects Missing, false expects Invalid and true
        // expects a usable configuration.
        std::optional<bool> configured; // none: missing
    } cases[] = {
        {"nothing", {}, std::nullopt},
        {"blanks", {QStringLiteral(" "), QStringLiteral(""), QStringLiteral("\n")}, std::nullopt},
        {"complete", {broker, QStringLiteral("  client-1 "), redirect}, true},
        {"broker origin in capitals and port 443",
         {QStringLiteral("HTTPS://Broker.Exemplo.com:443/"), client, redirect},
         true},
        {"only a client id", {std::nullopt, client, std::nullopt}, false},
        {"broker with a path", {broker + QStringLiteral("/v1"), client, redirect}, false},
        {"broker with a query", {broker + QStringLiteral("/?a=1"), client, redirect}, false},
        {"broker over http",
         {QStringLiteral("http://broker.exemplo.com"), client, redirect},
         false},
        {"broker on 8443",
         {QStringLiteral("https://broker.exemplo.com:8443"), client, redirect},
         false},
        {"redirect with a query", {broker, client, redirect + QStringLiteral("?x=1")}, false},
        {"redirect elsewhere",
         {broker, client, QStringLiteral("https://outro.exemplo.com/cb")},
         false},
        {"client id of 512 bytes", {broker, QString(512, QLatin1Char('c')), redirect}, true},
        {"client id of 513 bytes", {broker, QString(513, QLatin1Char('c')), redirect}, false},
        {"client id with a space", {broker, QStringLiteral("client 1"), redirect}, false},
        {"client id with a tab", {broker, QStringLiteral("client\t1"), redirect}, false},
    };
    for (const auto& row : cases) {
        // The rows share the same assertions, so the trace is what names the failing row.
        SCOPED_TRACE(row.name);
        const auto resolution = ExternalTaskOAuthConfiguration::resolve(Provider::jira, row.values);
        // This asks whether the optional holds a value, not whether that value is true; it has to
        // come before the dereference in the next branch.
        if (!row.configured)
            EXPECT_EQ(resolution, Configuration(Missing{}));
        else if (!*row.configured)
            EXPECT_EQ(resolution, Configuration(Invalid{}));
        else
            EXPECT_TRUE(ExternalTaskOAuthConfiguration::configured(resolution));
    }
    // The "complete" row shows only that padded input resolves. This shows that the padding is
    // gone from the result: "  client-1 " becomes "client-1".
    EXPECT_EQ(
        configurationOf(ExternalTaskOAuthConfiguration::resolve(
                            Provider::jira, {broker, QStringLiteral("  client-1 "), redirect}))
            .clientID,
        client);
    // Depends on how the tests were built: a build that carries Asana values would resolve to
    // something other than Missing and fail here.
    EXPECT_EQ(ExternalTaskOAuthConfiguration::resolve(
                  Provider::asana, ExternalTaskOAuthValues::ofBuild(Provider::asana)),
              Configuration(Missing{}));
}

TEST(ExternalTaskOAuthConfigurationTest, ScopesMustBeExactlyTheRequiredSet)
{
    // The scopes are joined with single spaces in a fixed order, so the full string can be
    // compared.
    EXPECT_EQ(ExternalTaskOAuthScopePolicy::authorizationScope(Provider::jira),
              QStringLiteral("offline_access read:jira-work read:me"));
    EXPECT_EQ(ExternalTaskOAuthScopePolicy::authorizationScope(Provider::asana),
              QStringLiteral("tasks:read users:read"));
    // Case, padding, order and empty entries do not count: these four entries reduce to the three
    // required scopes.
    EXPECT_TRUE(ExternalTaskOAuthScopePolicy::accepts({QStringLiteral(" READ:ME"),
                                                       QStringLiteral("offline_access"),
                                                       QStringLiteral("read:jira-work"), QString()},
                                                      Provider::jira));
    // An extra scope is refused just as a missing one is, so a grant wider than requested does not
    // pass.
    EXPECT_FALSE(ExternalTaskOAuthScopePolicy::accepts(
        jiraScopes + QStringList{QStringLiteral("write:jira-work")}, Provider::jira));
    EXPECT_FALSE(ExternalTaskOAuthScopePolicy::accepts(jiraScopes.mid(0, 2), Provider::jira));
    EXPECT_FALSE(ExternalTaskOAuthScopePolicy::accepts({}, Provider::jira));
}

// The same rules apply on both ways in, make() and fromJson(), so stored JSON cannot bring back a
// session that make() would have refused.
TEST(ExternalTaskOAuthSessionTest, SessionsAreValidatedWhenMadeAndWhenRead)
{
    // A fixed UTC instant keeps the result independent of the machine's clock and time zone.
    const QDateTime expires(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
    // Deliberately untidy input: the padded account " u7 " has to give the id "jira:u7", and the
    // scopes arrive in capitals and out of order.
    const auto session = ExternalTaskOAuthSession::make(
        Provider::jira, QStringLiteral(" u7 "), QStringLiteral("Ana@Exemplo.com"),
        QStringLiteral(" access "), QStringLiteral("   "), expires,
        {QStringLiteral("READ:ME"), QStringLiteral("read:jira-work"),
         QStringLiteral("offline_access")});
    ASSERT_TRUE(session);
    EXPECT_EQ(session->id(), QStringLiteral("jira:u7"));
    // A refresh token of three spaces is treated as absent, not kept as an empty string.
    EXPECT_FALSE(session->refreshToken());
    EXPECT_EQ(session->grantedScopes(), jiraScopes);
    const auto readBack = ExternalTaskOAuthSession::fromJson(session->toJson());
    ASSERT_TRUE(readBack.ok()) << readBack.error().toStdString();
    EXPECT_EQ(readBack.value(), *session);

    // The account id of 1025 characters is over the limit, and make() answers with an empty result
    // instead of cutting it short.
    EXPECT_FALSE(ExternalTaskOAuthSession::make(Provider::jira, QString(1025, QLatin1Char('u')),
                                                QStringLiteral("a@b"), QStringLiteral("t"), {},
                                                expires, jiraScopes));
    // The same for an access token of 16385 characters.
    EXPECT_FALSE(
        ExternalTaskOAuthSession::make(Provider::jira, QStringLiteral("u"), QStringLiteral("a@b"),
                                       QString(16385, QLatin1Char('t')), {}, expires, jiraScopes));
    // Starts from valid JSON and adds one scope, so the scope check alone can cause the refusal.
    // If the replaced text were not found, the JSON would stay valid and the assertion below would
    // fail.
    QByteArray tampered = session->toJson();
    tampered.replace("\"read:me\"", "\"read:me\",\"write:jira-work\"");
    const auto refused = ExternalTaskOAuthSession::fromJson(tampered);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              QStringLiteral("grantedScopes: External OAuth session failed validation."));
}

TEST(ExternalTaskOAuthSessionTest, TheKeychainKeepsOneItemPerAccount)
{
    // The test keeps its own handle on the keychain so that it can later plant an item without
    // going through the store.
    Platform::InMemoryKeychain keychain;
    ExternalTaskOAuthKeychainStore store(keychain,
                                         ExternalTaskOAuthKeychainStore::defaultServicePrefix);
    const QDateTime expires(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
    auto session = [&](const char* account, const char* email, const char* token) {
        return *ExternalTaskOAuthSession::make(Provider::jira, QString::fromLatin1(account),
                                               QString::fromLatin1(email),
                                               QString::fromLatin1(token), {}, expires, jiraScopes);
    };
    ASSERT_TRUE(store.save(session("u1", "zeca@exemplo.com", "a")).ok());
    ASSERT_TRUE(store.save(session("u2", "Bia@exemplo.com", "b")).ok());
    // The second save for "u1" replaces the first: three saves leave two items, and the token read
    // back is "c", not "a".
    ASSERT_TRUE(store.save(session("u1", "zeca@exemplo.com", "c")).ok());
    const auto listed = store.storedSessions(Provider::jira);
    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(listed->size(), 2);
    // "u2" comes first although it was saved later and its id sorts after "u1". That fits an order
    // by email, with Bia before zeca.
    EXPECT_EQ(listed->at(0).remoteAccountID(), QStringLiteral("u2"));
    EXPECT_EQ(listed->at(1).accessToken(), QStringLiteral("c"));
    // Written out in full because the name is the lookup key: sessions saved under one service
    // name are not found under another.
    EXPECT_EQ(store.service(Provider::jira),
              QStringLiteral("Brindle.Ov-Velmo.external-task-oauth.tessera-beta.jira"));
    // Removing an account that was never stored succeeds, so callers need not look it up first.
    EXPECT_TRUE(store.remove(Provider::jira, QStringLiteral("nobody")).ok());

    // "{}" is valid JSON but not a session. One such item fails the whole listing, even though the
    // entries for u1 and u2 are still readable.
    ASSERT_TRUE(keychain.write(store.service(Provider::jira), QStringLiteral("u3"), "{}").ok());
    EXPECT_EQ(store.storedSessions(Provider::jira).error(),
              ExternalTaskError(ExternalTaskTransportError::of(
                  ExternalTaskTransportError::Kind::persistenceFailed)));
}

// Adds a broker client to the shared fixture, plus helpers that aim it at the test server.
class ExternalTaskBrokerTest : public ExternalTaskClientFixture {
protected:
    // The transport and clock belong to the base class, which is constructed first, so they can be
    // used in this initializer.
    ExternalTaskOAuthBrokerClient broker{transport, clock};
    // Both the broker address and the redirect derive from the server's base URL, so they share
    // one origin.
    ExternalTaskOAuthProviderConfiguration configuration(Provider provider) const
    {
        return {provider, server.baseUrl(), QStringLiteral("client"),
                server.baseUrl().resolved(QUrl(QStringLiteral("/cb")))};
    }
    // Scripts the reply and then makes the call, in that order. With the default status of 200,
    // the body alone decides the outcome.
    ExternalTaskOAuthBrokerClient::Reply refresh(const QByteArray& body, int status = 200)
    {
        server.replyTo("POST", Broker::refreshPath, {.status = status, .body = body});
        return resultOf(broker.refresh(configuration(Provider::jira), QStringLiteral("r1")));
    }
};

TEST_F(ExternalTaskBrokerTest, TheTicketOrRefreshTokenInTheBodyBuysTokens)
{
    // 86400 seconds, one day, is the longest lifetime this test sees accepted; 86401 is refused
    // further down.
    server.replyTo("POST", Broker::exchangePath,
                   {.status = 200,
                    .body = Broker::tokenEnvelope(
                        QStringLiteral("a1"), std::nullopt, 86400,
                        {QStringLiteral(" TASKS:READ "), QStringLiteral("users:read")})});
    const auto asana = resultOf(broker.exchange(
        configuration(Provider::asana), QStringLiteral("ticket"), QStringLiteral("verifier")));
    ASSERT_TRUE(asana.ok()) << asana.error().description().toStdString();
    // Expiry is the client's clock plus the lifetime in the reply. The exact comparison relies on
    // the fixture's clock not moving between the call and this line.
    EXPECT_EQ(asana->expiresAt, clock.now().addSecs(86400));
    EXPECT_FALSE(asana->refreshToken);
    // The reply keeps the scope text as received, padding and capitals included, although it was
    // accepted. Code that compares these strings has to normalize them itself.
    EXPECT_EQ(asana->scopes.front(), QStringLiteral(" TASKS:READ "));
    const auto sent = server.requestsTo(Broker::exchangePath).front();
    EXPECT_EQ(sent.headers.value("content-type"), "application/json");
    // The ticket travels in the JSON body, so no authorization header should appear.
    EXPECT_FALSE(sent.headers.contains("authorization"));
    EXPECT_EQ(Broker::bodyOf(sent).value(QStringLiteral("codeVerifier")).toString(),
              QStringLiteral("verifier"));

    // Only the outgoing request matters here, so the result is dropped.
    std::ignore = resultOf(
        broker.exchange(configuration(Provider::jira), QStringLiteral("ticket"), std::nullopt));
    // Tests that the key is absent. Reading its value would not do, since a missing key and an
    // empty string both read as empty text.
    EXPECT_FALSE(Broker::bodyOf(server.requestsTo(Broker::exchangePath).back())
                     .contains(QStringLiteral("codeVerifier")));

    // Bad lifetimes, a blank access token, an extra scope and a body that is not JSON all end in
    // this one error, so callers cannot tell them apart.
    const ExternalTaskError unsafe(ExternalTaskOAuthError::unsafeScopes);
    for (const QByteArray& body :
         {Broker::tokenEnvelope(QStringLiteral("a"), QStringLiteral("r"), 86401, jiraScopes),
          Broker::tokenEnvelope(QStringLiteral("a"), QStringLiteral("r"), 0, jiraScopes),
          Broker::tokenEnvelope(QStringLiteral("a"), QStringLiteral("r"), -1, jiraScopes),
          Broker::tokenEnvelope(QStringLiteral(" "), QStringLiteral("r"), 60, jiraScopes),
          Broker::tokenEnvelope(QStringLiteral("a"), QStringLiteral("r"), 60,
                                jiraScopes + QStringList{QStringLiteral("manage:jira-project")}),
          QByteArray("não é json")}) {
        SCOPED_TRACE(body.toStdString());
        EXPECT_EQ(refresh(body).error(), unsafe);
    }
    // A failed status is reported as a transport error instead. 401 has its own kind, while 502 is
    // a server error that keeps its number.
    EXPECT_EQ(refresh("{}", 401).error(), ExternalTaskError(ExternalTaskTransportError::of(
                                              ExternalTaskTransportError::Kind::unauthorized)));
    EXPECT_EQ(refresh("{}", 502).error(), ExternalTaskError(ExternalTaskTransportError::status(
                                              ExternalTaskTransportError::Kind::server, 502)));
    EXPECT_EQ(
        unsafe.description(),
        QStringLiteral("O provedor devolveu permissões diferentes do conjunto mínimo esperado."));
    // Only the broker address changes, to plain http. The refusal comes while the request is being
    // built, before a transport is involved.
    auto elsewhere = configuration(Provider::jira);
    elsewhere.brokerBaseURL = QUrl(QStringLiteral("http://broker.exemplo.com"));
    EXPECT_FALSE(ExternalTaskOAuthBrokerClient::request(
                     elsewhere, ExternalTaskOAuthBrokerClient::refreshPath, {})
                     .ok());
}

} // namespace ExternalTaskOAuthTestCases

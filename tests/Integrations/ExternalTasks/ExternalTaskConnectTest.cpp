/*
 * Follows an account connection from the consent page to the stored session, with a recording
 * browser, hand-driven timers and a local server that plays both the broker and the providers.
 * connect() opens a page and returns a future; callback() answers that page by copying its state,
 * and offerCallback() says whether the coordinator took it. The ticket is then exchanged for
 * tokens, the provider is asked who the account is, and the session is stored. Replies must be
 * scripted before the callback is offered, and callback() needs a page opened by an earlier
 * connect(). The last test checks the building of consent page addresses by itself.
 */
#include "ExternalOAuthBrokerScript.h"
#include "ExternalTaskClientFixture.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthAuthorizationURL.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthCoordinator.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/KeychainExternalTaskSessionAccess.h"
#include "ManualTimers.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "RecordingBrowser.h"

namespace ExternalTaskConnectTestCases {

namespace Broker = TestSupport::ExternalOAuthBroker;
using Provider = ExternalTaskProvider;

// The scopes the scripted broker reports as granted. The Jira page is expected to ask for the same
// three, joined by spaces.
const QStringList jiraScopes{QStringLiteral("offline_access"), QStringLiteral("read:jira-work"),
                             QStringLiteral("read:me")};
const QStringList asanaScopes{QStringLiteral("tasks:read"), QStringLiteral("users:read")};

// Declaration order matters here: credentials refers to the keychain, defaults and connections,
// sessions refers to credentials, and the coordinator refers to nearly everything above it. A
// member moved above one it depends on would be given an object not yet constructed.
class ExternalTaskConnectTest : public ExternalTaskClientFixture {
protected:
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    // Reads the same keychain under the same prefix as sessions below, so the tests can see what
    // the coordinator stored without asking the coordinator.
    ExternalTaskOAuthKeychainStore store{keychain,
                                         ExternalTaskOAuthKeychainStore::defaultServicePrefix};
    KeychainExternalTaskSessionAccess sessions{
        credentials, ExternalTaskOAuthKeychainStore::defaultServicePrefix};
    TestSupport::RecordingBrowser browser;
    TestSupport::ManualTimers timers;
    ExternalTaskOAuthCoordinator coordinator{
        {sessions, connections, transport, browser, *defaults, clock, timers,
         [this](Provider provider) -> ExternalTaskOAuthConfiguration::Resolution {
             // Runs when a configuration is asked for, and sends both the broker address and the
             // redirect to the local server, with a client id that differs by provider, such as
             // client-jira.
             return ExternalTaskOAuthProviderConfiguration{
                 provider, server.baseUrl(),
                 QStringLiteral("client-%1").arg(ExternalTaskProviders::rawValue(provider)),
                 server.baseUrl().resolved(QUrl(QStringLiteral("/cb")))};
         },
         endpoints()}};

    ExternalTaskProviderEndpoints endpoints() const
    {
        return {server.baseUrl(), server.baseUrl(), QUrl(QStringLiteral("https://app.asana.com")),
                server.baseUrl(), server.baseUrl()};
    }
    // Scripts a successful Jira connection and both providers' profiles. The token reply carries
    // Jira's scopes, so an Asana connection also needs asanaAnswers(). Calling this again restores
    // the profiles after a test has replaced one.
    void providersAnswer()
    {
        server.replyTo(
            "POST", Broker::exchangePath,
            {.status = 200,
             .body = Broker::tokenEnvelope(QStringLiteral("access-1"), QStringLiteral("refresh-1"),
                                           3600, jiraScopes)});
        server.replyTo(
            "/me", 200,
            R"({"account_id":"u7","email":"Ana@Exemplo.com","account_status":"active"})");
        server.replyTo("/api/1.0/users/me", 200,
                       R"({"data":{"gid":"99","email":"bia@exemplo.com","workspaces":[]}})");
    }
    // Replaces the broker's reply on the same path, so it must come after providersAnswer(). This
    // reply has no refresh token, and the Asana connection is still expected to succeed.
    void asanaAnswers()
    {
        server.replyTo("POST", Broker::exchangePath,
                       {.status = 200,
                        .body = Broker::tokenEnvelope(QStringLiteral("access-2"), std::nullopt,
                                                      3600, asanaScopes)});
    }
    // The callback the broker sends for the consent the browser shows.
    QUrl callback(Provider provider, const QString& ticket = QStringLiteral("T-1.x_y")) const
    {
        // The state is taken from the page opened last, so a callback built after a newer page
        // carries that newer state. The provider appears twice, in the path and in the query.
        return QUrl(
            QStringLiteral("ov-velmo-external-auth://callback/%1?provider=%1&state=%2&ticket=%3")
                .arg(ExternalTaskProviders::rawValue(provider),
                     browser.lastQuery().queryItemValue("state"), ticket));
    }
    QList<ExternalTaskOAuthSession> stored(Provider provider)
    {
        return store.storedSessions(provider).value();
    }
};

// Jira and Asana each connect: the consent page carries what each provider's flow
// has (PKCE for Asana only), the callback's ticket buys tokens at the broker, the provider
// confirms the account, and the session, the connection date and a new revision follow.
TEST_F(ExternalTaskConnectTest, EachProviderConnectsThroughTheBrowserTheBrokerAndTheProvider)
{
    providersAnswer();
    // Taken before connecting, so that the check further down can show that this snapshot is no
    // longer current.
    const auto jiraBefore = connections.authorizationSnapshot(ConnectedAppID::jira);
    auto jira = coordinator.connect(Provider::jira);
    ASSERT_EQ(browser.pages.size(), 1);
    const QUrl jiraPage = browser.pages.front();
    EXPECT_EQ(jiraPage.path(), QStringLiteral("/authorize"));
    const QUrlQuery jiraQuery(jiraPage);
    QStringList names;
    for (const auto& [name, value] : jiraQuery.queryItems())
        names << name;
    // The full list in order, which also shows that Jira's page has no code_challenge.
    EXPECT_EQ(names, (QStringList{"audience", "client_id", "scope", "redirect_uri", "state",
                                  "response_type", "prompt"}));
    // The audience follows the configured endpoint's host, which in this fixture is the local
    // server.
    EXPECT_EQ(jiraQuery.queryItemValue("audience"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(jiraQuery.queryItemValue("scope", QUrl::FullyDecoded),
              QStringLiteral("offline_access read:jira-work read:me"));
    EXPECT_EQ(jiraQuery.queryItemValue("redirect_uri", QUrl::FullyDecoded),
              server.baseUrl().resolved(QUrl("/cb")).toString());
    EXPECT_EQ(jiraQuery.queryItemValue("state").size(), 43);
    EXPECT_TRUE(coordinator.isAuthorizing());

    EXPECT_TRUE(coordinator.offerCallback(callback(Provider::jira)));
    const auto jiraSession = resultOf(jira);
    ASSERT_TRUE(jiraSession.ok()) << failureText(jiraSession);
    EXPECT_EQ(jiraSession->remoteAccountID(), QStringLiteral("u7"));
    EXPECT_EQ(jiraSession->confirmedEmail(), QStringLiteral("ana@exemplo.com"));
    EXPECT_EQ(stored(Provider::jira), QList{jiraSession.value()});
    const QJsonObject jiraExchange =
        Broker::bodyOf(server.requestsTo(Broker::exchangePath).front());
    EXPECT_EQ(jiraExchange.value("provider").toString(), QStringLiteral("jira"));
    EXPECT_EQ(jiraExchange.value("ticket").toString(), QStringLiteral("T-1.x_y"));
    EXPECT_FALSE(jiraExchange.contains("codeVerifier")) << "Jira's broker flow has no PKCE";
    // The token bought with the ticket is the one used to ask the provider who the account is, so
    // the exchange has to come before this request.
    EXPECT_EQ(server.requestsTo("/me").front().headers.value("authorization"), "Bearer access-1");
    EXPECT_EQ(
        ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::jira, QStringLiteral("u7")),
        clock.now());
    EXPECT_FALSE(connections.isCurrent(jiraBefore, QStringLiteral("u7")))
        << "the connection's revision moved";
    EXPECT_FALSE(coordinator.isAuthorizing());

    // Without this, the exchange would again return Jira's scopes and tokens.
    asanaAnswers();
    auto asana = coordinator.connect(Provider::asana);
    ASSERT_EQ(browser.pages.size(), 2);
    EXPECT_EQ(browser.pages.back().path(), QStringLiteral("/-/oauth_authorize"));
    const QUrlQuery asanaQuery = browser.lastQuery();
    EXPECT_EQ(asanaQuery.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    EXPECT_TRUE(coordinator.offerCallback(callback(Provider::asana)));
    const auto asanaSession = resultOf(asana);
    ASSERT_TRUE(asanaSession.ok()) << failureText(asanaSession);
    EXPECT_EQ(asanaSession->remoteAccountID(), QStringLiteral("99"));
    EXPECT_EQ(stored(Provider::asana), QList{asanaSession.value()});
    // The second exchange is the last one recorded, hence back() here and front() for Jira above.
    const QString verifier = Broker::bodyOf(server.requestsTo(Broker::exchangePath).back())
                                 .value("codeVerifier")
                                 .toString();
    EXPECT_EQ(verifier.size(), 43);
    // The page shows the challenge alone, and the verifier goes to the broker later with the
    // ticket. Deriving the challenge again from that verifier proves that the two belong to the
    // same flow.
    EXPECT_EQ(asanaQuery.queryItemValue("code_challenge"),
              ExternalTaskOAuthFlowMaterial::challenge(verifier));
    // An S256 challenge is a 32-byte hash in unpadded base64url: 256 bits at 6 bits per character
    // need 43 characters.
    EXPECT_EQ(asanaQuery.queryItemValue("code_challenge").size(), 43);
}

// Only the one waiting consent takes a callback, once, with its own state: another state
// (a page that opens the scheme by itself) and a second callback are refused, the broker is
// never asked for them, and the waiting consent goes on untouched. A second connect meanwhile
// is refused too.
TEST_F(ExternalTaskConnectTest, AWrongOrSecondCallbackIsRefusedAndTheWaitingConsentGoesOn)
{
    providersAnswer();
    auto jira = coordinator.connect(Provider::jira);
    // Refused at once, without waiting for the first consent, so its result can be read while the
    // Jira future is still pending.
    const auto second = resultOf(coordinator.connect(Provider::asana));
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error(), ExternalTaskError(ExternalTaskOAuthError::authorizationInProgress));
    EXPECT_EQ(browser.pages.size(), 1) << "the second consent opened no page";

    // Keeps the right scheme, path and provider, so the guessed state is the reason for the
    // refusal. The address after it does not even have the app's scheme.
    QUrl forged = callback(Provider::jira);
    forged.setQuery(QStringLiteral("provider=jira&state=guessed&ticket=T-2"));
    EXPECT_FALSE(coordinator.offerCallback(forged));
    EXPECT_FALSE(coordinator.offerCallback(QUrl(QStringLiteral("https://exemplo.com/?state=x"))));
    EXPECT_TRUE(coordinator.isAuthorizing());
    EXPECT_FALSE(jira.isFinished());
    EXPECT_TRUE(server.requestsTo(Broker::exchangePath).isEmpty());

    EXPECT_TRUE(coordinator.offerCallback(callback(Provider::jira)));
    // No page was opened in between, so this callback carries the correct state and differs only
    // in its ticket. It is refused because the consent has already been used.
    EXPECT_FALSE(coordinator.offerCallback(callback(Provider::jira, QStringLiteral("T-3"))))
        << "a consent takes one callback";
    ASSERT_TRUE(resultOf(jira).ok());
    ASSERT_EQ(server.requestsTo(Broker::exchangePath).size(), 1);
    EXPECT_EQ(Broker::bodyOf(server.requestsTo(Broker::exchangePath).front()).value("ticket"),
              QStringLiteral("T-1.x_y"));
}

// A consent that gets no callback in five minutes (a closed browser tab), a local-account
// reset while it waits, a callback that fails the strict check, an account the provider does
// not confirm, or a change of the connection made elsewhere: each ends the flow and nothing is
// stored.
TEST_F(ExternalTaskConnectTest, AConsentThatEndsEarlyStoresNothing)
{
    providersAnswer();
    auto expired = coordinator.connect(Provider::jira);
    // Five minutes are 300 seconds, or 300000 milliseconds.
    EXPECT_EQ(timers.firstInterval(), std::chrono::milliseconds(300000));
    // The clock and the timers are separate and both are moved by hand: advancing the clock does
    // not fire the timer, which elapseAll() does.
    clock.advance(300);
    timers.elapseAll();
    EXPECT_TRUE(resultOf(expired).error().isCancelled());
    EXPECT_FALSE(coordinator.isAuthorizing());

    // Starting again also proves that the expired flow let go of its place; otherwise this would
    // end with authorizationInProgress. The same holds for the later connects in this test.
    auto reset = coordinator.connect(Provider::jira);
    Platform::NotificationCenter::defaultCenter().post(
        LocalAccountLifecycle::willResetNotification);
    EXPECT_TRUE(resultOf(reset).error().isCancelled());

    auto denied = coordinator.connect(Provider::jira);
    QUrl refusal = callback(Provider::jira);
    // A refusal by the user carries the right state but an error in place of the ticket. It is
    // therefore taken as the answer to this consent, and the flow ends as denied.
    refusal.setQuery(QStringLiteral("provider=jira&state=%1&error=access_denied")
                         .arg(browser.lastQuery().queryItemValue("state")));
    EXPECT_TRUE(coordinator.offerCallback(refusal));
    EXPECT_EQ(resultOf(denied).error(), ExternalTaskError(ExternalTaskOAuthError::denied));

    // The exchange still succeeds here, but an address without an at sign does not confirm an
    // account, so the flow fails after tokens were received.
    server.replyTo("/me", 200,
                   R"({"account_id":"u7","email":"sem-arroba","account_status":"active"})");
    auto unconfirmed = coordinator.connect(Provider::jira);
    EXPECT_TRUE(coordinator.offerCallback(callback(Provider::jira)));
    EXPECT_EQ(resultOf(unconfirmed).error(),
              ExternalTaskError(ExternalTaskOAuthError::identityUnavailable));

    // Restores the valid profile, so the disconnect below is the sole cause of the cancellation.
    providersAnswer();
    auto changed = coordinator.connect(Provider::jira);
    // The connection changes while the consent is waiting. The callback is still taken, since its
    // state matches, but the result is cancelled and not stored over the newer change.
    connections.didDisconnect(ConnectedAppID::jira);
    EXPECT_TRUE(coordinator.offerCallback(callback(Provider::jira)));
    EXPECT_TRUE(resultOf(changed).error().isCancelled());

    // When the browser cannot open the page, connect() ends by itself with an error, and no
    // consent is left waiting.
    browser.opens = false;
    EXPECT_EQ(resultOf(coordinator.connect(Provider::jira)).error(),
              ExternalTaskError(ExternalTaskOAuthError::invalidAuthorizationURL));
    EXPECT_FALSE(coordinator.isAuthorizing());

    // Checked once for all the flows above, including those whose callback was accepted: neither a
    // session nor a connection date remains.
    EXPECT_TRUE(stored(Provider::jira).isEmpty());
    EXPECT_FALSE(
        ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::jira, QStringLiteral("u7")));
}

// Consent pages are only ever https; plain http is admitted for this machine's loopback alone,
// where the tests' servers listen.
TEST(ExternalTaskOAuthAuthorizationURLTest, OnlyHttpsPagesAreOpened)
{
    const ExternalTaskOAuthProviderConfiguration jira{
        Provider::jira, QUrl("https://broker.exemplo.com"), QStringLiteral("c"),
        QUrl("https://broker.exemplo.com/cb")};
    ExternalTaskOAuthProviderConfiguration asana = jira;
    asana.provider = Provider::asana;
    // Points both providers' consent pages at the given address and leaves the other endpoints at
    // their defaults, so one bad address can be tried on Jira and Asana alike.
    const auto with = [](const char* authorization) {
        ExternalTaskProviderEndpoints endpoints;
        endpoints.jiraAuthorization = endpoints.asanaAuthorization = QUrl(authorization);
        return endpoints;
    };
    // Without explicit endpoints the public consent pages are used. The query is removed so that
    // just the scheme, host and path are compared.
    EXPECT_EQ(ExternalTaskOAuthAuthorizationURL::make(jira, "s", std::nullopt)
                  ->toString(QUrl::RemoveQuery),
              QStringLiteral("https://auth.atlassian.com/authorize"));
    EXPECT_EQ(ExternalTaskOAuthAuthorizationURL::make(asana, "s", QStringLiteral("c"))
                  ->toString(QUrl::RemoveQuery),
              QStringLiteral("https://app.asana.com/-/oauth_authorize"));
    // Plain http passes here because the host is the loopback address; the first address in the
    // loop below uses the same scheme with a public host and is refused.
    EXPECT_TRUE(ExternalTaskOAuthAuthorizationURL::make(jira, "s", std::nullopt,
                                                        with("http://127.0.0.1:8080")));
    for (const char* unsafe : {"http://auth.atlassian.com", "javascript:alert(1)", "ftp://x.com"}) {
        SCOPED_TRACE(unsafe);
        EXPECT_FALSE(
            ExternalTaskOAuthAuthorizationURL::make(jira, "s", std::nullopt, with(unsafe)));
        EXPECT_FALSE(
            ExternalTaskOAuthAuthorizationURL::make(asana, "s", QStringLiteral("c"), with(unsafe)));
    }
    // An empty state is refused, as it could not tie a callback to its consent. Asana must also
    // have a challenge, and an empty one counts as missing, while Jira's address is built without
    // one.
    EXPECT_FALSE(ExternalTaskOAuthAuthorizationURL::make(jira, "", std::nullopt));
    EXPECT_FALSE(ExternalTaskOAuthAuthorizationURL::make(asana, "s", std::nullopt));
    EXPECT_FALSE(ExternalTaskOAuthAuthorizationURL::make(asana, "s", QString()));
    EXPECT_FALSE(ExternalTaskOAuthAuthorizationURL::make(jira, "s", std::nullopt)
                     ->toString()
                     .contains("code_challenge"));
}

} // namespace ExternalTaskConnectTestCases

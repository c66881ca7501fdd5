/*
 * Connects Jira and Asana through the assembled services against a contract server whose broker
 * issues the tickets and tokens itself, while the providers' own answers are scripted. A connect()
 * opens ConsentingBrowser, which mints a ticket and queues the callback; the dispatch passes it to
 * the coordinator, which exchanges it and stores the session. The surface then reads tasks with
 * those sessions, and the shared manual clock decides when they need renewal.
 */
#include "ContractServer.h"
#include "FutureResult.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/ExternalTaskServices.h"
#include "Integrations/OAuth/AppSchemeCallbackDispatch.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace ExternalTaskContractBrokerTestCases {

using Provider = ExternalTaskProvider;

// The user finishes each consent in the browser: the broker mints a ticket for the page's
// provider (bound to its PKCE challenge, if any) and the desktop hands the callback to the
// running copy once the browser has returned.
class ConsentingBrowser final : public Platform::WebAuthBrowser {
public:
    ConsentingBrowser(ContractBackend::ExternalOAuth& broker, AppSchemeCallbackDispatch& desktop)
        : m_broker(broker), m_desktop(desktop)
    {
    }
    // Plays the whole consent inside one call. The page's path tells the provider: /authorize is
    // Jira, and anything else is taken as Asana.
    bool open(const QUrl& url) override
    {
        const QUrlQuery page(url);
        const QString provider = url.path() == QLatin1String("/authorize")
                                     ? QStringLiteral("jira")
                                     : QStringLiteral("asana");
        // A page without a challenge gives an empty string here, which becomes nullopt so that the
        // ticket is not bound to an empty challenge.
        const QString challenge = page.queryItemValue("code_challenge");
        const QString ticket = m_broker.mintTicket(
            provider, challenge.isEmpty() ? std::nullopt : std::optional(challenge));
        const QUrl callback(
            QStringLiteral("ov-velmo-external-auth://callback/%1?provider=%1&state=%2&ticket=%3")
                .arg(provider, page.queryItemValue("state"), ticket));
        // open() runs while connect() is still starting the flow. Queuing the callback delays it
        // until this call has returned and the event loop runs; a direct call would offer it in
        // the middle of connect(). The lambda holds this object, so the browser must still exist
        // when it runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this, callback] { m_desktop.offer(callback); },
            Qt::QueuedConnection);
        return true;
    }

private:
    ContractBackend::ExternalOAuth& m_broker;
    AppSchemeCallbackDispatch& m_desktop;
};

class ExternalTaskContractBrokerTest : public ::testing::Test {
protected:
    ExternalTaskContractBrokerTest()
    {
        // The constructor body runs after the members are built, so it can use services even
        // though that is declared last. The returned value tells the dispatch whether the
        // coordinator took the callback.
        desktop.add([this](const QUrl& url) { return services.coordinator().offerCallback(url); });
        auto& http = backend.http();
        http.replyTo("/me", 200,
                     R"({"account_id":"u7","email":"ana@exemplo.com","account_status":"active"})");
        // The id c1 given here is the one in the search path below, so the Jira tasks are found
        // only if the client carries it from one answer to the next request.
        http.replyTo(
            "/oauth/token/accessible-resources", 200,
            R"([{"id":"c1","name":"Acme","url":"https://acme.atlassian.net","scopes":["read:jira-work"]}])");
        http.replyTo("/ex/jira/c1/rest/api/3/search/jql", 200,
                     R"({"isLast":true,"issues":[{"id":"10","key":"ABC-12","fields":{
            "summary":"Revisar contrato","duedate":"2026-05-06","status":{"name":"Em andamento",
            "statusCategory":{"key":"indeterminate"}},"assignee":{"accountId":"u7"}}}]})");
        http.replyTo(
            "/api/1.0/users/me", 200,
            R"({"data":{"gid":"99","email":"ana@exemplo.com","workspaces":[{"gid":"1"}]}})");
        http.replyTo("/api/1.0/tasks", 200,
                     R"({"data":[{"gid":"7","name":"Pagar fornecedor","completed":false,
            "due_on":"2026-05-05","assignee":{"gid":"99"}}],"next_page":null})");
    }

    // Later members are built from earlier ones: the backend uses the clock, the browser uses the
    // backend and desktop, and services uses base and most of the rest. Destruction goes the other
    // way, so services is gone before the objects it refers to.
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    ContractBackend::ContractServer backend{clock};
    Platform::NetworkHttpTransport transport;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    AppSchemeCallbackDispatch desktop;
    ConsentingBrowser browser{backend.externalOAuth(), desktop};
    TestSupport::ManualTimers timers;
    TestSupport::TempFolder planning;
    const QUrl base = backend.baseUrl();
    ExternalTaskServices services{
        {credentials,
         transport,
         browser,
         *defaults,
         clock,
         false,
         {[this](Provider provider) -> ExternalTaskOAuthConfiguration::Resolution {
              return ExternalTaskOAuthProviderConfiguration{
                  provider, base, QStringLiteral("client"), base.resolved(QUrl("/cb"))};
          },
          {base, base, QUrl(QStringLiteral("https://app.asana.com")), base, base},
          planning.path(),
          &timers}}};
};

// Each provider connects against the contract broker, which takes each ticket once and checks
// Asana's verifier against its consent page's challenge, then imports its tasks; an hour on,
// both sessions are renewed at the broker before the next read.
TEST_F(ExternalTaskContractBrokerTest, EachProviderConnectsAndRefreshesThroughTheBroker)
{
    // The connections are made one after another, because the coordinator accepts a single waiting
    // consent at a time.
    for (const Provider provider : ExternalTaskProviders::allCases) {
        SCOPED_TRACE(ExternalTaskProviders::rawValue(provider).toStdString());
        const auto session = resultOf(services.coordinator().connect(provider));
        ASSERT_TRUE(session.ok()) << failureText(session);
        EXPECT_EQ(session->confirmedEmail(), QStringLiteral("ana@exemplo.com"));
    }
    ASSERT_TRUE(TestSupport::waitUntilFinished(services.surface().refresh()));
    QStringList titles;
    for (const auto& resolution : services.surface().resolvedTasks())
        titles << resolution.task.title;
    EXPECT_EQ(titles, (QStringList{"Pagar fornecedor", "Revisar contrato"}));
    // Each provider supplied one task, so both status messages start with a count of 1.
    for (const auto& item : services.surface().statusItems())
        EXPECT_TRUE(item.message().startsWith(QStringLiteral("1 tarefa atribuída · ")))
            << item.message().toStdString();

    // This is ten seconds short of an hour, and the sessions are renewed at this point. The total
    // of 2 requests covers the whole test: one renewal for each provider, and none during the
    // first refresh.
    clock.advance(3590);
    ASSERT_TRUE(TestSupport::waitUntilFinished(services.surface().refresh()));
    EXPECT_EQ(backend.http().requestsTo("/v1/external-oauth/refresh").size(), 2);
    EXPECT_EQ(services.surface().resolvedTasks().size(), 2);
    // A separate store over the same keychain shows what was really saved. One session means that
    // the renewal replaced the old one and did not add a second.
    const auto stored = ExternalTaskOAuthKeychainStore(
                            keychain, ExternalTaskOAuthKeychainStore::defaultServicePrefix)
                            .storedSessions(Provider::asana);
    ASSERT_EQ(stored->size(), 1);
    // Compared with the advanced clock, so a session that kept its old expiry would have to
    // outlast it by more than a minute to pass.
    EXPECT_GT(stored->front().expiresAt(), clock.now().addSecs(60));
}

} // namespace ExternalTaskContractBrokerTestCases

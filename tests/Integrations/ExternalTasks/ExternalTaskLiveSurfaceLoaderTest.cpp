/*
 * Runs the live loader from stored session to finished snapshot against a local server. A load
 * resolves the OAuth configuration, takes the session from an in-memory keychain, renews it when
 * it is about to expire, confirms the account's profile and then reads the tasks page by page.
 * Tests store a session, script the server's answers, load, and check both the reply and the
 * requests that arrived. Server, keychain and connection state belong to the fixture, so within
 * one test they carry over from one load to the next, and request counts are compared with an
 * earlier count where needed.
 */
#include "Integrations/ExternalTasks/ExternalTaskLiveSurfaceLoader.h"
#include "ExternalOAuthBrokerScript.h"
#include "ExternalTaskClientFixture.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/KeychainExternalTaskSessionAccess.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ExternalTaskLiveSurfaceLoaderTestCases {

namespace Broker = TestSupport::ExternalOAuthBroker;
namespace Outcomes = ExternalTaskProviderLoadOutcomes;
using AdapterKind = ExternalTaskAdapterError::Kind;
using Provider = ExternalTaskProvider;

// Stored sessions and scripted grants use the same list for each provider, so a difference in
// scopes plays no part in the results.
const QStringList jiraScopes{QStringLiteral("offline_access"), QStringLiteral("read:jira-work"),
                             QStringLiteral("read:me")};
const QStringList asanaScopes{QStringLiteral("tasks:read"), QStringLiteral("users:read")};

// Members are constructed in the order they are declared: keychain, defaults and connections must
// stay above credentials, and credentials above sessions, since each is passed to the next. The
// clock, server and transport come from the base class and exist before them.
class ExternalTaskLiveSurfaceLoaderTest : public ExternalTaskClientFixture {
protected:
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    // Uses the same service prefix as sessions below, so what a test saves here is what the loader
    // finds.
    ExternalTaskOAuthKeychainStore store{keychain,
                                         ExternalTaskOAuthKeychainStore::defaultServicePrefix};
    KeychainExternalTaskSessionAccess sessions{
        credentials, ExternalTaskOAuthKeychainStore::defaultServicePrefix};
    // Read by the resolver whenever it is called, so a test can switch it between loads.
    bool configured = true;
    // Handed over when a loader is built, so a change applies from the next loader() call on.
    ExternalTaskReadLimits limits;

    // Gives a new loader on each call, over the fixture's shared sessions and connections. The
    // resolver captures this, so the loader must not outlive the fixture.
    ExternalTaskLiveSurfaceLoader loader()
    {
        return ExternalTaskLiveSurfaceLoader(
            sessions, connections, transport, limits, clock,
            [this](Provider provider) -> ExternalTaskOAuthConfiguration::Resolution {
                if (!configured)
                    return ExternalTaskOAuthConfiguration::Missing{};
                return ExternalTaskOAuthProviderConfiguration{
                    provider, server.baseUrl(), QStringLiteral("client"),
                    server.baseUrl().resolved(QUrl(QStringLiteral("/cb")))};
            },
            {server.baseUrl(), server.baseUrl(), QUrl(QStringLiteral("https://app.asana.com"))});
    }
    // The loader is held in a local variable so that it lives until the result is in.
    ExternalTaskSurfaceLoading::Reply load(Provider provider)
    {
        auto live = loader();
        return resultOf(live.load(provider));
    }
    // Expiry is counted from the manual clock, so a negative number of seconds stores a session
    // that has already expired.
    void storeSession(Provider provider, const QString& account, const QString& email,
                      qint64 expiresInSeconds = 3600,
                      std::optional<QString> refreshToken = QStringLiteral("refresh-1"))
    {
        const auto session =
            ExternalTaskOAuthSession::make(provider, account, email, QStringLiteral("access-1"),
                                           refreshToken, clock.now().addSecs(expiresInSeconds),
                                           provider == Provider::jira ? jiraScopes : asanaScopes);
        ASSERT_TRUE(store.save(*session).ok());
    }
    // The gid 99 has to match both the stored account and the assignee in asanaPage, and workspace
    // 1 the one that asanaTarget asks for; otherwise the load fails or finds no tasks.
    void asanaProfile()
    {
        server.replyTo(
            "/api/1.0/users/me", 200,
            R"({"data":{"gid":"99","email":"ana@exemplo.com","workspaces":[{"gid":"1"}]}})");
    }
    // The tasks request of a page of the first workspace, as the client sends it.
    QByteArray asanaTarget(const std::optional<QString>& offset) const
    {
        // The API takes a mutable transport, while this method is const. The cast is enough here
        // because the request is only built for its address and never sent.
        const AsanaReadOnlyApi api(const_cast<Platform::NetworkHttpTransport&>(transport), clock,
                                   server.baseUrl());
        const QUrl url =
            api.tasksRequest(QStringLiteral("t"), QStringLiteral("1"), offset, 100)->url;
        // The query is part of the target, so each offset can have an answer of its own; by path
        // alone all the pages would share one.
        return url.path(QUrl::FullyEncoded).toLatin1() + '?' +
               url.query(QUrl::FullyEncoded).toLatin1();
    }
    // Every task is open, dated and assigned to the stored account, so none is rejected and the
    // counts in the tests come out exact.
    static QByteArray asanaPage(int first, int count, const std::optional<QString>& nextOffset)
    {
        QJsonArray tasks;
        for (int index = first; index < first + count; ++index)
            tasks.append(
                QJsonObject{{QStringLiteral("gid"), QString::number(index)},
                            {QStringLiteral("name"), QStringLiteral("Tarefa %1").arg(index)},
                            {QStringLiteral("completed"), false},
                            {QStringLiteral("assignee"),
                             QJsonObject{{QStringLiteral("gid"), QStringLiteral("99")}}},
                            {QStringLiteral("due_on"), QStringLiteral("2026-05-06")}});
        QJsonObject page{{QStringLiteral("data"), tasks}};
        // A null next_page marks the last page.
        page.insert(QStringLiteral("next_page"),
                    nextOffset ? QJsonValue(QJsonObject{{QStringLiteral("offset"), *nextOffset}})
                               : QJsonValue(QJsonValue::Null));
        return QJsonDocument(page).toJson(QJsonDocument::Compact);
    }
    // `pages` pages of `perPage` tasks; the last one has a next cursor when `endsWithCursor`.
    void asanaPages(int pages, int perPage, bool endsWithCursor, bool repeatsCursor = false)
    {
        // The first page is requested without an offset and page n with "o" and n, so three pages
        // run: none, o1, o2. With repeatsCursor each cursor handed out is o1, so page 1 points
        // back to itself.
        for (int page = 0; page < pages; ++page) {
            const auto offset =
                page == 0 ? std::nullopt : std::optional(QStringLiteral("o%1").arg(page));
            std::optional<QString> next;
            if (page + 1 < pages || endsWithCursor)
                next = repeatsCursor ? QStringLiteral("o1") : QStringLiteral("o%1").arg(page + 1);
            // Numbering goes on across pages (with 100 per page, page 3 holds 300 to 399).
            // Repeated ids would be merged as duplicates and the totals would fall short.
            server.replyTo("GET", asanaTarget(offset),
                           {.status = 200, .body = asanaPage(page * perPage, perPage, next)});
        }
    }
};

TEST_F(ExternalTaskLiveSurfaceLoaderTest, WithoutAccountsOrConfigurationNothingIsRead)
{
    // With no session stored, a missing configuration and a missing account are ordinary outcomes
    // rather than errors, and neither sends a request.
    configured = false;
    EXPECT_TRUE(
        std::holds_alternative<Outcomes::ConfigurationMissing>(load(Provider::jira).value()));
    configured = true;
    EXPECT_TRUE(std::holds_alternative<Outcomes::Disconnected>(load(Provider::jira).value()));
    EXPECT_TRUE(server.requests().isEmpty());

    // Once a session is stored, the missing configuration becomes an error, because that account's
    // tasks are now absent from the overview.
    storeSession(Provider::asana, QStringLiteral("99"), QStringLiteral("ana@exemplo.com"));
    configured = false;
    const auto refused = load(Provider::asana);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(
        refused.error().description(),
        QStringLiteral("Asana possui uma conexão salva, mas a configuração OAuth deste build está "
                       "ausente ou inválida. Reconecte depois de corrigir a configuração; os dados "
                       "da overview estão incompletos."));
}

TEST_F(ExternalTaskLiveSurfaceLoaderTest, ReadsEveryJiraSiteOfTheConfirmedAccount)
{
    storeSession(Provider::jira, QStringLiteral("u7"), QStringLiteral("ana@exemplo.com"));
    server.replyTo("/me", 200,
                   R"({"account_id":"u7","email":"ana@exemplo.com","account_status":"active"})");
    // The second site grants no scopes and has no search answer scripted. It is passed over and
    // counted, which accounts for the single rejected record and the single page read below.
    server.replyTo(
        "/oauth/token/accessible-resources", 200,
        R"([{"id":"c1","name":"Acme","url":"https://acme.atlassian.net","scopes":["read:jira-work"]},
                       {"id":"c2","name":"Sem","url":"https://x.atlassian.net","scopes":[]}])");
    server.replyTo("/ex/jira/c1/rest/api/3/search/jql", 200, R"({"isLast":true,"issues":[
        {"id":"10","key":"ABC-12","fields":{"summary":"Revisar contrato","duedate":"2026-05-06",
         "status":{"name":"Em andamento","statusCategory":{"key":"indeterminate"}},
         "assignee":{"accountId":"u7"}}}]})");
    const auto loaded = load(Provider::jira);
    ASSERT_TRUE(loaded.ok()) << loaded.error().description().toStdString();
    const auto& snapshot = std::get<ExternalTaskSyncSnapshot>(loaded.value());
    ASSERT_EQ(snapshot.tasks.size(), 1);
    // The issue carries no link; it is put together from the site's address, /browse/ and the
    // issue key.
    EXPECT_EQ(snapshot.tasks.front().webURL,
              QUrl(QStringLiteral("https://acme.atlassian.net/browse/ABC-12")));
    EXPECT_EQ(snapshot.pagesRead, 1);
    EXPECT_EQ(snapshot.rejectedRecordCount, 1);
    // The stored session has an hour left, so nothing is renewed and the stored token goes out
    // with each request.
    EXPECT_TRUE(server.requestsTo(Broker::refreshPath).isEmpty());
    for (const auto& request : server.requests())
        EXPECT_EQ(request.headers.value("authorization"), "Bearer access-1");

    // Same e-mail, other account ID: the ID decides who the account is, so the load stops and asks
    // for a new connection.
    server.replyTo("/me", 200,
                   R"({"account_id":"u8","email":"ana@exemplo.com","account_status":"active"})");
    EXPECT_EQ(load(Provider::jira).error().description(),
              QStringLiteral("A identidade confirmada pelo provedor mudou; reconecte a conta."));
}

TEST_F(ExternalTaskLiveSurfaceLoaderTest, ReadsUnderThePageAndTaskLimits)
{
    storeSession(Provider::asana, QStringLiteral("99"), QStringLiteral("ana@exemplo.com"));
    asanaProfile();
    // Reaching a limit is fine and passing it is an error: 25 pages load if the last has no
    // cursor, and 20 × 100 = 2,000 tasks load while one more fails. Going over gives no shortened
    // snapshot, so a partial list cannot pass for a complete one.
    const struct {
        const char* name;
        int pages;
        int perPage;
        bool endsWithCursor;
        bool repeatsCursor;
        std::optional<AdapterKind> error;
    } cases[] = {
        {"25 pages", 25, 1, false, false, std::nullopt},
        {"a cursor on the 25th page", 25, 1, true, false, AdapterKind::paginationLimitExceeded},
        {"2,000 tasks", 20, 100, false, false, std::nullopt},
        {"2,001 tasks", 21, 100, false, false, AdapterKind::resultLimitExceeded},
        {"a repeated cursor", 3, 1, true, true, AdapterKind::paginationCycle},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one server, so each scripts again the offsets it uses.
        asanaPages(row.pages, row.perPage, row.endsWithCursor, row.repeatsCursor);
        // Replaces the last of the 21 full pages with a single task, making 20 × 100 + 1 = 2,001.
        // The std::string makes this a comparison of text, not of pointers.
        if (row.name == std::string("2,001 tasks"))
            server.replyTo("GET", asanaTarget(QStringLiteral("o20")),
                           {.status = 200, .body = asanaPage(2000, 1, std::nullopt)});
        const auto loaded = load(Provider::asana);
        if (row.error) {
            ASSERT_FALSE(loaded.ok());
            EXPECT_EQ(loaded.error(), ExternalTaskError(ExternalTaskAdapterError::of(*row.error)));
        } else {
            ASSERT_TRUE(loaded.ok()) << loaded.error().description().toStdString();
            const auto& snapshot = std::get<ExternalTaskSyncSnapshot>(loaded.value());
            EXPECT_EQ(snapshot.pagesRead, row.pages);
            EXPECT_EQ(snapshot.tasks.size(), row.pages * row.perPage);
        }
    }
    // Zero is refused for either limit, and so are 101 pages and 10,001 tasks.
    for (const auto& invalid : {ExternalTaskReadLimits{0, 2000}, ExternalTaskReadLimits{101, 2000},
                                ExternalTaskReadLimits{25, 0}, ExternalTaskReadLimits{25, 10001}}) {
        limits = invalid;
        EXPECT_EQ(load(Provider::asana).error(),
                  ExternalTaskError(ExternalTaskAdapterError::of(AdapterKind::invalidLimits)));
    }
}

TEST_F(ExternalTaskLiveSurfaceLoaderTest, RenewsASessionAboutToExpireBeforeReading)
{
    asanaProfile();
    asanaPages(1, 1, false);
    // The threshold is inclusive: with 61 seconds left the stored token is used, with 60 it is
    // renewed first. For Asana a grant without a refresh token keeps the old one, while a blank
    // one removes it.
    const struct {
        const char* name;
        Provider provider;
        qint64 expiresIn;
        std::optional<QString> grantedRefresh;
        bool refreshed;
        std::optional<QString> savedRefresh;
    } cases[] = {
        {"61 seconds left", Provider::asana, 61, QStringLiteral("r2"), false,
         QStringLiteral("refresh-1")},
        {"60 seconds left", Provider::asana, 60, QStringLiteral("r2"), true, QStringLiteral("r2")},
        {"expired an hour ago", Provider::asana, -3600, std::nullopt, true,
         QStringLiteral("refresh-1")},
        {"blank Asana refresh token", Provider::asana, 0, QStringLiteral("  "), true, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Saved again for the same account, so each row starts from access-1 and refresh-1
        // whatever the row before left behind.
        storeSession(row.provider, QStringLiteral("99"), QStringLiteral("ana@exemplo.com"),
                     row.expiresIn);
        Broker::grantsOnRefresh(server, QStringLiteral("access-2"), row.grantedRefresh,
                                asanaScopes);
        // The server also remembers the refreshes of earlier rows, so only the difference counts.
        const qsizetype refreshes = server.requestsTo(Broker::refreshPath).size();
        const auto loaded = load(row.provider);
        ASSERT_TRUE(loaded.ok()) << loaded.error().description().toStdString();
        EXPECT_EQ(server.requestsTo(Broker::refreshPath).size(),
                  refreshes + (row.refreshed ? 1 : 0));
        // Read back from the store, which shows that the renewed tokens were saved and not merely
        // used.
        const auto saved = store.storedSessions(row.provider)->front();
        EXPECT_EQ(saved.refreshToken(), row.savedRefresh);
        EXPECT_EQ(saved.accessToken(),
                  row.refreshed ? QStringLiteral("access-2") : QStringLiteral("access-1"));
        // The last request is already sent with the new token, so the renewal took effect within
        // the same load.
        EXPECT_EQ(server.requests().back().headers.value("authorization"),
                  row.refreshed ? "Bearer access-2" : "Bearer access-1");
    }

    // Jira's refresh token rotates; a grant without one leaves the stored session as it was.
    storeSession(Provider::jira, QStringLiteral("u7"), QStringLiteral("ana@exemplo.com"), 10);
    // A blank refresh token counts as none. Saving the new access token alone would leave a
    // session that could not be renewed again.
    Broker::grantsOnRefresh(server, QStringLiteral("access-2"), QStringLiteral(" "), jiraScopes);
    EXPECT_EQ(load(Provider::jira).error(),
              ExternalTaskError(ExternalTaskTransportError::of(
                  ExternalTaskTransportError::Kind::invalidResponse)));
    EXPECT_EQ(store.storedSessions(Provider::jira)->front().accessToken(),
              QStringLiteral("access-1"));
    // Ten seconds left and no refresh token: the session cannot be renewed, so the user is asked
    // to reconnect.
    storeSession(Provider::jira, QStringLiteral("u7"), QStringLiteral("ana@exemplo.com"), 10,
                 std::nullopt);
    EXPECT_EQ(load(Provider::jira).error().description(),
              QStringLiteral("A sessão expirou ou foi revogada; reconecte a conta."));
}

TEST_F(ExternalTaskLiveSurfaceLoaderTest, AResetOrAReconnectionDuringARequestEndsTheLoad)
{
    storeSession(Provider::asana, QStringLiteral("99"), QStringLiteral("ana@exemplo.com"));
    asanaPages(1, 1, false);
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset" : "reconnection");
        // Holding the profile answer keeps the load in mid-request until the reset or the
        // reconnection has happened.
        server.replyTo(
            "GET", "/api/1.0/users/me",
            {.status = 200,
             .body =
                 R"({"data":{"gid":"99","email":"ana@exemplo.com","workspaces":[{"gid":"1"}]}})",
             .held = true});
        auto live = loader();
        // The second pass finds the requests of the first still recorded.
        const qsizetype before = server.requests().size();
        const auto pending = live.load(Provider::asana);
        ASSERT_TRUE(server.waitForRequests(before + 1));
        std::optional<LocalAccountLifecycle::ResetLease> lease;
        if (reset)
            lease = LocalAccountLifecycle::beginReset();
        else
            connections.didConnect(ConnectedAppConnectionKey::of(
                ConnectedAppID::asana, QStringLiteral("99"), std::nullopt));
        server.release();
        const auto loaded = resultOf(pending);
        // Closed before the assertions, since a failing one would return and leave the reset
        // running for later tests.
        if (lease)
            LocalAccountLifecycle::finishReset(*lease);
        ASSERT_FALSE(loaded.ok());
        EXPECT_TRUE(loaded.error().isCancelled());
        // Only the profile was requested. A tasks page is scripted, so a load that carried on
        // would show up as one more request.
        EXPECT_EQ(server.requests().size(), before + 1);
    }
}

} // namespace ExternalTaskLiveSurfaceLoaderTestCases

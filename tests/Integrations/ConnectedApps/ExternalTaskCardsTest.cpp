/*
 * Drives the external-task cards and menu of a ConnectedAppsPageModel, and the connecting and
 * removing behind them, against scripted server replies, a recording browser and a clock and
 * timers the tests move by hand. A connect runs from a card's action to a recorded consent page,
 * then through a broker callback to a session that turns into an account card. The model and the
 * fixture share one ExternalTaskServices, so a refresh or callback given to the services shows up
 * in the model's next cards. Session lists fill asynchronously, so tests wait for the expected
 * count before comparing cards.
 */
#include "ConnectedAppsFixture.h"
#include "ExternalOAuthBrokerScript.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/ExternalTaskCardBuilder.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/ExternalTaskServices.h"
#include "ManualTimers.h"
#include "RecordingBrowser.h"
#include "TempFolder.h"

namespace ExternalTaskCardsTestCases {

namespace Broker = TestSupport::ExternalOAuthBroker;
using Provider = ExternalTaskProvider;
using Builder = ExternalTaskCardBuilder;

// Used both for the scripted token reply and for Jira sessions stored directly, so the two kinds
// of session carry the same scopes.
const QStringList jiraScopes{QStringLiteral("offline_access"), QStringLiteral("read:jira-work"),
                             QStringLiteral("read:me")};

class ExternalTaskCardsTest : public ConnectedAppsFixture {
protected:
    ExternalTaskCardsTest()
    {
        server.replyTo(
            "POST", Broker::exchangePath,
            {.status = 200,
             .body = Broker::tokenEnvelope(QStringLiteral("access-1"), QStringLiteral("refresh-1"),
                                           3600, jiraScopes)});
        server.replyTo(
            "/me", 200,
            R"({"account_id":"u7","email":"ana@exemplo.com","account_status":"active"})");
        server.replyTo("/oauth/token/accessible-resources", 200, "[]");
    }

    // The model receives the address of the fixture's services, so it must not outlive the
    // fixture. The flags go to the model alone; the services are built the same way for every
    // test.
    std::unique_ptr<ConnectedAppsPageModel> makeExternalModel(ProcessFlags flags = {})
    {
        ConnectedAppsPageModel::Services parts{flags, credentials, transport, browser, *defaults,
                                               clock, stepped,     calendar,  google,  microsoft,
                                               base,  base,        base,      base,    base};
        parts.externalTasks = &services;
        return std::make_unique<ConnectedAppsPageModel>(std::move(parts));
    }
    // Writes straight to the keychain, past the model, so a model shows the session only after a
    // reload. The expiry is an hour ahead of the test clock, so advancing the clock counts against
    // it. A failed ASSERT here leaves only this helper, not the calling test.
    void storeSession(Provider provider, const QString& account, const QString& email)
    {
        const auto session = ExternalTaskOAuthSession::make(
            provider, account, email, QStringLiteral("access"), QStringLiteral("refresh"),
            clock.now().addSecs(3600),
            provider == Provider::jira
                ? jiraScopes
                : QStringList{QStringLiteral("tasks:read"), QStringLiteral("users:read")});
        ASSERT_TRUE(ExternalTaskOAuthKeychainStore(
                        keychain, ExternalTaskOAuthKeychainStore::defaultServicePrefix)
                        .save(*session)
                        .ok());
    }
    // Keeps the order of the model's cards, so comparing the whole list checks sorting as well as
    // text.
    QStringList details(const ConnectedAppsPageModel& model) const
    {
        QStringList texts;
        for (const ConnectedAppCard& card : model.externalTaskCards())
            texts << card.title + QStringLiteral(": ") + card.detail;
        return texts;
    }
    // The callback the broker sends back for the consent the browser shows.
    void brokerAnswers()
    {
        // The state comes from the last page opened and is echoed in the callback, which ties the
        // answer to the consent in progress. A connect must have opened a page first, because
        // back() on an empty list is undefined.
        const QUrlQuery query(consent.pages.back());
        ASSERT_TRUE(services.coordinator().offerCallback(
            QUrl(QStringLiteral(
                     "ov-velmo-external-auth://callback/jira?provider=jira&state=%1&ticket=T1")
                     .arg(query.queryItemValue("state")))));
    }

    // Read again by the resolver below on each call, so a test can assign Missing or Invalid here
    // and change what an existing model shows.
    ExternalTaskOAuthConfiguration::Resolution configuration =
        ExternalTaskOAuthProviderConfiguration{Provider::jira, base, QStringLiteral("client"),
                                               base.resolved(QUrl(QStringLiteral("/cb")))};
    TestSupport::RecordingBrowser consent;
    TestSupport::ManualTimers timers;
    TestSupport::TempFolder planning;
    // Declared after the members it takes, since members are initialised in declaration order and
    // planning.path() is evaluated here. Destruction runs in reverse, so the services go before
    // the browser, timers and folder they were given.
    ExternalTaskServices services{
        {credentials,
         transport,
         consent,
         *defaults,
         clock,
         false,
         {[this](Provider provider) -> ExternalTaskOAuthConfiguration::Resolution {
              if (const auto* configured =
                      ExternalTaskOAuthConfiguration::configured(configuration)) {
                  // Works on a copy with only the provider replaced, so the single Jira
                  // configuration also serves Asana and the stored one stays as it was. Missing
                  // and Invalid hold nothing to adapt and are returned as they are.
                  auto forProvider = *configured;
                  forProvider.provider = provider;
                  return forProvider;
              }
              return configuration;
          },
          {base, base, QUrl(QStringLiteral("https://app.asana.com")), base, base},
          planning.path(),
          &timers}}};
};

// Without a stored session each provider shows its card ready to connect, and the menu offers
// both; a build without the broker's values, or with wrong ones, says so on every card and
// entry.
TEST_F(ExternalTaskCardsTest, EachProviderHasItsCardAndMenuEntryAndSaysWhatItLacks)
{
    auto model = makeExternalModel();
    for (const ConnectedAppCard& card : model->externalTaskCards())
        EXPECT_EQ(card.connectionIssue, Builder::readingUnavailableText) << "nothing read yet";
    // The refresh goes to the services, not the model, yet the same model then reports idle cards
    // in place of the unread notice.
    EXPECT_TRUE(TestSupport::waitUntilFinished(services.surface().refresh()));
    EXPECT_EQ(details(*model), (QStringList{QStringLiteral("Jira: ") + Builder::idleText,
                                            QStringLiteral("Asana: ") + Builder::idleText}));
    for (const ConnectedAppCard& card : model->externalTaskCards()) {
        EXPECT_EQ(card.connectTitle, QStringLiteral("Conectar"));
        EXPECT_TRUE(card.isConnectEnabled);
        EXPECT_FALSE(card.isConnected);
        EXPECT_FALSE(card.connectionIssue);
    }
    const auto entries = model->externalTaskMenu();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].title, QStringLiteral("Conectar"));
    EXPECT_EQ(entries[0].detail, QStringLiteral("Jira"));
    EXPECT_EQ(entries[1].detail, QStringLiteral("Asana"));
    EXPECT_FALSE(entries[0].disabledReason);

    const struct {
        ExternalTaskOAuthConfiguration::Resolution resolution;
        QString issue;
    } cases[] = {{ExternalTaskOAuthConfiguration::Missing{}, Builder::missingText},
                 {ExternalTaskOAuthConfiguration::Invalid{}, Builder::invalidText}};
    // Neither the model nor the services are rebuilt between cases; the next request for cards and
    // entries has to pick up the new resolution.
    for (const auto& c : cases) {
        configuration = c.resolution;
        for (const ConnectedAppCard& card : model->externalTaskCards()) {
            EXPECT_EQ(card.connectTitle, QStringLiteral("Configuração pendente"));
            EXPECT_FALSE(card.isConnectEnabled);
            EXPECT_EQ(card.connectionIssue, c.issue);
        }
        for (const ConnectedAppMenuEntry& entry : model->externalTaskMenu())
            EXPECT_EQ(entry.disabledReason, Builder::menuDisabledReason);
        // Calls the connection directly, past the disabled button, to check that the refusal does
        // not depend on the button alone. Both cases give the same line, although their card texts
        // differ.
        model->externalTaskConnections().connectProvider(Provider::asana);
        EXPECT_EQ(model->statusLines().last(),
                  QStringLiteral("Asana: configure o Client ID, o callback HTTPS e o broker antes "
                                 "de conectar."));
    }
}

// A connect waits on the browser with every connect button disabled and further choices
// ignored; once the broker answers, the account's card replaces the provider's, and the line
// names the confirmed e-mail. Stored accounts list by e-mail, Jira's before Asana's.
TEST_F(ExternalTaskCardsTest, AConnectWaitsOnTheBrowserThenShowsTheAccountInOrder)
{
    auto model = makeExternalModel();
    auto connecting = model->externalTaskCards().front();
    connecting.connectAction();
    EXPECT_EQ(model->statusLines().last(), QStringLiteral("Abrindo o consentimento do Jira…"));
    EXPECT_EQ(details(*model).front(), QStringLiteral("Jira: ") + Builder::waitingText);
    for (const ConnectedAppCard& card : model->externalTaskCards())
        EXPECT_FALSE(card.isConnectEnabled);
    // The last entry is Asana's, so this also shows that a pending Jira consent holds back the
    // other provider. The page count staying at one proves that no second consent was opened.
    model->externalTaskMenu().back().action();
    EXPECT_EQ(consent.pages.size(), 1) << "a second connect waits for the first";

    brokerAnswers();
    ASSERT_TRUE(eventually([&] { return !model->externalTaskConnections().connectingProvider(); }));
    EXPECT_TRUE(
        model->statusLines().contains(QStringLiteral("Jira conectado como ana@exemplo.com.")));
    // The end of connecting and the arrival of the session in the list are waited for separately,
    // because the first does not imply the second.
    ASSERT_TRUE(eventually([&] { return model->externalTaskSessions().size() == 1; }));
    EXPECT_EQ(details(*model),
              (QStringList{QStringLiteral("Jira: ana@exemplo.com · conta confirmada"),
                           QStringLiteral("Asana: ") + Builder::idleText}));
    EXPECT_EQ(model->externalTaskCards().front().connectedAt, clock.now());

    storeSession(Provider::jira, QStringLiteral("u9"), QStringLiteral("Aldo@exemplo.com"));
    storeSession(Provider::asana, QStringLiteral("99"), QStringLiteral("bia@exemplo.com"));
    model->reload();
    // Three sessions are u7 from the connect plus the two just stored. With one for Asana present,
    // its idle card disappears.
    ASSERT_TRUE(eventually([&] { return model->externalTaskSessions().size() == 3; }));
    EXPECT_EQ(details(*model),
              (QStringList{QStringLiteral("Jira: aldo@exemplo.com · conta confirmada"),
                           QStringLiteral("Jira: ana@exemplo.com · conta confirmada"),
                           QStringLiteral("Asana: bia@exemplo.com · conta confirmada")}));
}

// A consent that never comes back ends at its time limit with the page's own line, and the
// card reads as before. An import that failed shows on the account's card as a lost
// connection.
TEST_F(ExternalTaskCardsTest, AnUnfinishedConsentOrAFailedImportSaysSo)
{
    auto model = makeExternalModel();
    model->externalTaskConnections().connectProvider(Provider::jira);
    // The clock moves before the timers fire, so whatever a timer runs already sees the later
    // time.
    clock.advance(300);
    timers.elapseAll();
    ASSERT_TRUE(eventually([&] { return !model->externalTaskConnections().connectingProvider(); }));
    EXPECT_EQ(model->statusLines().last(), QStringLiteral("Não foi possível conectar o Jira."));
    EXPECT_EQ(details(*model).front(), QStringLiteral("Jira: ") + Builder::idleText);

    storeSession(Provider::jira, QStringLiteral("u7"), QStringLiteral("ana@exemplo.com"));
    // The stored session remains, but the account lookup now fails. The card must therefore stay
    // connected and carry an issue, not fall back to the idle card.
    server.replyTo("/me", 401, "{}");
    model->reload();
    EXPECT_TRUE(TestSupport::waitUntilFinished(services.surface().refresh()));
    ASSERT_TRUE(eventually([&] { return model->externalTaskSessions().size() == 1; }));
    const ConnectedAppCard card = model->externalTaskCards().front();
    EXPECT_TRUE(card.isConnected);
    // Needed before the comparison, since two empty optionals would compare equal and hide a
    // missing issue.
    ASSERT_TRUE(card.connectionIssue);
    EXPECT_EQ(card.connectionIssue, model->externalTaskConnections().surfaceIssue(Provider::jira));
}

// Removing one of two Jira accounts deletes only its session on this computer and says that
// nothing changed at the provider; the other account's card stays.
TEST_F(ExternalTaskCardsTest, RemovingOneAccountLeavesTheOther)
{
    storeSession(Provider::jira, QStringLiteral("u7"), QStringLiteral("ana@exemplo.com"));
    storeSession(Provider::jira, QStringLiteral("u9"), QStringLiteral("bia@exemplo.com"));
    auto model = makeExternalModel();
    model->reload();
    ASSERT_TRUE(eventually([&] { return model->externalTaskSessions().size() == 2; }));
    // Taken before the removal, so the final check compares the removed account's own revision and
    // shows that it went up.
    const quint64 before =
        revision(ConnectedAppConnectionKey::of(ConnectedAppID::jira, "u7", std::nullopt));
    // The front card is ana's, as e-mails sort ana before bia. The action only raises a request;
    // the session is deleted once confirmAndClose confirms it.
    model->externalTaskCards().front().disconnectAction();
    ASSERT_TRUE(model->disconnectRequest());
    EXPECT_EQ(model->disconnectRequest()->account, QStringLiteral("ana@exemplo.com"));
    EXPECT_EQ(model->disconnectRequest()->externalAccountID, QStringLiteral("u7"));
    const auto outcome = confirmAndClose(*model);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, DisconnectOutcome::Kind::success);
    EXPECT_TRUE(model->statusLines().contains(
        QStringLiteral("Jira desconectado deste computador; nenhuma tarefa remota foi alterada.")));
    ASSERT_TRUE(eventually([&] { return model->externalTaskSessions().size() == 1; }));
    EXPECT_EQ(details(*model).front(), QStringLiteral("Jira: bia@exemplo.com · conta confirmada"));
    EXPECT_GT(revision(ConnectedAppConnectionKey::of(ConnectedAppID::jira, "u7", std::nullopt)),
              before);
}

// Isolated, no session is read, connecting and removing say why they cannot.
TEST_F(ExternalTaskCardsTest, IsolatedNothingIsReadOrChanged)
{
    // With a session really in the keychain, an empty list means it was not read, not that there
    // was none.
    storeSession(Provider::jira, QStringLiteral("u7"), QStringLiteral("ana@exemplo.com"));
    ProcessFlags isolated;
    isolated.isRunningForTests = true;
    auto model = makeExternalModel(isolated);
    model->reload();
    EXPECT_TRUE(model->externalTaskSessions().isEmpty());
    model->externalTaskConnections().connectProvider(Provider::jira);
    EXPECT_EQ(model->statusLines().last(), ConnectedAppsIsolationError::text);
    EXPECT_TRUE(consent.pages.isEmpty());
    // The session is built by hand because the isolated model lists none to pick from. No request
    // may appear, so there is nothing to confirm and the removal cannot begin.
    model->externalTaskConnections().requestDisconnect(*ExternalTaskOAuthSession::make(
        Provider::jira, "u7", "ana@exemplo.com", "a", std::nullopt, clock.now(), jiraScopes));
    EXPECT_FALSE(model->disconnectRequest());
}

} // namespace ExternalTaskCardsTestCases

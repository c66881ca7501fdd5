// The connected-apps page's flows end to end against a local server: sign-ins from the menus
// and cards, the GitHub device flow, pasted tokens, the health check and the confirmed
// disconnects, with the connection dates, revisions and keyring items each leaves behind.
#include "Assistant/VelmoDigestStore.h"
#include "ConnectedAppsFixture.h"
#include "Integrations/ConnectedApps/ConnectedAppCardLook.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/PendingSignInCard.h"
#include "Integrations/Connections/ConnectedAppPreferences.h"
#include "Integrations/Google/GoogleDataCache.h"
#include "Timeline/CalendarEventSummary.h"

namespace {

using Feature = ConnectedAppFeature;
using Provider = ConnectedAppProvider;
using OutcomeKind = DisconnectOutcome::Kind;

// The Google, Outlook, GitHub and Bitbucket disconnects are expected to end with this text. The
// system calendar's disconnect has wording of its own, because there the calendars and the
// system's permission are kept.
const QString removedText = QStringLiteral(
    "A conexão foi removida deste computador. Para usá-la novamente, escolha Conectar e conclua a "
    "autorização.");

// Adds nothing to the fixture, whose server, browser, clock, keychain and defaults the tests set
// up before they act on the model. GoogleTest builds a new fixture for each test, so nothing
// carries over between tests. The rows of a loop inside one test do share it, which is why several
// loops count requests or clear outcomes as they go.
class ConnectedAppsPageModelTest : public ConnectedAppsFixture {};

// One model goes through two connects and two disconnects in a row. Each step is checked in three
// places: what the page shows, what the defaults and keychain hold, and the connection's revision.
TEST_F(ConnectedAppsPageModelTest, GoogleAndMicrosoftConnectFromTheMenusAndLoseOneFeatureEach)
{
    server.replyTo("/token", 200,
                   R"({"access_token":"ya29.a","refresh_token":"1//r","expires_in":3600})");
    // The capital letters matter. Titles, details and messages must show the address as the
    // service wrote it, while the date's key and the revision are looked up in lower case.
    server.replyTo("/v1/userinfo", 200, R"({"email":"Ana@Example.com"})");
    server.replyTo("/common/oauth2/v2.0/token", 200,
                   R"({"access_token":"eyJ.m","refresh_token":"M.r","expires_in":3600})");
    server.replyTo("/v1.0/me", 200, R"({"mail":"bia@contoso.com"})");
    auto model = makeModel();
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->appear()));
    const auto googleKey = ConnectedAppConnectionKey::of(
        ConnectedAppID::google, QStringLiteral("ana@example.com"), Feature::calendar);
    const quint64 googleBefore = revision(googleKey);

    // The menu entry starts the sign-in and hands back nothing to wait on, so the test polls the
    // cards. Counting one card would not be enough, since a sign-in still waiting in the browser
    // also has a card; isConnected tells the two apart.
    model->calendarMenu().at(0).action();
    ASSERT_TRUE(eventually([&] {
        return model->agendaCards().size() == 1 && model->agendaCards().front().isConnected;
    }));
    EXPECT_EQ(browser.openedPages.size(), 1);
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::google),
              QStringLiteral("Google conectado a Reuniões e Eventos: Ana@Example.com."));
    const ConnectedAppCard google = model->agendaCards().front();
    EXPECT_EQ(google.title, QStringLiteral("Google Calendar"));
    EXPECT_EQ(google.detail, QStringLiteral("Ana@Example.com - usado nesta funcionalidade"));
    EXPECT_EQ(google.secondaryActionTitle, QStringLiteral("Em uso"));
    EXPECT_EQ(google.connectedAt, clock.now());
    // The date is kept per account as well as per app, and its key ends in the lower-case address.
    EXPECT_EQ(
        defaults->dateValue(QStringLiteral("connectedApp.connectedAt.google.ana@example.com")),
        clock.now());
    // Which account a feature uses is remembered with the address as the service spelled it,
    // unlike the date's key.
    EXPECT_EQ(ConnectedAppPreferences::googleAccountEmail(*defaults, Feature::calendar),
              QStringLiteral("Ana@Example.com"));
    EXPECT_GT(revision(googleKey), googleBefore);

    // Moves the clock so that Outlook's date differs from Google's. The check of connectedAt below
    // would otherwise pass even if the card had taken the other provider's date.
    clock.advance(3600);
    EXPECT_EQ(model->emailMenu().at(1).title, QStringLiteral("Outlook"));
    model->emailMenu().at(1).action();
    ASSERT_TRUE(eventually([&] {
        return model->emailCards().size() == 1 && model->emailCards().front().isConnected;
    }));
    EXPECT_EQ(model->emailCards().front().title, QStringLiteral("Outlook"));
    EXPECT_EQ(model->emailCards().front().detail, QStringLiteral("bia@contoso.com"));
    EXPECT_EQ(model->emailCards().front().connectedAt, clock.now());

    // Each card's disconnect names its account and feature; only that access goes.
    auto& cachedEvents = calendarEvents.events;
    // A filled events cache whose scope is the account being removed. The name is a reference to
    // the fixture's own cache, so the check after the disconnect sees the model's change and not a
    // copy.
    cachedEvents = {{CalendarEventSummary{}}, clock.now(), QStringLiteral("ana@example.com")};
    // Read again after the connection. Compared with googleBefore, the check after the disconnect
    // would pass on the rise the sign-in itself caused.
    const quint64 googleConnected = revision(googleKey);
    // Pressing disconnect only fills disconnectRequest with what is to be removed. The removal
    // itself waits for confirmAndClose, so the request can be checked first.
    model->agendaCards().front().disconnectAction();
    ASSERT_TRUE(model->disconnectRequest());
    EXPECT_EQ(model->disconnectRequest()->account, QStringLiteral("Ana@Example.com"));
    EXPECT_EQ(model->disconnectRequest()->feature, Feature::calendar);
    // The expected outcome stands in parentheses because the macro would otherwise split the
    // braces at their comma into two arguments.
    EXPECT_EQ(confirmAndClose(*model), (DisconnectOutcome{OutcomeKind::success, removedText}));
    ASSERT_TRUE(eventually([&] { return model->agendaCards().isEmpty(); }));
    EXPECT_GT(revision(googleKey), googleConnected);
    EXPECT_FALSE(cachedEvents) << "a Google calendar's removal empties the events cache";
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::google),
              QStringLiteral("Google desconectado de Reuniões e Eventos: Ana@Example.com. A outra "
                             "conexão foi preservada."));
    EXPECT_FALSE(ConnectedAppPreferences::googleAccountEmail(*defaults, Feature::calendar));
    // The first connection dates stay until the whole provider is cleared.
    EXPECT_TRUE(defaults->contains(QStringLiteral("connectedApp.connectedAt.google")));

    // Both disconnects end with the same outcome. Without this clearing, a leftover from the first
    // could satisfy the check on the second.
    model->clearDisconnectOutcome();
    // The list of events is empty but the cache itself has a value, and it is that presence the
    // check after the Outlook disconnect looks at.
    cachedEvents = {{}, clock.now(), QStringLiteral("scope")};
    model->emailCards().front().disconnectAction();
    EXPECT_EQ(confirmAndClose(*model), (DisconnectOutcome{OutcomeKind::success, removedText}));
    ASSERT_TRUE(eventually([&] { return model->emailCards().isEmpty(); }));
    EXPECT_TRUE(cachedEvents) << "an e-mail account's removal keeps the events";
    cachedEvents.reset();
    // The token stores are opened afresh over the keychain, so this checks what is stored and not
    // what the model still remembers. Each account had one feature, so removing that feature must
    // leave no token behind.
    EXPECT_TRUE(OAuthTokenStore<GoogleToken>(keychain, GoogleToken::keychainService())
                    .tokenCollection()
                    .tokens.isEmpty());
    EXPECT_TRUE(OAuthTokenStore<MicrosoftToken>(keychain, MicrosoftToken::keychainService())
                    .tokenCollection()
                    .tokens.isEmpty());
}

// Pressing a menu entry with no client ID must lead to the configuration sheet and a message,
// without starting a sign-in. Both providers run through the same steps from a table.
TEST_F(ConnectedAppsPageModelTest, WithoutAClientIDTheSheetOpensAndNoBrowser)
{
    using Line = ConnectedAppsPageModel::StatusLine;
    // The two functions hide that Google and Microsoft keep their client IDs in different classes.
    // The number is the provider's place in the e-mail menu: 0 for Google, 1 for Outlook.
    struct Case {
        ConnectedAppID app;
        std::function<void()> forget;
        std::function<QString()> clientID;
        int entry;
        QString title;
        Line line;
        QString message;
    };
    const Case cases[] = {
        {ConnectedAppID::google, [&] { GoogleConfig::saveClientID(*defaults, QString()); },
         [&] { return GoogleConfig::clientID(*defaults); }, 0,
         QStringLiteral("Google Gmail (configurar)"), Line::google,
         QStringLiteral("Configure o Client ID do Google antes de conectar.")},
        {ConnectedAppID::microsoft,
         [&] { MicrosoftOAuthConfig::saveClientID(*defaults, QString()); },
         [&] { return MicrosoftOAuthConfig::clientID(*defaults); }, 1,
         QStringLiteral("Outlook (configurar)"), Line::microsoft,
         QStringLiteral("Configure o Client ID da Microsoft antes de conectar.")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title.toStdString());
        // Saving an empty ID does not guarantee an empty answer, so the ID is read back before the
        // row goes on. The model is made after that, and a new one for each row, so that neither
        // the sheet nor the message of one provider can stand in for the next one's.
        test.forget();
        if (!test.clientID().isEmpty())
            continue; // this build has a default client ID
        auto model = makeModel();
        EXPECT_EQ(model->emailMenu().at(test.entry).title, test.title);
        model->emailMenu().at(test.entry).action();
        EXPECT_EQ(model->clientIDSheet(), test.app);
        EXPECT_EQ(model->message(test.line), test.message);
        EXPECT_TRUE(model->emailCards().isEmpty()) << "no sign-in waits";
        EXPECT_TRUE(browser.openedPages.isEmpty());
    }
}

// Follows one waiting sign-in after another: the first is replaced by a second for another
// feature, the second is cancelled from its card, and an Outlook sign-in is cancelled the same
// way. The futures are kept because an abandoned sign-in must still finish.
TEST_F(ConnectedAppsPageModelTest, AWaitingSignInShowsOnItsCardUntilCancelledOrReplaced)
{
    using Line = ConnectedAppsPageModel::StatusLine;
    // The browser records the page but never answers, so each sign-in below stays open until
    // something else ends it.
    browser.finishes = false;
    auto model = makeModel();
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->appear()));

    // The card is checked straight after the call, with no polling: the waiting card must be there
    // as soon as connectGoogle returns. Its future is kept to see later that the replacement ends
    // it.
    const auto first = model->connectGoogle(Feature::email);
    ASSERT_EQ(model->emailCards().size(), 1);
    const ConnectedAppCard waiting = model->emailCards().front();
    EXPECT_EQ(waiting.title, QStringLiteral("Google Gmail"));
    EXPECT_EQ(waiting.detail, PendingSignInCard::waitingText);
    EXPECT_FALSE(waiting.isConnected);
    // A waiting card is not connected, yet its one button must read "Cancelar" and be enabled,
    // since it is the user's way out of a sign-in the browser never answers.
    const ConnectedAppCardLook look = ConnectedAppCardLook::of(waiting, false);
    ASSERT_EQ(look.buttons.size(), 1);
    EXPECT_EQ(look.buttons.front().title, QStringLiteral("Cancelar"));
    EXPECT_TRUE(look.buttons.front().isEnabled);

    // The tab was closed without an answer: connecting again replaces the sign-in at once.
    const auto second = model->connectGoogle(Feature::calendar);
    // Nothing ever answers the first sign-in, so it can finish here only because the second took
    // its place. If it were left hanging, this wait would fail.
    ASSERT_TRUE(TestSupport::waitUntilFinished(first));
    EXPECT_EQ(browser.openedPages.size(), 2);
    // The waiting card moves with the feature: the first sign-in was for e-mail, the second is for
    // the calendar, so the e-mail section is empty again and the agenda has the card.
    EXPECT_TRUE(model->emailCards().isEmpty());
    ASSERT_EQ(model->agendaCards().size(), 1);
    EXPECT_EQ(model->agendaCards().front().title, QStringLiteral("Google Calendar"));
    EXPECT_EQ(model->message(Line::google),
              QStringLiteral("Abrindo o consentimento do Google para Reuniões e Eventos..."))
        << "the replaced sign-in says nothing";

    // On a waiting card connectAction cancels. The same member starts a new sign-in on a card
    // whose connection was lost, so what it does depends on the card's state.
    model->agendaCards().front().connectAction();
    ASSERT_TRUE(TestSupport::waitUntilFinished(second));
    EXPECT_TRUE(model->agendaCards().isEmpty());
    // The card going away is not enough. The Google sign-in itself must have ended too.
    EXPECT_FALSE(google.isSigningIn());

    const auto outlook = model->connectMicrosoft(Feature::email);
    ASSERT_EQ(model->emailCards().size(), 1);
    EXPECT_EQ(model->emailCards().front().title, QStringLiteral("Outlook"));
    model->emailCards().front().connectAction();
    ASSERT_TRUE(TestSupport::waitUntilFinished(outlook));
    EXPECT_TRUE(model->emailCards().isEmpty());
    EXPECT_FALSE(microsoft.isSigningIn());
    // No sign-in above brought back an authorization code, so there was nothing to exchange and
    // Google's token endpoint must not have been asked.
    EXPECT_TRUE(requestsTo("/token").isEmpty());
}

TEST_F(ConnectedAppsPageModelTest, AConsentRefusedInTheBrowserSaysSo)
{
    // The browser now comes back with an error in place of a code. "access_denied" is the OAuth
    // error for a consent the user or the server refused, and the page must turn it into its own
    // words.
    browser.code.reset();
    browser.providerError = QStringLiteral("access_denied");
    auto model = makeModel();
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->connectGoogle(Feature::email)));
    // The two refusals have the same text, so each provider's line is read by itself first. The
    // section checks below then tell them apart by feature: Google's was for e-mail, Microsoft's
    // for the calendar.
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::google),
              QStringLiteral("Acesso recusado no navegador."));
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->connectMicrosoft(Feature::calendar)));
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::microsoft),
              QStringLiteral("Acesso recusado no navegador."));
    // Each where its feature's menu and cards are.
    EXPECT_EQ(model->statusLines(ConnectedAppsSection::email),
              QStringList{QStringLiteral("Acesso recusado no navegador.")});
    EXPECT_EQ(model->statusLines(ConnectedAppsSection::agenda),
              QStringList{QStringLiteral("Acesso recusado no navegador.")});
    EXPECT_TRUE(model->emailCards().isEmpty());
    EXPECT_TRUE(model->agendaCards().isEmpty());
}

// The digest is a summary of certain mail accounts, and it must go when access to the mail of one
// of them goes. Each row stores tokens and a digest anew, disconnects one feature and looks at
// whether the digest is still in the defaults.
TEST_F(ConnectedAppsPageModelTest, DisconnectingAMailAccountDropsTheDigestThatCoversIt)
{
    const QString ana = QStringLiteral("ana@example.com");
    const QString bia = QStringLiteral("bia@contoso.com");
    // The first three fields say what is disconnected, covered lists the accounts the stored
    // digest was made from as "provider:address", and kept says whether the digest must survive.
    struct Case {
        Provider provider;
        QString account;
        Feature feature;
        QStringList covered;
        bool kept;
    };
    // Two rows keep the digest: the covered account loses only its calendar, or the mail account
    // removed is not among those covered. Two drop it: the account is the only one covered, or one
    // of two. So a single covered account losing its mail access is enough.
    const Case cases[] = {
        {Provider::google,
         ana,
         Feature::calendar,
         {QStringLiteral("google:ana@example.com")},
         true},
        {Provider::google,
         ana,
         Feature::email,
         {QStringLiteral("microsoft:bia@contoso.com")},
         true},
        {Provider::google, ana, Feature::email, {QStringLiteral("google:ana@example.com")}, false},
        {Provider::outlook,
         bia,
         Feature::email,
         {QStringLiteral("google:ana@example.com"), QStringLiteral("microsoft:bia@contoso.com")},
         false},
    };
    auto model = makeModel();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.covered.join(' ').toStdString());
        const QDateTime later = clock.now().addSecs(3600);
        // Filled again for every row, because the row before has just removed one of these tokens.
        // Google gets one token per feature, so that disconnecting the calendar can leave the mail
        // access standing.
        OAuthTokenStore<GoogleToken> googleStore(keychain, GoogleToken::keychainService());
        for (const Feature feature : {Feature::email, Feature::calendar})
            ASSERT_TRUE(googleStore.save({QStringLiteral("ya29.a"), QStringLiteral("1//r"), ana,
                                          later, feature, std::nullopt},
                                         feature, true));
        ASSERT_TRUE(OAuthTokenStore<MicrosoftToken>(keychain, MicrosoftToken::keychainService())
                        .save({QStringLiteral("eyJ.m"), QStringLiteral("M.r"), bia,
                               QStringLiteral("Bia"), later, Feature::email, std::nullopt},
                              Feature::email, true));
        Assistant::VelmoDigestStore::save(
            {QStringLiteral("Notícias"), QStringLiteral("Resumo"), clock.now()},
            Assistant::VelmoDigestCacheScope(test.covered, QStringLiteral("f")), clock.now(),
            *defaults, ProcessFlags{});
        // Makes sure there is a digest to lose. Without this, the rows that expect it gone would
        // pass even if the save had stored nothing.
        ASSERT_TRUE(defaults->contains(Assistant::VelmoDigestStore::digestKey));
        // The model is shared by all the rows and the tokens were put in the keychain behind its
        // back, so it has to read them again before it is asked to disconnect one.
        ASSERT_TRUE(TestSupport::waitUntilFinished(model->reload()));
        model->requestDisconnect(test.provider, test.account, test.feature);
        EXPECT_EQ(confirmAndClose(*model)->kind, OutcomeKind::success);
        // Clears the row's outcome so that the next row's success can't be this one left over.
        model->clearDisconnectOutcome();
        // The digest and the day stored with it stand or fall together; a day without its digest
        // would be a half-finished removal.
        EXPECT_EQ(defaults->contains(Assistant::VelmoDigestStore::digestKey), test.kept);
        EXPECT_EQ(defaults->contains(Assistant::VelmoDigestStore::dayKey), test.kept);
    }
}

// Goes through the whole device flow: ask for a code, show it, open GitHub when the user presses,
// poll for the grant, then look up the login. The grant is removed again at the end.
TEST_F(ConnectedAppsPageModelTest, TheDeviceFlowOpensGitHubOnlyOnThePressAndStoresTheGrant)
{
    const QUrl verification(QStringLiteral("https://github.com/login/device"));
    // The page is only recorded, never fetched.
    browser.opens = false;
    server.replyTo(
        "/login/device/code", 200,
        QStringLiteral(
            R"({"device_code":"dc","user_code":"AB-CD","verification_uri":"%1","expires_in":900,"interval":5})")
            .arg(verification.toString())
            .toUtf8());
    // The last field holds the answer back until server.release(). The flow therefore stays at its
    // waiting step, with the code on show, for as long as the checks on that step need.
    server.replyTo("POST", "/login/oauth/access_token",
                   {200, R"({"access_token":"gho_granted","token_type":"bearer"})", {}, true});
    server.replyTo("/user", 200, R"({"login":"octo"})");
    auto model = makeModel();
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->appear()));
    // A GitHub connection has no account and no feature in its key, since one token serves the
    // whole app. The pasted-token test builds its keys the same way.
    const ConnectedAppConnectionKey key{ConnectedAppID::github, QString(), std::nullopt};
    const quint64 before = revision(key);

    model->repositoryMenu().at(0).action();
    ASSERT_TRUE(eventually([&] { return model->pendingGitHubDeviceCode().has_value(); }));
    EXPECT_EQ(model->pendingGitHubDeviceCode()->userCode, QStringLiteral("AB-CD"));
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::github),
              QStringLiteral("Digite o código AB-CD no GitHub para autorizar."));
    // The code is on show but no page has been opened. That happens on the press, in the next
    // call, so the user has seen the code before the browser takes over the screen.
    EXPECT_TRUE(browser.openedPages.isEmpty());
    model->openGitHubVerificationPage();
    EXPECT_EQ(browser.openedPages, QList<QUrl>{verification});

    // The two requests are the one for the code and the first poll for the token. Releasing before
    // the poll has arrived would let the test go on without having held anything.
    ASSERT_TRUE(server.waitForRequests(2));
    server.release();
    // The message names the login, which comes from the /user answer after the token. Waiting for
    // it means the checks on the token, the date and the card run once the flow is through.
    ASSERT_TRUE(eventually([&] {
        return model->message(ConnectedAppsPageModel::StatusLine::github) ==
               QStringLiteral("GitHub conectado como @octo.");
    }));
    EXPECT_FALSE(model->pendingGitHubDeviceCode());
    EXPECT_TRUE(model->hasGitHubToken());
    EXPECT_EQ(GitHubTokenStore::token(keychain), QStringLiteral("gho_granted"));
    EXPECT_EQ(ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::github), clock.now());
    EXPECT_GT(revision(key), before);
    ASSERT_EQ(model->repositoryCards().size(), 1);

    const quint64 connected = revision(key);
    model->repositoryCards().front().disconnectAction();
    // A GitHub token is stored without an account name, so the confirmation shows this fixed text
    // in its place.
    EXPECT_EQ(model->disconnectRequest()->account, QStringLiteral("Token GitHub salvo"));
    EXPECT_EQ(confirmAndClose(*model), (DisconnectOutcome{OutcomeKind::success, removedText}));
    ASSERT_TRUE(eventually([&] { return model->repositoryCards().isEmpty(); }));
    EXPECT_FALSE(GitHubTokenStore::token(keychain));
    EXPECT_FALSE(ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::github));
    EXPECT_GT(revision(key), connected);
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::github),
              QStringLiteral("GitHub desconectado."));
}

// Each service goes through three pastes: one refused with a 401, one accepted by the service
// after the sheet has closed, and one that succeeds. The tokens are numbered, so the keychain
// check shows which paste was stored.
TEST_F(ConnectedAppsPageModelTest, APastedTokenIsStoredOnlyOnceItsServiceAcceptsIt)
{
    // The last member holds the store's own read function, so the rows can look in the keychain in
    // the same way although each service has its own store class.
    const struct {
        ConnectedAppID app;
        Provider provider;
        QByteArray path;
        QByteArray accepted;
        QString refusal;
        QString connectedMessage;
        QString disconnectedMessage;
        std::function<std::optional<QString>(Platform::Keychain&)> stored;
    } rows[] = {
        {ConnectedAppID::github, Provider::github, "/user", R"({"login":"octo"})",
         QStringLiteral("Token inválido ou expirado (401)."),
         QStringLiteral("GitHub conectado como @octo."), QStringLiteral("GitHub desconectado."),
         GitHubTokenStore::token},
        {ConnectedAppID::bitbucket, Provider::bitbucket, "/2.0/user", R"({"nickname":"ana"})",
         QStringLiteral("Token do Bitbucket inválido ou expirado."),
         QStringLiteral("Bitbucket conectado: ana."), QStringLiteral("Bitbucket desconectado."),
         BitbucketTokenStore::token},
    };
    auto model = makeModel();
    // Passed as the question whether the sheet is still open. The second paste below passes one
    // whose answer changes, which is what separates a dropped paste from an accepted one.
    const auto always = [] { return true; };
    for (const auto& row : rows) {
        SCOPED_TRACE(rawValue(row.app).toStdString());
        const ConnectedAppConnectionKey key{row.app, QString(), std::nullopt};
        model->requestRepositoryTokenPaste(row.app);
        EXPECT_EQ(model->tokenPasteSheet(), row.app);
        model->dismissTokenPasteSheet();

        server.replyTo(row.path, 401, "{}");
        auto refused = model->connectPastedToken(row.app, QStringLiteral("pasted-1"), always);
        ASSERT_TRUE(TestSupport::waitUntilFinished(refused));
        EXPECT_EQ(refused.result().error, row.refusal);
        EXPECT_FALSE(row.stored(keychain));
        EXPECT_FALSE(ConnectedAppMetadata::connectedAt(*defaults, row.app));

        // The sheet closed while the service was being asked: nothing is stored.
        server.replyTo("GET", row.path, {200, row.accepted, {}, true});
        // The order makes the case: the request must have reached the server before the sheet
        // closes, and the sheet must be closed before the answer is let go. The service accepts
        // the token here, so the closed sheet is the one reason for storing nothing.
        bool sheetOpen = true;
        // Requests pile up over the pastes and the rows, so the wait is for one more than there
        // were and not for a fixed number.
        const qsizetype asked = server.requests().size();
        auto dropped = model->connectPastedToken(row.app, QStringLiteral("pasted-2"),
                                                 [&] { return sheetOpen; });
        ASSERT_TRUE(server.waitForRequests(asked + 1));
        sheetOpen = false;
        server.release();
        ASSERT_TRUE(TestSupport::waitUntilFinished(dropped));
        // Neither accepted nor an error: a paste dropped by closing the sheet is no failure, and
        // there is no sheet left to show one in.
        EXPECT_FALSE(dropped.result().accepted);
        EXPECT_TRUE(dropped.result().error.isEmpty());
        EXPECT_FALSE(row.stored(keychain));

        // The same accepting answer, no longer held back, replaces the held one for this path.
        server.replyTo("GET", row.path, {200, row.accepted, {}, false});
        const quint64 before = revision(key);
        auto accepted = model->connectPastedToken(row.app, QStringLiteral("pasted-3"), always);
        ASSERT_TRUE(TestSupport::waitUntilFinished(accepted));
        EXPECT_TRUE(accepted.result().accepted);
        EXPECT_EQ(row.stored(keychain), QStringLiteral("pasted-3"));
        EXPECT_EQ(ConnectedAppMetadata::connectedAt(*defaults, row.app), clock.now());
        EXPECT_GT(revision(key), before);
        ASSERT_TRUE(eventually([&] { return model->repositoryCards().size() == 1; }));
        EXPECT_EQ(model->repositoryCards().front().provider, row.provider);
        EXPECT_EQ(model->statusLines().back(), row.connectedMessage);

        model->repositoryCards().front().disconnectAction();
        // Besides checking the removal, this leaves the next row without a repository card, so its
        // wait for exactly one card can't be met by this row's.
        EXPECT_EQ(confirmAndClose(*model), (DisconnectOutcome{OutcomeKind::success, removedText}));
        model->clearDisconnectOutcome();
        ASSERT_TRUE(eventually([&] { return model->repositoryCards().isEmpty(); }));
        EXPECT_FALSE(row.stored(keychain));
        EXPECT_FALSE(ConnectedAppMetadata::connectedAt(*defaults, row.app));
        EXPECT_EQ(model->statusLines().back(), row.disconnectedMessage);
    }
}

// Three stored connections get different answers to their check: Google and GitHub a 401,
// Bitbucket a 500. GitHub is then mended by pasting a token and Google by signing in again, and
// each must clear its own issue and no other.
TEST_F(ConnectedAppsPageModelTest, TheHealthCheckMarksLostConnectionsAndANewTokenClearsThem)
{
    OAuthTokenStore<GoogleToken>(keychain, GoogleToken::keychainService())
        .save({QStringLiteral("ya29.old"), QStringLiteral("1//r"),
               QStringLiteral("Ana@Example.com"), clock.now().addSecs(3600), Feature::email,
               std::nullopt},
              Feature::email, true);
    ASSERT_TRUE(GitHubTokenStore::save(keychain, QStringLiteral("gho_old")));
    ASSERT_TRUE(BitbucketTokenStore::save(keychain, QStringLiteral("bb_old")));
    server.replyTo("/v1/userinfo", 401, "{}");
    server.replyTo("/user", 401, "{}");
    server.replyTo("/2.0/user", 500, "{}");
    auto model = makeModel();
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->appear()));

    EXPECT_EQ(model->connectionIssue(Provider::google, QStringLiteral(" ANA@example.com\n"),
                                     Feature::email),
              QStringLiteral("Sessão Google expirada — reconecte em Apps conectados."));
    EXPECT_EQ(model->repositoryIssue(Provider::github),
              QStringLiteral("Token inválido ou expirado (401)."));
    // A server error says nothing about the credential.
    EXPECT_FALSE(model->repositoryIssue(Provider::bitbucket));
    // Google's and GitHub's. The Bitbucket card stays as it was after the 500.
    EXPECT_EQ(model->connectionIssues().size(), 2);
    const auto look = ConnectedAppCardLook::of(model->repositoryCards().front(), false);
    EXPECT_EQ(look.state, ConnectedAppCardLook::State::lostConnection);
    EXPECT_EQ(look.buttons.front().title, QStringLiteral("Reconectar"));

    // The earlier 401 for this path is replaced before the paste, since a pasted token is checked
    // against the same endpoint as the health check uses.
    server.replyTo("/user", 200, R"({"login":"octo"})");
    auto pasted = model->connectPastedToken(ConnectedAppID::github, QStringLiteral("gho_new"),
                                            [] { return true; });
    ASSERT_TRUE(TestSupport::waitUntilFinished(pasted));
    EXPECT_FALSE(model->repositoryIssue(Provider::github));
    // GitHub's new token must not wipe the other findings: Google's connection is still lost until
    // it is signed in again itself.
    EXPECT_TRUE(model->connectionIssue(Provider::google, QStringLiteral("ana@example.com"),
                                       Feature::email));

    // "Reconectar" on the lost card signs the same feature in again in the browser.
    server.replyTo("/token", 200,
                   R"({"access_token":"ya29.new","refresh_token":"1//n","expires_in":3600})");
    server.replyTo("/v1/userinfo", 200, R"({"email":"ana@example.com"})");
    ASSERT_EQ(model->emailCards().size(), 1);
    model->emailCards().front().connectAction();
    ASSERT_TRUE(eventually([&] {
        return !model->connectionIssue(Provider::google, QStringLiteral("ana@example.com"),
                                       Feature::email);
    }));
    EXPECT_EQ(browser.openedPages.size(), 1);
    const auto stored = OAuthTokenStore<GoogleToken>(keychain, GoogleToken::keychainService())
                            .token(QStringLiteral("ana@example.com"), Feature::email);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->accessToken, QStringLiteral("ya29.new"));
    EXPECT_TRUE(model->connectionIssues().isEmpty());
}

TEST_F(ConnectedAppsPageModelTest, ACheckOvertakenByAChangeOrByLeavingThePageSaysNothing)
{
    // Google's check comes first and finds a lost connection; the whole run is dropped anyway.
    OAuthTokenStore<GoogleToken>(keychain, GoogleToken::keychainService())
        .save({QStringLiteral("ya29.old"), QStringLiteral("1//r"),
               QStringLiteral("ana@example.com"), clock.now().addSecs(3600), Feature::email,
               std::nullopt},
              Feature::email, true);
    server.replyTo("/v1/userinfo", 401, "{}");
    ASSERT_TRUE(GitHubTokenStore::save(keychain, QStringLiteral("gho_old")));
    // GitHub's answer is held back, which keeps the run unfinished while Google's 401 is already
    // in. That leaves a moment to overtake it.
    server.replyTo("GET", "/user", {401, "{}", {}, true});
    const ConnectedAppConnectionKey key{ConnectedAppID::github, QString(), std::nullopt};
    // Two ways to make a running check out of date: a connection changes under it, or the user
    // leaves the page. Each is handed the model because only the second one acts on it.
    const std::function<void(ConnectedAppsPageModel&)> overtakers[] = {
        [&](ConnectedAppsPageModel&) { connections.didConnect(key); },
        [](ConnectedAppsPageModel& model) { model.disappear(); },
    };
    for (const auto& overtake : overtakers) {
        auto model = makeModel();
        const qsizetype asked = server.requests().size();
        auto shown = model->appear();
        // Two more requests than before the page appeared: Google's check and then GitHub's. Once
        // the second is there, the lost Google connection has been found but the run has not
        // ended.
        ASSERT_TRUE(server.waitForRequests(asked + 2));
        overtake(*model);
        server.release();
        ASSERT_TRUE(TestSupport::waitUntilFinished(shown));
        // Google's 401 was a true finding, yet it must not be shown, because results from an
        // overtaken run may no longer fit the connections as they stand.
        EXPECT_TRUE(model->connectionIssues().isEmpty());
    }
}

TEST_F(ConnectedAppsPageModelTest, AStaleDeviceCodeOpensNothingAndClosesItsSheet)
{
    browser.opens = false;
    server.replyTo(
        "/login/device/code", 200,
        R"({"device_code":"dc","user_code":"AB-CD","verification_uri":"https://github.com/login/device","expires_in":900})");
    // "authorization_pending" is the device flow's answer while the user has not yet entered the
    // code. It is held back as well, so polling can't change the state during the checks.
    server.replyTo("POST", "/login/oauth/access_token",
                   {200, R"({"error":"authorization_pending"})", {}, true});
    auto model = makeModel();
    model->connectGitHub();
    ASSERT_TRUE(eventually([&] { return model->pendingGitHubDeviceCode().has_value(); }));
    // Another GitHub connection is announced while the code waits. That makes the code stale:
    // pressing to open the page must then open nothing and take the code away, which closes its
    // sheet.
    connections.didConnect({ConnectedAppID::github, QString(), std::nullopt});
    model->openGitHubVerificationPage();
    EXPECT_TRUE(browser.openedPages.isEmpty());
    EXPECT_FALSE(model->pendingGitHubDeviceCode());
    server.release();
}

// The card depends on two things, the user's consent kept by the app and the desktop's calendar
// service. The test takes them through each change: neither, service without consent, both,
// consent without service, and consent withdrawn.
TEST_F(ConnectedAppsPageModelTest, TheDesktopCalendarShowsWithTheUsersConsentAndItsService)
{
    auto model = makeModel();
    EXPECT_FALSE(model->showAppleConnection()) << "no consent and no service yet";
    calendar.available = false;
    model->refreshSystemCalendar();
    // Entry 2 of the calendar menu is the system calendar. With the service away, the press ends
    // in a message and no card, so a failed attempt does not count as consent.
    model->calendarMenu().at(2).action();
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::systemCalendar),
              QStringLiteral("Acesso negado. Permita Calendário em Configurações do sistema > "
                             "Privacidade e Segurança."));
    EXPECT_TRUE(model->agendaCards().isEmpty());

    calendar.available = true;
    // No refresh comes between the service's return and this press, so connecting has to look at
    // the service itself and not at what was last seen.
    model->calendarMenu().at(2).action();
    EXPECT_EQ(model->message(ConnectedAppsPageModel::StatusLine::systemCalendar),
              QStringLiteral("Calendário do sistema conectado."));
    ASSERT_EQ(model->agendaCards().size(), 1);
    EXPECT_EQ(model->agendaCards().front().detail,
              QStringLiteral("Leitura local; cria reunião confirmada sem enviar convites."));

    // The service went away while the consent stands: the card asks to reconnect.
    calendar.available = false;
    // A change in the service is not noticed by itself; the model looks again when refreshed. The
    // card then stays, with an issue on it, because the consent is still there.
    model->refreshSystemCalendar();
    ASSERT_EQ(model->agendaCards().size(), 1);
    EXPECT_EQ(model->agendaCards().front().connectionIssue,
              QStringLiteral("Permita o acesso ao Calendário para reconectar."));

    model->agendaCards().front().disconnectAction();
    EXPECT_EQ(model->disconnectRequest()->account, QStringLiteral("Calendário do sistema"));
    EXPECT_EQ(
        confirmAndClose(*model),
        (DisconnectOutcome{OutcomeKind::success,
                           QStringLiteral("O Orv-Velmo deixou de ler o Calendário do sistema. Seus "
                                          "calendários e a permissão do sistema foram "
                                          "preservados.")}));
    // The service is back but the consent went with the disconnect, so its being there is not
    // enough to bring the card back.
    calendar.available = true;
    model->refreshSystemCalendar();
    EXPECT_FALSE(model->showAppleConnection()) << "hidden until the user connects again";
}

// With isolation asked for, every entry point is tried in turn. Each must answer with the refusal,
// and at the end the server, the browser and the keychain must be as they were.
TEST_F(ConnectedAppsPageModelTest, IsolatedThePageReadsNothingAndEveryActionRefuses)
{
    // A token is there to be found, so hasGitHubToken answering false below shows that the
    // keychain was not read, and not that it was empty.
    ASSERT_TRUE(GitHubTokenStore::save(keychain, QStringLiteral("gho_kept")));
    ProcessFlags flags;
    flags.isAutomationIsolationRequested = true;
    auto model = makeModel(flags);
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->appear()));
    const QString refusal = ConnectedAppsIsolationError::text;
    EXPECT_EQ(model->headerStatus(), refusal);
    EXPECT_FALSE(model->hasGitHubToken());
    EXPECT_FALSE(model->showAppleConnection());

    ASSERT_TRUE(TestSupport::waitUntilFinished(model->connectGoogle(Feature::email)));
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->connectMicrosoft(Feature::calendar)));
    model->requestGitHubConnection();
    model->requestRepositoryTokenPaste(ConnectedAppID::bitbucket);
    model->connectApple();
    // Five refused actions leave five equal lines, one for each service: Google, Microsoft,
    // GitHub, Bitbucket and the system calendar. The constructor makes a list of five copies of
    // the text.
    EXPECT_EQ(model->statusLines(), QStringList(5, refusal));
    EXPECT_FALSE(model->tokenPasteSheet());
    auto pasted = model->connectPastedToken(ConnectedAppID::github, QStringLiteral("gho_x"),
                                            [] { return true; });
    ASSERT_TRUE(TestSupport::waitUntilFinished(pasted));
    EXPECT_EQ(pasted.result().error, refusal);

    // With no confirmation sheet to wait for, the refusal becomes the outcome at once, where a
    // normal disconnect gives one only after it is confirmed.
    model->requestDisconnect(Provider::github, std::nullopt, std::nullopt);
    EXPECT_FALSE(model->disconnectRequest()) << "no sheet opens";
    EXPECT_EQ(model->disconnectOutcome(), (DisconnectOutcome{OutcomeKind::failure, refusal}));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(browser.openedPages.isEmpty());
    EXPECT_EQ(GitHubTokenStore::token(keychain), QStringLiteral("gho_kept"));
}

TEST_F(ConnectedAppsPageModelTest, CancellingTheConfirmationRemovesNothingAndShowsNoAlert)
{
    ASSERT_TRUE(BitbucketTokenStore::save(keychain, QStringLiteral("bb_kept")));
    auto model = makeModel();
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->reload()));
    model->repositoryCards().front().disconnectAction();
    // Cancelling and the sheet's closing are two separate calls, as they are on the page. The
    // outcome is checked after the second, since that is the point at which an alert would follow.
    model->cancelDisconnect();
    model->disconnectSheetClosed();
    EXPECT_FALSE(model->disconnectOutcome());
    EXPECT_EQ(BitbucketTokenStore::token(keychain), QStringLiteral("bb_kept"));
}

} // namespace

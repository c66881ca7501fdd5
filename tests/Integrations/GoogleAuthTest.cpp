#include "Integrations/Google/GoogleAuth.h"
#include "Platform/WebAuth/Pkce.h"
#include "SignInFixture.h"
#include "TestWait.h"

namespace {

// Default answer of /token. Its 3599 seconds come back as an expiry of clock.now() plus 3599, and
// its scope text, split at the blanks, as a list of three.
const QByteArray tokenReply =
    R"({"access_token":"ya29.first","refresh_token":"1//refresh","expires_in":3599,"scope":"openid email https://www.googleapis.com/auth/calendar.events"})";

class GoogleAuthTest : public SignInFixture {
protected:
    // The client ID and the profile's e-mail are given with blanks around them on purpose: the
    // sign-in test expects both without them. Tests that need another reply call replyTo again for
    // the same path.
    GoogleAuthTest()
    {
        GoogleConfig::saveClientID(*defaults,
                                   QStringLiteral(" 123-abc.apps.googleusercontent.com "));
        server.replyTo("/o/oauth2/v2/auth", 200, "<html>consent</html>");
        server.replyTo("/token", 200, tokenReply);
        server.replyTo("/v1/userinfo", 200, R"({"email":" Ana.Souza@Example.com ","sub":"1"})");
    }

    // Points all five endpoints at the local server, so its replies stand in for Google's. Each
    // call builds a new value, which lets a test change one setting, such as the time limit,
    // without touching auth.
    GoogleAuth::Services services()
    {
        const QUrl base = server.baseUrl();
        return {transport, browser, credentials,
                *defaults, clock,   GoogleEndpoints{base, base, base, base, base}};
    }

    // Saves a token for the calendar feature whose expiry is relative to the fixture's clock; a
    // negative number gives one that has already expired. Asking for the email feature afterwards
    // still finds nothing. An empty refresh text stands for an account that cannot renew.
    GoogleToken storedToken(qint64 expiresInSeconds, const QString& refresh = "1//refresh")
    {
        const GoogleToken token{
            QStringLiteral("ya29.stored"),     refresh,
            QStringLiteral("ana@example.com"), clock.now().addSecs(expiresInSeconds),
            ConnectedAppFeature::calendar,     QStringList{QStringLiteral("openid")}};
        EXPECT_TRUE(resultOf(credentials.save(token, std::nullopt, true)));
        return token;
    }

    // Member initialisers run before the constructor body, so auth exists before the client ID is
    // saved. This works only as long as the ID is read when it is needed, not when auth is built.
    GoogleAuth auth{services()};
};

TEST_F(GoogleAuthTest, SignsInThroughTheBrowserAndStoresTheToken)
{
    const auto before = connections.snapshot(ConnectedAppConnectionKey::of(
        ConnectedAppID::google, QStringLiteral("ana.souza@example.com"),
        ConnectedAppFeature::calendar));

    const auto signedIn = resultOf(auth.connect(ConnectedAppFeature::calendar));

    ASSERT_TRUE(signedIn.ok()) << signedIn.error().description().toStdString();
    // The authorisation page, its items in order, redirecting to the loopback address.
    ASSERT_EQ(browser.openedPages.size(), 1);
    const QUrlQuery page = browser.lastQuery();
    QStringList names;
    for (const auto& [name, value] : page.queryItems())
        names << name;
    EXPECT_EQ(names,
              (QStringList{"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                           "code_challenge_method", "state", "access_type", "prompt"}));
    EXPECT_EQ(browser.openedPages.front().path(), QStringLiteral("/o/oauth2/v2/auth"));
    EXPECT_EQ(page.queryItemValue("client_id"),
              QStringLiteral("123-abc.apps.googleusercontent.com"));
    // Full decoding is needed because the default form may leave reserved characters
    // percent-encoded, and the text would then not parse as a URL with a host and path.
    const QUrl redirect(page.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(redirect.path(), QStringLiteral("/oauth2redirect"));
    // The blank after "email" matters: it shows that at least one more scope follows the two
    // identity scopes, without fixing which.
    EXPECT_TRUE(page.queryItemValue("scope", QUrl::FullyDecoded).startsWith("openid email "));
    EXPECT_EQ(page.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    EXPECT_EQ(page.queryItemValue("access_type"), QStringLiteral("offline"));
    EXPECT_EQ(page.queryItemValue("prompt"), QStringLiteral("consent"));
    // The browser gets its closing page separately from the result of connect(), so the test waits
    // for a status other than 0 before reading it.
    ASSERT_TRUE(TestSupport::waitFor([&] { return browser.redirectStatus != 0; }));
    EXPECT_EQ(browser.redirectStatus, 200);
    EXPECT_TRUE(browser.redirectPage.contains("Você já pode fechar esta janela"));

    // The code exchange: exactly these fields, encoded so only letters and digits stay.
    const auto exchanges = requestsTo("/token");
    // ASSERT rather than EXPECT, because front() on an empty list is undefined. The size check on
    // the fields guards the index 4 below in the same way.
    ASSERT_EQ(exchanges.size(), 1);
    const auto& exchange = exchanges.front();
    EXPECT_EQ(exchange.method, "POST");
    EXPECT_EQ(exchange.headers.value("content-type"), "application/x-www-form-urlencoded");
    const auto fields = formFields(exchange.body);
    ASSERT_EQ(fields.size(), 5);
    // The verifier is not known beforehand, so it is taken from the request and tied to the page:
    // its challenge must equal the code_challenge sent earlier.
    const QString verifier = fields[4].second;
    EXPECT_EQ(page.queryItemValue("code_challenge"), Platform::Pkce::codeChallenge(verifier));
    EXPECT_EQ(exchange.body,
              Platform::FormBody::encode({{"code", "4/code-ção"},
                                          {"client_id", "123-abc.apps.googleusercontent.com"},
                                          {"redirect_uri", redirect.toString()},
                                          {"grant_type", "authorization_code"},
                                          {"code_verifier", verifier}}));
    // The comparison above uses the encoder on its expected side, so an encoder error could go
    // unnoticed there. This literal pins the form itself: "-" becomes %2D, "_" becomes %5F, and
    // "ção" stays as raw bytes.
    EXPECT_TRUE(exchange.body.startsWith("code=4%2Fcode%2Dção&client%5Fid=123%2Dabc%2Eapps"));
    EXPECT_FALSE(exchange.body.contains("secret"));

    // The profile read with the new token; the token stored as the primary account's.
    const auto profiles = requestsTo("/v1/userinfo");
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles.front().headers.value("authorization"), "Bearer ya29.first");
    const GoogleToken& token = signedIn.value();
    // The blanks are gone but the capitals stay: the address is kept as the profile spells it, and
    // only the connection key ignores case.
    EXPECT_EQ(token.email, QStringLiteral("Ana.Souza@Example.com"));
    EXPECT_EQ(token.refreshToken, QStringLiteral("1//refresh"));
    // Exact equality needs a clock that stands still between the exchange and this line.
    EXPECT_EQ(token.expiresAt, clock.now().addSecs(3599));
    EXPECT_EQ(token.grantedScopes,
              (QStringList{"openid", "email", "https://www.googleapis.com/auth/calendar.events"}));
    EXPECT_EQ(resultOf(credentials.token<GoogleToken>(std::nullopt, ConnectedAppFeature::calendar)),
              token);
    EXPECT_FALSE(connections.isCurrent(before));
    EXPECT_FALSE(auth.isSigningIn());
}

// Each altered state gets a 400 page while the sign-in stays open, so a stray request to the
// loopback address cannot end it. A redirect with the right state but no code does end it, with an
// error and before any token request.
TEST_F(GoogleAuthTest, AStateThatDiffersIsRefusedAndTheSignInGoesOn)
{
    const std::function<QString(const QString&)> changes[] = {
        [](const QString&) { return QStringLiteral("forged"); },
        [](const QString&) { return QString(); },
        // The same letters in another case are another state.
        [](const QString& sent) {
            QString flipped = sent;
            for (QChar& letter : flipped)
                letter = letter.isUpper() ? letter.toLower() : letter.toUpper();
            return flipped;
        },
    };
    for (const auto& change : changes) {
        browser.rewriteState = change;
        // Back to 0 before each round; otherwise the 400 of the previous round would satisfy the
        // wait at once.
        browser.redirectStatus = 0;
        // The pending result is kept instead of being passed to resultOf, since a refused state
        // does not finish it and waiting here would not end.
        const auto signedIn = auth.connect(ConnectedAppFeature::email);
        ASSERT_TRUE(TestSupport::waitFor([&] { return browser.redirectStatus != 0; }));
        EXPECT_EQ(browser.redirectStatus, 400);
        EXPECT_TRUE(browser.redirectPage.contains("Não foi possível concluir a conexão"));
        // The forged redirect ends nothing: the real one may still come.
        EXPECT_TRUE(auth.isSigningIn());
        EXPECT_FALSE(signedIn.isFinished());
        // Ends the sign-in that the refused redirect left open, so the next round starts with none
        // under way.
        auth.cancelSignIn();
        EXPECT_TRUE(resultOf(signedIn).error().isCancellation());
    }
    browser.rewriteState = nullptr;
    // The state is sent back unchanged again and only the code is left out, which isolates the
    // second failure.
    browser.code.reset();
    const auto noCode = resultOf(auth.connect(ConnectedAppFeature::email));
    ASSERT_FALSE(noCode.ok());
    EXPECT_EQ(noCode.error().description(),
              QStringLiteral("Falha de rede: código de autorização ausente."));
    EXPECT_TRUE(requestsTo("/token").isEmpty());
    // A failed sign-in must leave no token behind for the feature.
    EXPECT_TRUE(resultOf(credentials.tokens<GoogleToken>(ConnectedAppFeature::email)).isEmpty());
}

// A refusal arrives as an error name in the redirect. "access_denied" has its own text, while
// another name, here "invalid_scope", is quoted in brackets. Either way the sign-in is over and no
// code is exchanged.
TEST_F(GoogleAuthTest, ARefusedConsentSaysSoInTheBrowserAndInTheApp)
{
    const std::pair<QString, QString> refusals[] = {
        {QStringLiteral("access_denied"), QStringLiteral("Acesso recusado no navegador.")},
        {QStringLiteral("invalid_scope"),
         QStringLiteral("A autorização foi recusada no navegador (invalid_scope).")},
    };
    for (const auto& [providerError, text] : refusals) {
        browser.code.reset();
        browser.providerError = providerError;
        browser.redirectStatus = 0;
        const auto refused = resultOf(auth.connect(ConnectedAppFeature::email));
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().description(), text);
        ASSERT_TRUE(TestSupport::waitFor([&] { return browser.redirectStatus != 0; }));
        // The refusal is a valid answer to the sign-in, so the page is served with 200; the 400
        // belongs to redirects whose state does not match.
        EXPECT_EQ(browser.redirectStatus, 200);
        EXPECT_TRUE(browser.redirectPage.contains("Acesso recusado no navegador"));
        EXPECT_FALSE(browser.redirectPage.contains("Conexão recebida"));
        EXPECT_FALSE(auth.isSigningIn());
    }
    EXPECT_TRUE(requestsTo("/token").isEmpty());
}

// Absent fields are treated differently: a missing refresh_token becomes an empty text, while a
// missing scope stays nullopt, so "not reported" can be told from "none granted".
TEST_F(GoogleAuthTest, ASignInWithoutARefreshTokenStoresTheEmptyText)
{
    server.replyTo("/token", 200, R"({"access_token":"ya29.only","expires_in":60})");
    const auto signedIn = resultOf(auth.connect(ConnectedAppFeature::email));
    ASSERT_TRUE(signedIn.ok()) << signedIn.error().description().toStdString();
    EXPECT_EQ(signedIn.value().refreshToken, QString());
    EXPECT_EQ(signedIn.value().grantedScopes, std::nullopt);
    EXPECT_EQ(signedIn.value().feature, ConnectedAppFeature::email);
}

TEST_F(GoogleAuthTest, OneSignInAtATimeEndedByANewOneCancelTheTimeLimitOrAReset)
{
    // Keeps the browser from answering, so each sign-in below stays open until something else ends
    // it.
    browser.finishes = false;
    const auto first = auth.connect(ConnectedAppFeature::email);
    EXPECT_TRUE(auth.isSigningIn());
    EXPECT_EQ(auth.redirectURIInUse().host(), QStringLiteral("127.0.0.1"));
    // Copied now because redirectURIInUse() follows the open sign-in; after the second connect it
    // must give another address.
    const QUrl firstRedirect = auth.redirectURIInUse();
    // A tab closed without answering never blocks the next connect: it replaces the open one.
    const auto second = auth.connect(ConnectedAppFeature::calendar);
    const auto replaced = resultOf(first);
    ASSERT_FALSE(replaced.ok());
    EXPECT_TRUE(replaced.error().isCancellation());
    EXPECT_TRUE(auth.isSigningIn());
    EXPECT_NE(auth.redirectURIInUse(), firstRedirect);
    EXPECT_EQ(browser.openedPages.size(), 2);

    auth.cancelSignIn();
    const auto cancelled = resultOf(second);
    ASSERT_FALSE(cancelled.ok());
    EXPECT_TRUE(cancelled.error().isCancellation());
    // A cancellation carries no text, which is how callers can tell it from a failure worth
    // showing.
    EXPECT_EQ(cancelled.error().description(), QString());
    EXPECT_FALSE(auth.isSigningIn());

    const auto third = auth.connect(ConnectedAppFeature::email);
    ASSERT_TRUE(auth.isSigningIn());
    // A reset that begins while a sign-in is open cancels it, without any call on auth itself.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    const auto reset = resultOf(third);
    // Called before the assertions on the result, since a failing ASSERT returns early and would
    // leave the reset open.
    LocalAccountLifecycle::finishReset(*lease);
    ASSERT_FALSE(reset.ok());
    EXPECT_TRUE(reset.error().isCancellation());
    EXPECT_FALSE(auth.isSigningIn());

    auto services = this->services();
    // With a limit of zero and a silent browser, the sign-in can only run out of time. That is
    // reported as a network failure with a text, not as a cancellation.
    services.signInTimeLimit = std::chrono::milliseconds(0);
    GoogleAuth impatient(services);
    const auto late = resultOf(impatient.connect(ConnectedAppFeature::email));
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error().description(),
              QStringLiteral("Falha de rede: a autorização não foi concluída a tempo."));
    EXPECT_TRUE(requestsTo("/token").isEmpty());
}

// Tests both sides of the one-minute margin: 61 seconds left returns the stored token with no
// request, 59 seconds left renews it first. Exactly 60 is not covered.
TEST_F(GoogleAuthTest, RefreshesATokenWithinAMinuteOfItsExpiryOnly)
{
    server.replyTo("/token", 200, R"({"access_token":"ya29.renewed","expires_in":3600})");
    storedToken(61);
    const auto kept = resultOf(auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar));
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.value(), QStringLiteral("ya29.stored"));
    EXPECT_TRUE(requestsTo("/token").isEmpty());

    // Saved for the same address and feature, so it takes the place of the 61-second token. The
    // lookup below uses "ANA" in capitals to show that the account is found regardless of case.
    storedToken(59);
    const auto renewed = resultOf(
        auth.validAccessToken(QStringLiteral("ANA@example.com"), ConnectedAppFeature::calendar));
    ASSERT_TRUE(renewed.ok()) << renewed.error().description().toStdString();
    EXPECT_EQ(renewed.value(), QStringLiteral("ya29.renewed"));
    const auto refreshes = requestsTo("/token");
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes.front().body,
              "client%5Fid=123%2Dabc%2Eapps%2Egoogleusercontent%2Ecom&grant%5Ftype=refresh%5Ftoken"
              "&refresh%5Ftoken=1%2F%2Frefresh");
    // No refresh token or scope in the reply: the old ones stay.
    const auto stored =
        resultOf(credentials.token<GoogleToken>(std::nullopt, ConnectedAppFeature::calendar));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->accessToken, QStringLiteral("ya29.renewed"));
    EXPECT_EQ(stored->refreshToken, QStringLiteral("1//refresh"));
    EXPECT_EQ(stored->grantedScopes, QStringList{QStringLiteral("openid")});
    EXPECT_EQ(stored->expiresAt, clock.now().addSecs(3600));
}

// Follows the token from absent, to expired without a way to renew, to expired with a renewal that
// fails.
TEST_F(GoogleAuthTest, ExpiryAndAbsenceHaveTheirTexts)
{
    const auto none = resultOf(auth.validAccessToken(std::nullopt, ConnectedAppFeature::email));
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().description(), QStringLiteral("Conta Google não conectada."));

    // Ten seconds past its expiry and with no refresh token, the stored token is still handed out.
    // A renewal would have returned "ya29.first" from the default reply.
    storedToken(-10, QString());
    const auto expiredWithoutRefresh =
        resultOf(auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar));
    ASSERT_TRUE(expiredWithoutRefresh.ok());
    EXPECT_EQ(expiredWithoutRefresh.value(), QStringLiteral("ya29.stored"));

    // With a refresh token the renewal is tried, and its failure reaches the caller instead of the
    // old token. The 400 must leave the token stored: otherwise the next call would say the
    // account is not connected, not report the 503.
    storedToken(-10);
    server.replyTo("/token", 400, R"({"error":"invalid_grant"})");
    const auto revoked =
        resultOf(auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar));
    ASSERT_FALSE(revoked.ok());
    EXPECT_EQ(revoked.error().description(),
              QStringLiteral("Sessão Google expirada — reconecte em Apps conectados."));
    server.replyTo("/token", 503, {});
    const auto down = resultOf(auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar));
    ASSERT_FALSE(down.ok());
    EXPECT_EQ(down.error().description(), QStringLiteral("Erro do Google (HTTP 503)."));
}

// A refresh may finish after its connection has changed. The late token must then be dropped, the
// caller told of a cancellation, and the stored token left as it was.
TEST_F(GoogleAuthTest, ADisconnectDuringARefreshKeepsTheRefreshedTokenOut)
{
    const GoogleToken token = storedToken(30);
    // The final true holds the reply back until server.release(), which keeps the refresh under
    // way for as long as the test needs.
    server.replyTo("POST", "/token",
                   {200, R"({"access_token":"ya29.late","expires_in":3600})", {}, true});
    const auto pending = auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar);
    // The order matters: the request must have arrived before the connection changes, and the
    // reply may go out only afterwards. Otherwise the change would not fall inside the refresh.
    ASSERT_TRUE(server.waitForRequests(1));
    connections.didConnect(token.connectionIdentity());
    server.release();
    const auto dropped = resultOf(pending);
    ASSERT_FALSE(dropped.ok());
    EXPECT_TRUE(dropped.error().isCancellation());
    EXPECT_EQ(resultOf(credentials.token<GoogleToken>(std::nullopt, ConnectedAppFeature::calendar))
                  ->accessToken,
              QStringLiteral("ya29.stored"));

    // A snapshot of the account's other feature is refused before any request.
    const auto other = connections.snapshot(ConnectedAppConnectionKey::of(
        ConnectedAppID::google, token.email, ConnectedAppFeature::email));
    // The token still has only 30 seconds left, so an accepted call would send a refresh. An
    // unchanged request count shows that the refusal came first.
    const qsizetype before = server.requests().size();
    const auto refused = resultOf(
        auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar, std::nullopt, other));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().isCancellation());
    EXPECT_EQ(server.requests().size(), before);
}

// One healthy check, then replies that must each fail with their own text. A status of 200 is not
// enough: the body must be readable and hold an e-mail. 204 is refused as well, although it is a
// success code.
TEST_F(GoogleAuthTest, TheHealthCheckReadsTheProfile)
{
    // An hour is far outside the renewal margin, so the checks use the stored token as it is and
    // the failures come from the profile reply alone.
    storedToken(3600);
    const auto healthy = resultOf(
        auth.validateConnection(QStringLiteral("Ana@Example.com"), ConnectedAppFeature::calendar));
    EXPECT_TRUE(healthy.ok());
    const struct {
        int status;
        QByteArray body;
        QString description;
    } cases[] = {
        {401, {}, QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.")},
        {403, R"({"error":{"status":"PERMISSION_DENIED"}})",
         QStringLiteral("A conta não concedeu esta permissão. Reconecte em Apps conectados para "
                        "conceder o acesso (Gmail/Calendar/Drive).")},
        {403, R"({"error":"rate"})",
         QStringLiteral("Acesso negado ou limite de requisições do Google.")},
        {204, {}, QStringLiteral("Erro do Google (HTTP 204).")},
        {200, R"({"email":""})", QStringLiteral("Falha de rede: perfil Google sem e-mail.")},
        {200, "not json", QStringLiteral("Falha de rede: perfil Google ilegível.")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.description.toStdString());
        server.replyTo("/v1/userinfo", row.status, row.body);
        const auto checked = resultOf(auth.validateConnection(QStringLiteral("ana@example.com"),
                                                              ConnectedAppFeature::calendar));
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error().description(), row.description);
    }
}

} // namespace

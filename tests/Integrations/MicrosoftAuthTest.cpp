/*
 * Runs the Microsoft sign-in, the token refresh and the profile decoding against a local server
 * that answers for both the login host and Graph. A sign-in opens the authorize page in the
 * fixture's browser, takes the code and state from the redirect, exchanges the code, reads the
 * profile and stores the token. The fixture's constructor prepares a Client ID and good replies,
 * and single tests then replace a reply or change the browser to steer one step. Expiry depends on
 * the fixture's clock, so no test has to wait for a token to age.
 */
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Platform/WebAuth/Pkce.h"
#include "SignInFixture.h"
#include "TestWait.h"

namespace {

// Holds one MicrosoftAuth per test, wired to the doubles and stores of the base fixture.
class MicrosoftAuthTest : public SignInFixture {
protected:
    // `auth` is already built when this body runs, so the Client ID has to be read when a sign-in
    // begins, not at construction. The line feed after the id must be dropped on saving: the
    // exchange below sends the id without it.
    MicrosoftAuthTest()
    {
        MicrosoftOAuthConfig::saveClientID(
            *defaults, QStringLiteral("0d6f9a4e-3b7c-4c1a-9f2e-8a5b6c7d8e9f\n"));
        server.replyTo("/common/oauth2/v2.0/authorize", 200, "<html>consent</html>");
        // Leaves out refresh_token, and names one scope twice in different case, to show what the
        // stored token makes of both.
        server.replyTo(
            "/common/oauth2/v2.0/token", 200,
            R"({"token_type":"Bearer","access_token":"eyJ.first","expires_in":3600,"scope":"Mail.ReadWrite User.Read mail.readwrite"})");
        // A null mail and a blank name force both fallbacks: the address comes from
        // userPrincipalName, trimmed, and then serves as the name.
        server.replyTo(
            "/v1.0/me", 200,
            R"({"mail":null,"userPrincipalName":" Bia@Contoso.com ","displayName":"  "})");
    }

    // Both endpoint bases are the same server, which tells the login requests from the Graph ones
    // by path.
    MicrosoftAuth::Services services()
    {
        return {transport, browser, credentials,
                *defaults, clock,   MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}};
    }

    // Initialised after the base class, so the members that services() hands over already exist.
    MicrosoftAuth auth{services()};
};

TEST_F(MicrosoftAuthTest, SignsInThroughTheBrowserAndStoresTheToken)
{
    const auto signedIn = resultOf(auth.connect(ConnectedAppFeature::email));

    ASSERT_TRUE(signedIn.ok()) << signedIn.error().description().toStdString();
    // Item order is compared as well as content, so adding or moving a parameter shows up here.
    const QUrlQuery page = browser.lastQuery();
    QStringList names;
    for (const auto& [name, value] : page.queryItems())
        names << name;
    EXPECT_EQ(names, (QStringList{"client_id", "response_type", "redirect_uri", "response_mode",
                                  "scope", "code_challenge", "code_challenge_method", "state"}));
    EXPECT_EQ(page.queryItemValue("response_mode"), QStringLiteral("query"));
    EXPECT_EQ(page.queryItemValue("scope", QUrl::FullyDecoded),
              QStringLiteral("offline_access openid profile User.Read Mail.ReadWrite"));
    // Looks at the encoded URL because decoding would hide whether the spaces between scopes went
    // out as %20 or as a plus sign.
    EXPECT_TRUE(browser.openedPages.front().toString(QUrl::FullyEncoded).contains("%20"));
    // The redirect returns to this machine by address, not by the name localhost. Its port is not
    // compared.
    const QUrl redirect(page.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(redirect.path(), QStringLiteral("/auth"));

    const auto exchanges = requestsTo("/common/oauth2/v2.0/token");
    ASSERT_EQ(exchanges.size(), 1);
    const auto fields = formFields(exchanges.front().body);
    ASSERT_EQ(fields.size(), 6);
    // The verifier is new for each sign-in, so it is taken from the exchange itself: index 4,
    // after client_id, grant_type, code and redirect_uri. The size check above keeps that index
    // valid.
    const QString verifier = fields[4].second;
    // 43 characters is the shortest verifier PKCE permits.
    EXPECT_EQ(verifier.size(), 43);
    // Ties the two halves together: the page carried only the hash of the verifier that the
    // exchange now reveals.
    EXPECT_EQ(page.queryItemValue("code_challenge"), Platform::Pkce::codeChallenge(verifier));
    EXPECT_EQ(exchanges.front().body,
              Platform::FormBody::encode(
                  {{"client_id", "0d6f9a4e-3b7c-4c1a-9f2e-8a5b6c7d8e9f"},
                   {"grant_type", "authorization_code"},
                   {"code", "4/code-ção"},
                   {"redirect_uri", redirect.toString()},
                   {"code_verifier", verifier},
                   {"scope", "offline_access openid profile User.Read Mail.ReadWrite"}}));
    // The comparison above uses the program's own encoder on both sides, so the bytes are spelled
    // out once: underscore and dot are escaped, and a space is %20.
    EXPECT_TRUE(exchanges.front().body.endsWith(
        "&scope=offline%5Faccess%20openid%20profile%20User%2ERead%20Mail%2EReadWrite"));

    const MicrosoftToken& token = signedIn.value();
    EXPECT_EQ(token.email, QStringLiteral("Bia@Contoso.com"));
    EXPECT_EQ(token.displayName, QStringLiteral("Bia@Contoso.com"));
    // An absent refresh token stays absent instead of becoming an empty string.
    EXPECT_EQ(token.refreshToken, std::nullopt);
    // "mail.readwrite" merges with "Mail.ReadWrite", since scopes are compared without case and
    // the first spelling is kept.
    EXPECT_EQ(token.grantedScopes, (QStringList{"Mail.ReadWrite", "User.Read"}));
    EXPECT_EQ(resultOf(credentials.token<MicrosoftToken>(QStringLiteral("bia@contoso.com"),
                                                         ConnectedAppFeature::email)),
              token);
}

// Three redirects that must not lead to an exchange: a wrong state, a refusal by the provider, and
// a missing code.
TEST_F(MicrosoftAuthTest, AStateThatDiffersSendsNoTokenRequest)
{
    browser.rewriteState = [](const QString&) { return QStringLiteral("STATE"); };
    // The result is not awaited here, because a wrong state leaves the sign-in pending; it ends
    // only through cancelSignIn() below.
    const auto signedIn = auth.connect(ConnectedAppFeature::calendar);
    ASSERT_TRUE(TestSupport::waitFor([&] { return browser.redirectStatus != 0; }));
    EXPECT_EQ(browser.redirectStatus, 400);
    EXPECT_TRUE(auth.isSigningIn()) << "a forged redirect ends nothing";
    auth.cancelSignIn();
    EXPECT_TRUE(resultOf(signedIn).error().isCancellation());
    // Each stage undoes the browser change of the one before, or the next sign-in would fail for
    // the old reason.
    browser.rewriteState = nullptr;
    browser.providerError = QStringLiteral("access_denied");
    const auto refused = resultOf(auth.connect(ConnectedAppFeature::calendar));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().description(), QStringLiteral("Acesso recusado no navegador."));
    browser.providerError.reset();
    browser.code.reset();
    const auto noCode = resultOf(auth.connect(ConnectedAppFeature::calendar));
    ASSERT_FALSE(noCode.ok());
    EXPECT_EQ(noCode.error().description(),
              QStringLiteral("Falha de rede: código de autorização ausente."));
    // Counts over the whole test, so it covers all three attempts.
    EXPECT_TRUE(requestsTo("/common/oauth2/v2.0/token").isEmpty());
}

TEST_F(MicrosoftAuthTest, WithoutAClientIDNothingOpens)
{
    // Saving a blank id removes the key, which makes "never set" and "cleared" the same state.
    MicrosoftOAuthConfig::saveClientID(*defaults, QStringLiteral("  "));
    EXPECT_FALSE(defaults->contains(MicrosoftOAuthConfig::clientIDKey));
    const auto signedIn = resultOf(auth.connect(ConnectedAppFeature::calendar));
    ASSERT_FALSE(signedIn.ok());
    EXPECT_EQ(
        signedIn.error().description(),
        QStringLiteral("Configure o Client ID da Microsoft em Apps conectados antes de conectar."));
    EXPECT_TRUE(browser.openedPages.isEmpty());
}

// A stored token is used as it is while more than a minute remains; after that it is renewed and
// stored again.
TEST_F(MicrosoftAuthTest, RefreshesATokenWithinAMinuteOfItsExpiryOnly)
{
    server.replyTo("/common/oauth2/v2.0/token", 200,
                   R"({"access_token":"eyJ.renewed","refresh_token":"M.R2","expires_in":3600})");
    // One second on either side of the limit: 61 returns the stored token without a request, 59
    // fetches a new one. Exactly 60 is not tried.
    for (const qint64 expiresIn : {61, 59}) {
        SCOPED_TRACE(expiresIn);
        const MicrosoftToken token{QStringLiteral("eyJ.stored"),
                                   QStringLiteral("M.R1"),
                                   QStringLiteral("bia@contoso.com"),
                                   QStringLiteral("Bia"),
                                   clock.now().addSecs(expiresIn),
                                   ConnectedAppFeature::calendar,
                                   std::nullopt};
        // Same account and feature in both rounds, so the second save replaces the first. It is
        // saved as primary, which is what a lookup without an e-mail finds.
        ASSERT_TRUE(resultOf(credentials.save(token, std::nullopt, true)));
        const auto access =
            resultOf(auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar));
        ASSERT_TRUE(access.ok()) << access.error().description().toStdString();
        EXPECT_EQ(access.value(), expiresIn == 61 ? "eyJ.stored" : "eyJ.renewed");
    }
    const auto refreshes = requestsTo("/common/oauth2/v2.0/token");
    // The only refresh belongs to the 59-second round.
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(
        refreshes.front().body,
        "client%5Fid=0d6f9a4e%2D3b7c%2D4c1a%2D9f2e%2D8a5b6c7d8e9f&grant%5Ftype=refresh%5Ftoken"
        "&refresh%5Ftoken=M%2ER1&scope=offline%5Faccess%20openid%20profile%20User%2ERead%20"
        "Calendars%2EReadWrite");
    const auto stored =
        resultOf(credentials.token<MicrosoftToken>(std::nullopt, ConnectedAppFeature::calendar));
    ASSERT_TRUE(stored);
    // The answer brought a new refresh token, which has to replace M.R1 in the store or the next
    // refresh would send the old one.
    EXPECT_EQ(stored->refreshToken, QStringLiteral("M.R2"));

    server.replyTo("/common/oauth2/v2.0/token", 400, R"({"error":"invalid_grant"})");
    // The renewed token lasts 3600 seconds from the fixture's clock, so this step leaves it no
    // time and forces a refresh.
    clock.advance(3600);
    const auto expired =
        resultOf(auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar));
    ASSERT_FALSE(expired.ok());
    EXPECT_EQ(expired.error().description(),
              QStringLiteral("Sessão Microsoft expirada — reconecte em Apps conectados."));
    // This call reaches the token endpoint again, so the invalid_grant before it left the stored
    // token in place. A 429 is reported by number and does not ask the user to reconnect.
    server.replyTo("/common/oauth2/v2.0/token", 429, {});
    const auto limited =
        resultOf(auth.validAccessToken(std::nullopt, ConnectedAppFeature::calendar));
    ASSERT_FALSE(limited.ok());
    EXPECT_EQ(limited.error().description(), QStringLiteral("Erro da Microsoft (HTTP 429)."));
}

// A blank mail counts as missing and gives way to userPrincipalName, and a missing name becomes
// the address. No address at all is one error; a mail of the wrong type, 7, is another and does
// not fall back.
TEST_F(MicrosoftAuthTest, ReadsTheProfileAsGraphGivesIt)
{
    const struct {
        QByteArray body;
        std::optional<std::pair<QString, QString>> profile;
        QString failure;
    } cases[] = {
        {R"({"mail":"  ","userPrincipalName":"upn@x.com","displayName":"Ana"})",
         std::pair{QStringLiteral("upn@x.com"), QStringLiteral("Ana")},
         {}},
        {R"({"mail":"Mail@x.com"})",
         std::pair{QStringLiteral("Mail@x.com"), QStringLiteral("Mail@x.com")},
         {}},
        {R"({"displayName":"Ana"})", std::nullopt,
         QStringLiteral("Falha de rede: perfil Microsoft sem e-mail.")},
        {R"({"mail":7})", std::nullopt,
         QStringLiteral("Falha de rede: perfil Microsoft ilegível.")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body.toStdString());
        const auto profile = MicrosoftSignInProvider::decodeProfile(row.body);
        ASSERT_EQ(profile.ok(), row.profile.has_value());
        if (row.profile) {
            EXPECT_EQ(profile.value().email, row.profile->first);
            EXPECT_EQ(profile.value().displayName, row.profile->second);
        } else {
            EXPECT_EQ(profile.error().errorDescription(), row.failure);
        }
    }
    EXPECT_TRUE(MicrosoftError::indicatesInsufficientScope("{\"code\":\"AccessDenied\"}"));
    EXPECT_FALSE(MicrosoftError::indicatesInsufficientScope(""));
    // Bytes that are not valid UTF-8 give false even with the word "scope" behind them.
    EXPECT_FALSE(MicrosoftError::indicatesInsufficientScope("\xff scope"));
}

} // namespace

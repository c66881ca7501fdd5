/*
 * Checks the steps of a browser sign-in with Apple in the order they happen: the configuration
 * offered by the backend, the secrets drawn for one attempt, the address to open and the callback
 * that brings the ticket. The attempt's state ties them together, since it goes out in the address
 * and must come back in the callback. Most checks are tables whose refused rows depart from an
 * accepted one, so a failure points at one rule. The clock is a fixed constant passed in, which
 * keeps the expiry cases exact.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInBegin.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInCallback.h"
#include "Platform/Core/Result.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

const QDateTime webNow(QDate(2026, 10, 2), QTime(9, 0), QTimeZone::utc());
// The backend lives under /api while the callback path starts at the root of the same host. The
// table below refuses a callback placed under /api.
const QUrl webBackend(QStringLiteral("https://forum.example.org/api"));
const QUrl webCallback(QStringLiteral("https://forum.example.org/v1/auth/apple/web/callback"));
// Contains both "_" and "-", so the accepted callback also shows that these two characters are
// allowed in a ticket.
const QString webTicket = QStringLiteral("T1cket_-abcdefghijklmnopqrstuvwxyz0123456789");

// Gives a configuration marked ready. A row passes just the argument it wants to spoil and keeps
// good defaults for the rest; rows with an absent field build the struct directly.
ForumBrowserSignInConfiguration
readyConfiguration(QUrl callbackURL = webCallback,
                   QString servicesID = QStringLiteral("org.example.forum.web"))
{
    return {true, servicesID, callbackURL};
}

} // namespace

// The configuration is offered only when ready and its callback is the backend's own path.
TEST(ForumBrowserSignInConfiguration, IsOfferedOnlyForTheBackendsOwnCallback)
{
    // Not ready is a normal answer: validated succeeds with an empty value, although both fields
    // are absent. The same absence in a configuration marked ready is an error, as the rows below
    // show.
    const ForumBrowserSignInConfiguration notReady{false, std::nullopt, std::nullopt};
    EXPECT_EQ(notReady.validated(webBackend).value(), std::nullopt);
    // The second row is the same address written differently: host names ignore case and 443 is
    // the default port of https. The refused rows change the services id, or one part of the
    // callback: scheme, host, port, user, query, fragment or path.
    const struct {
        const char* name;
        ForumBrowserSignInConfiguration configuration;
        bool valid;
    } cases[] = {
        {"ready", readyConfiguration(), true},
        {"explicit port 443",
         readyConfiguration(QUrl("https://FORUM.example.org:443/v1/auth/apple/web/callback")),
         true},
        {"no services id", {true, std::nullopt, webCallback}, false},
        {"a short services id", readyConfiguration(webCallback, "ab"), false},
        {"a services id with a slash", readyConfiguration(webCallback, "org/example"), false},
        {"no callback", {true, QStringLiteral("org.example"), std::nullopt}, false},
        {"http", readyConfiguration(QUrl("http://forum.example.org/v1/auth/apple/web/callback")),
         false},
        {"another host",
         readyConfiguration(QUrl("https://evil.example.org/v1/auth/apple/web/callback")), false},
        {"another port",
         readyConfiguration(QUrl("https://forum.example.org:8443/v1/auth/apple/web/callback")),
         false},
        {"a user",
         readyConfiguration(QUrl("https://me@forum.example.org/v1/auth/apple/web/callback")),
         false},
        {"a query",
         readyConfiguration(QUrl("https://forum.example.org/v1/auth/apple/web/callback?x=1")),
         false},
        {"a fragment",
         readyConfiguration(QUrl("https://forum.example.org/v1/auth/apple/web/callback#x")), false},
        {"another path",
         readyConfiguration(QUrl("https://forum.example.org/api/v1/auth/apple/web/callback")),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = c.configuration.validated(webBackend);
        EXPECT_EQ(result.ok(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(result.error(), ForumBrowserSignInError::invalidConfiguration);
        }
    }
}

// Plain http is a backend on this machine talking to itself, never one elsewhere.
TEST(ForumBrowserSignInConfiguration, TakesPlainHttpOnlyBetweenLoopbackAddresses)
{
    const QUrl local("http://127.0.0.1:8088");
    const QUrl localCallback("http://127.0.0.1:8088/v1/auth/apple/web/callback");
    EXPECT_TRUE(readyConfiguration(localCallback).validated(local).ok());
    // A loopback callback does not fit a backend elsewhere.
    EXPECT_FALSE(readyConfiguration(localCallback).validated(webBackend).ok());
    // Being loopback on both sides is not enough, as the ports 9000 and 8088 differ.
    EXPECT_FALSE(readyConfiguration(QUrl("http://127.0.0.1:9000/v1/auth/apple/web/callback"))
                     .validated(local)
                     .ok());
    // Here callback and backend agree in scheme, host and port, so the refusal comes from plain
    // http outside loopback.
    EXPECT_FALSE(readyConfiguration(QUrl("http://forum.example.org/v1/auth/apple/web/callback"))
                     .validated(QUrl("http://forum.example.org"))
                     .ok());
}

// Fresh secrets each time, in their 43-character form, and the S256 challenge of RFC 7636.
TEST(ForumBrowserSignInChallenge, DrawsFreshSecretsAndTheirS256Challenge)
{
    const ForumBrowserSignInChallenge first = ForumBrowserSignInChallenge::generate();
    const ForumBrowserSignInChallenge second = ForumBrowserSignInChallenge::generate();
    EXPECT_NE(first.state, second.state);
    // The verifier must not repeat the state, because the state travels in the address while the
    // verifier has to stay with the app until the code is exchanged.
    EXPECT_NE(first.state, first.codeVerifier);
    // Equal bounds ask for exactly 43 characters, the shortest verifier that RFC 7636 permits.
    for (const QString& value : {first.state, first.codeVerifier})
        EXPECT_TRUE(ForumBrowserSignInChallenge::isOpaqueValue(value, 43, 43))
            << value.toStdString();
    // RFC 7636, appendix B.
    EXPECT_EQ((ForumBrowserSignInChallenge{"s", "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"})
                  .codeChallenge(),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    // The lengths of the first two values fit the bounds, so it is their characters that are
    // refused: a dot, which RFC 7636 itself would allow in a verifier, and letters outside ASCII.
    // The third has good characters but is 31 long where 32 is the least.
    EXPECT_FALSE(ForumBrowserSignInChallenge::isOpaqueValue(QStringLiteral("abc.def"), 1, 10));
    EXPECT_FALSE(ForumBrowserSignInChallenge::isOpaqueValue(QStringLiteral("ção"), 1, 10));
    EXPECT_FALSE(ForumBrowserSignInChallenge::isOpaqueValue(QString(31, 'a'), 32, 256));
}

// Apple's address is opened only as this attempt asked for it.
TEST(ForumBrowserSignInBegin, OpensOnlyApplesAddressWithTheParametersAsked)
{
    // Fixed values instead of drawn ones, so that the address below can repeat the state and a
    // wrong one is easy to build.
    const ForumBrowserSignInChallenge challenge{QString(43, 's'), QString(43, 'v')};
    const auto address = [&challenge](const QList<std::pair<QString, QString>>& changes,
                                      const QString& base =
                                          "https://appleid.apple.com/auth/authorize") {
        QList<std::pair<QString, QString>> items{
            {"client_id", "org.example.forum.web"},
            {"redirect_uri", webCallback.toString()},
            {"state", challenge.state},
            {"response_type", "code"},
            {"response_mode", "form_post"},
            {"scope", "email name"},
            {"nonce", QString(40, 'n')},
        };
        for (const auto& [name, value] : changes) {
            // The old item goes first, otherwise the name would appear twice and the row would
            // test repetition instead. The init capture is needed before C++20, where a lambda
            // cannot capture a structured binding.
            items.removeIf([&name = name](const auto& item) { return item.first == name; });
            if (value != QLatin1String("<none>"))
                items.append({name, value});
        }
        QUrl url(base);
        QUrlQuery query;
        query.setQueryItems(items);
        url.setQuery(query);
        return url;
    };
    // An expiry 300 seconds ahead is accepted, 421 is too far and the current instant counts as
    // expired. Scope is compared as a set of words, so "name  email name" equals "email name", but
    // a third word is refused. The rows about the address expire in 60 seconds, which keeps the
    // expiry from being the reason for their refusal.
    const struct {
        const char* name;
        QUrl url;
        QDateTime expiresAt;
        bool valid;
    } cases[] = {
        {"as asked", address({}), webNow.addSecs(300), true},
        {"scope in any order, repeated", address({{"scope", "name  email name"}}),
         webNow.addSecs(300), true},
        {"expires too late", address({}), webNow.addSecs(421), false},
        {"expired", address({}), webNow, false},
        {"another host", address({}, "https://appleid.apple.com.evil.org/auth/authorize"),
         webNow.addSecs(60), false},
        {"http", address({}, "http://appleid.apple.com/auth/authorize"), webNow.addSecs(60), false},
        {"another path", address({}, "https://appleid.apple.com/auth/authorize/x"),
         webNow.addSecs(60), false},
        {"another client", address({{"client_id", "other"}}), webNow.addSecs(60), false},
        {"another redirect", address({{"redirect_uri", "https://evil.org/cb"}}), webNow.addSecs(60),
         false},
        {"another state", address({{"state", QString(43, 'x')}}), webNow.addSecs(60), false},
        {"a token response", address({{"response_type", "token"}}), webNow.addSecs(60), false},
        {"a query response", address({{"response_mode", "query"}}), webNow.addSecs(60), false},
        {"a wider scope", address({{"scope", "name email openid"}}), webNow.addSecs(60), false},
        {"a short nonce", address({{"nonce", QString(31, 'n')}}), webNow.addSecs(60), false},
        {"an extra parameter", address({{"prompt", "none"}}), webNow.addSecs(60), false},
        {"no nonce", address({{"nonce", "<none>"}}), webNow.addSecs(60), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The state beside the address stays correct in these rows, so "another state" shows that
        // the one inside the address is checked too.
        const ForumBrowserSignInBegin begin{c.url, challenge.state, c.expiresAt};
        const auto result = begin.validated(readyConfiguration(), challenge, webNow);
        EXPECT_EQ(result.ok(), c.valid) << c.url.toString().toStdString();
    }
    // The helper replaces by name and cannot produce a duplicate, so a second state is appended by
    // hand. It is refused even though both copies hold the right value.
    QUrl repeated = address({});
    repeated.setQuery(repeated.query() + QStringLiteral("&state=") + challenge.state);
    EXPECT_FALSE((ForumBrowserSignInBegin{repeated, challenge.state, webNow.addSecs(60)})
                     .validated(readyConfiguration(), challenge, webNow)
                     .ok());
}

// The webCallback gives its ticket only for this attempt's state; a wrong state, an error and
// every other form are refused with their texts.
TEST(ForumBrowserSignInCallback, GivesTheTicketOnlyForThisAttemptsState)
{
    const QString state(43, 's');
    const QString base = QStringLiteral("ov-velmo-external-auth://callback/apple");
    // A failure holds either a browser sign-in error or an identity error. This is the first kind,
    // for a malformed callback, and the lambda below wraps the second.
    const ForumBrowserSignInFailure invalid = ForumBrowserSignInError::invalidCallback;
    const auto identity = [](ForumIdentityError::Kind kind) {
        return ForumBrowserSignInFailure(ForumIdentityError::of(kind));
    };
    // An empty failure means that the ticket is expected. A missing or different state gives
    // invalidState, and with the right state "cancelled" and "failed" get their own kinds.
    // Everything else gives invalidCallback: an unknown error word, a short ticket, a ticket
    // together with an error, a repeated state, a wrong part of the address, or too great a
    // length.
    const struct {
        const char* name;
        QString url;
        std::optional<ForumBrowserSignInFailure> failure;
    } cases[] = {
        {"a ticket", base + "?state=" + state + "&ticket=" + webTicket, std::nullopt},
        {"another state", base + "?state=" + QString(43, 'x') + "&ticket=" + webTicket,
         identity(ForumIdentityError::Kind::invalidState)},
        {"no state", base + "?ticket=" + webTicket,
         identity(ForumIdentityError::Kind::invalidState)},
        {"no query", base, identity(ForumIdentityError::Kind::invalidState)},
        {"cancelled", base + "?state=" + state + "&error=cancelled",
         identity(ForumIdentityError::Kind::cancelled)},
        {"failed", base + "?state=" + state + "&error=failed",
         identity(ForumIdentityError::Kind::providerFailed)},
        {"another error", base + "?state=" + state + "&error=denied", invalid},
        {"a short ticket", base + "?state=" + state + "&ticket=abc", invalid},
        {"a ticket and an error",
         base + "?state=" + state + "&ticket=" + webTicket + "&error=failed", invalid},
        {"a repeated state", base + "?state=" + state + "&state=" + state + "&ticket=" + webTicket,
         invalid},
        {"another scheme", "https://callback/apple?state=" + state + "&ticket=" + webTicket,
         invalid},
        {"another host",
         "ov-velmo-external-auth://evil/apple?state=" + state + "&ticket=" + webTicket, invalid},
        {"another path",
         "ov-velmo-external-auth://callback/google?state=" + state + "&ticket=" + webTicket,
         invalid},
        {"a port",
         "ov-velmo-external-auth://callback:80/apple?state=" + state + "&ticket=" + webTicket,
         invalid},
        {"a fragment", base + "?state=" + state + "&ticket=" + webTicket + "#x", invalid},
        {"too long",
         base + "?state=" + state + "&ticket=" + webTicket + "&pad=" + QString(2048, 'p'), invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ForumBrowserSignInCallback::ticket(QUrl(c.url), state);
        // Stops on a mismatch, since the next lines read the error or the value according to the
        // expected outcome.
        ASSERT_EQ(result.ok(), !c.failure);
        if (c.failure)
            EXPECT_EQ(result.error(), *c.failure);
        else
            EXPECT_EQ(result.value(), webTicket);
    }
    // The text shown to the user is fixed as well: it says that the answer does not belong to this
    // authorization and asks for another try.
    EXPECT_EQ(
        ForumBrowserSignInErrors::errorDescription(ForumBrowserSignInError::invalidCallback),
        QStringLiteral(
            "A resposta do login Apple não corresponde a esta autorização. Tente novamente."));
}

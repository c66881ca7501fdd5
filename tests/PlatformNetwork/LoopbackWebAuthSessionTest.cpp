/*
 * Plays a browser sign-in from both ends without a real browser. The session listens on a loopback
 * port and hands out a future, the recording browser notes the page it is given, and the test then
 * sends the redirect itself as an HTTP request. The page that answers and the state of the future
 * are checked apart, because a callback that is turned away still gets a page while the wait goes
 * on. The last test looks at the PKCE values by themselves.
 */
#include "Platform/WebAuth/LoopbackWebAuthSession.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/WebAuth/Pkce.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "TestWait.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using Platform::LoopbackWebAuthSession;
using Platform::WebAuthError;

namespace {

// Remembers the page it was asked to open and does nothing else.
class RecordingBrowser final : public Platform::WebAuthBrowser {
public:
    // The answer is whatever the test put in opens, so false plays a desktop where no page can be
    // shown.
    bool open(const QUrl& url) override
    {
        opened = url;
        return opens;
    }
    QUrl opened;
    bool opens = true;
};

class LoopbackWebAuthSessionTest : public ::testing::Test {
protected:
    Platform::HttpResult visit(const QString& pathAndQuery)
    {
        Platform::HttpRequest request;
        request.url = QUrl(session.redirectUri().toString(QUrl::RemovePath) + pathAndQuery);
        const auto sent = transport.send(request);
        EXPECT_TRUE(TestSupport::waitUntilFinished(sent));
        return sent.result();
    }

    template <class T> T settled(const QFuture<T>& future)
    {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that has one.
        EXPECT_TRUE(TestSupport::waitUntilFinished(future));
        return future.result();
    }

    LoopbackWebAuthSession session{QStringLiteral("/cb")};
    RecordingBrowser browser;
    Platform::NetworkHttpTransport transport;
};

TEST_F(LoopbackWebAuthSessionTest, HandsBackTheRedirectAndTellsTheBrowserToClose)
{
    // Listening comes before the page is opened because the redirect address needs its port, and a
    // sign-in page is normally told that address.
    ASSERT_TRUE(session.listen());
    EXPECT_EQ(session.redirectUri().host(), QStringLiteral("127.0.0.1"));
    EXPECT_NE(session.redirectUri().port(), 0);
    EXPECT_EQ(session.redirectUri().path(), QStringLiteral("/cb"));
    const QUrl page(QStringLiteral("https://accounts.example/auth?state=s1"));
    const auto callback = session.start(page, QStringLiteral("s1"), browser);
    // Checked with no wait in between: start has called the browser by the time it returns.
    EXPECT_EQ(browser.opened, page);

    // Other paths, such as the icon a browser asks for, change nothing.
    const auto icon = visit(QStringLiteral("/favicon.ico"));
    ASSERT_TRUE(icon.ok());
    EXPECT_EQ(icon->statusCode, 404);
    EXPECT_FALSE(callback.isFinished());

    const auto answer = visit(QStringLiteral("/cb?code=4%2Fabc&state=s1"));
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer->statusCode, 200);
    // The address of this page carries the authorization code, so the browser is told to keep no
    // copy.
    EXPECT_EQ(answer->header("cache-control"), QByteArray("no-store"));
    EXPECT_TRUE(
        QString::fromUtf8(answer->body)
            .contains(QStringLiteral("Você já pode fechar esta janela e voltar ao Orv-Velmo.")));
    const auto received = settled(callback);
    ASSERT_TRUE(received.ok());
    EXPECT_EQ(received.value().path(), QStringLiteral("/cb"));
    // FullyEncoded shows the query as it was sent: the code must arrive as 4%2Fabc, and a decoded
    // slash would make the texts differ.
    EXPECT_EQ(received.value().query(QUrl::FullyEncoded), QStringLiteral("code=4%2Fabc&state=s1"));
}

TEST_F(LoopbackWebAuthSessionTest, AnotherStateGetsAFailurePageAndTheWaitGoesOn)
{
    ASSERT_TRUE(session.listen());
    const auto callback = session.start(QUrl("https://a.example/"), QStringLiteral("s1"), browser);
    // The first state differs from s1 only in case, so the comparison has to be exact. The second
    // brings an error, which must not end the wait either when its state is another's.
    for (const QString& forged : {QStringLiteral("/cb?code=x&state=S1"),
                                  QStringLiteral("/cb?error=access_denied&state=other")}) {
        const auto answer = visit(forged);
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(answer->statusCode, 400);
        EXPECT_TRUE(QString::fromUtf8(answer->body).contains(QStringLiteral("Não foi possível")));
        EXPECT_FALSE(callback.isFinished()) << forged.toStdString();
    }
    // The right state still completes the same sign-in after two callbacks were turned away.
    const auto real = visit(QStringLiteral("/cb?code=x&state=s1"));
    ASSERT_TRUE(real.ok());
    EXPECT_EQ(real->statusCode, 200);
    ASSERT_TRUE(settled(callback).ok());
}

TEST_F(LoopbackWebAuthSessionTest, ARefusalEndsTheWaitWithAPageThatSaysSo)
{
    ASSERT_TRUE(session.listen());
    const auto callback = session.start(QUrl("https://a.example/"), QStringLiteral("s1"), browser);
    // The same error as in the test above, now with the expected state, so this time it counts as
    // the user's answer.
    const auto answer = visit(QStringLiteral("/cb?error=access_denied&state=s1"));
    ASSERT_TRUE(answer.ok());
    const QString page = QString::fromUtf8(answer->body);
    EXPECT_TRUE(page.contains(QStringLiteral("Acesso recusado no navegador")));
    EXPECT_FALSE(page.contains(QStringLiteral("Conexão recebida")));
    const auto refused = settled(callback);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              (WebAuthError{WebAuthError::Kind::refused, QStringLiteral("access_denied")}));
}

TEST_F(LoopbackWebAuthSessionTest, EndsOnCancelTheTimeLimitOrABrowserThatWillNotOpen)
{
    // No listen call precedes this one: start opens the port itself when needed.
    const auto cancelled = session.start(QUrl("https://a.example/"), QStringLiteral("s"), browser);
    session.cancel();
    const auto first = settled(cancelled);
    ASSERT_FALSE(first.ok());
    EXPECT_EQ(first.error().kind, WebAuthError::Kind::cancelled);
    // The port is closed once the wait ended.
    const auto late = visit(QStringLiteral("/cb?code=x&state=s"));
    EXPECT_FALSE(late.ok());

    // The session can be started again after a cancel. A limit of zero runs out without the test
    // having to wait for it.
    const auto timed = session.start(QUrl("https://a.example/"), QStringLiteral("s"), browser,
                                     std::chrono::milliseconds(0));
    const auto second = settled(timed);
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error().kind, WebAuthError::Kind::timedOut);

    // With no page shown nobody could ever send a callback, so the future must end at once instead
    // of running to its time limit.
    browser.opens = false;
    const auto refused =
        settled(session.start(QUrl("https://a.example/"), QStringLiteral("s"), browser));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, WebAuthError::Kind::couldNotOpenPage);

    browser.opens = true;
    // Declared outside the block so that the future outlives its session. Destroying the session
    // must settle it, or whoever waits on it would wait forever.
    QFuture<Platform::WebAuthResult> orphan;
    {
        LoopbackWebAuthSession gone(QStringLiteral("/cb"));
        orphan = gone.start(QUrl("https://a.example/"), QStringLiteral("s"), browser);
    }
    const auto third = settled(orphan);
    ASSERT_FALSE(third.ok());
    EXPECT_EQ(third.error().kind, WebAuthError::Kind::cancelled);
}

TEST(PkceTest, VerifierChallengeAndStateAreUnpaddedBase64Url)
{
    // RFC 7636, appendix B.
    EXPECT_EQ(Platform::Pkce::codeChallenge(
                  QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    // 43 characters are what 32 bytes take in base64 without padding: 256 bits at 6 bits a
    // character give 42.7, rounded up. A SHA-256 challenge has that size, and the verifier and
    // state share it.
    const QRegularExpression base64Url(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    const auto values = Platform::Pkce::Values::make();
    for (const QString& text : {values.verifier, values.challenge, values.state})
        EXPECT_TRUE(base64Url.match(text).hasMatch()) << text.toStdString();
    // The state travels openly in the page address while the verifier is kept back until the code
    // is exchanged, so one must not reveal the other.
    EXPECT_NE(values.state, values.verifier);
    EXPECT_EQ(values.challenge, Platform::Pkce::codeChallenge(values.verifier));
}

} // namespace

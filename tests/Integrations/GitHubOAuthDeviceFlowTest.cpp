/*
 * Drives the GitHub device sign-in against a local server, with a stepped clock in place of real
 * waiting. The fixture stores a client ID and hands the flow the clock, the settings and a
 * callback that says whether the connection is still the current one. Before a poll, the clock's
 * `beforeEachPoll` hook runs with the number of the pause, and there a test sets the next answer,
 * moves time or drops the connection. The tests then compare the recorded pauses and requests with
 * the expected ones.
 */
#include "Integrations/GitHub/GitHubOAuthDeviceFlow.h"
#include "Integrations/GitHub/GitHubOAuthConfig.h"
#include "Platform/Async/SuspendAwareClock.h"
#include "SignInFixture.h"
#include "SteppedClock.h"

#include <QPromise>
#include <limits>

namespace {

const QByteArray tokenPath = "/login/oauth/access_token";

class GitHubOAuthDeviceFlowTest : public SignInFixture {
protected:
    GitHubOAuthDeviceFlowTest()
    {
        // Saved with blanks around it on purpose: the request bodies below must carry the trimmed
        // ID.
        GitHubOAuthConfig::saveClientID(*defaults, QStringLiteral(" Iv1.0a1b2c3d4e5f6a7b "));
    }

    // The lambda captures `this` and reads `current` whenever the flow asks, so a test can change
    // the flag in the middle of a flow.
    GitHubOAuthDeviceFlow flow{
        {transport, *defaults, stepped, [this] { return current; }, server.baseUrl()}};
    SteppedClock stepped;
    bool current = true;

    // Both durations are in seconds. The device code "dc-1" shows up in the poll body as "dc%2D1".
    GitHubDeviceCode code(qint64 expiresIn, qint64 interval = 5) const
    {
        return {QStringLiteral("dc-1"), QStringLiteral("WDJB-MJHT"),
                QUrl(QStringLiteral("https://github.com/login/device")), expiresIn, interval};
    }
    // The token endpoint answers `error` until the pause numbered `grantedAt`.
    void answerUntil(const QList<QByteArray>& answers)
    {
        // Pauses count from 1, so pause 1 takes answers[0]; past the end the last answer repeats,
        // which lets a single "authorization_pending" last until the code expires. The list must
        // not be empty, since back() is evaluated on each call. It is captured by copy because the
        // hook runs after this function has returned.
        stepped.beforeEachPoll = [this, answers](qsizetype pause) {
            server.replyTo(tokenPath, 200, answers.value(pause - 1, answers.back()));
        };
    }
};

TEST_F(GitHubOAuthDeviceFlowTest, AsksForADeviceCodeWithTheClientIDAndReadUser)
{
    // The reply has no "interval", so the 5 expected below is the default the flow fills in.
    server.replyTo(
        "/login/device/code", 200,
        R"({"device_code":"dc","user_code":"AB-CD","verification_uri":"https://github.com/login/device","expires_in":900})");
    const auto asked = resultOf(flow.requestDeviceCode());
    ASSERT_TRUE(asked.ok()) << asked.error().description().toStdString();
    EXPECT_EQ(asked.value(),
              (GitHubDeviceCode{"dc", "AB-CD", QUrl("https://github.com/login/device"), 900, 5}));
    const auto& request = server.requests().front();
    // The form encoding escapes more than it strictly must: "_" becomes %5F, "." becomes %2E and
    // ":" becomes %3A.
    EXPECT_EQ(request.body, "client%5Fid=Iv1%2E0a1b2c3d4e5f6a7b&scope=read%3Auser");
    EXPECT_EQ(request.headers.value("accept"), "application/json");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(request.headers.contains("authorization"));

    // A 200 is not enough: the address the user is sent to must be present, and a file: URL is
    // refused like an empty one.
    const struct {
        int status;
        QByteArray body;
        QString description;
    } refusals[] = {
        {404, {}, QStringLiteral("Erro do GitHub OAuth (HTTP 404).")},
        {200, R"({"device_code":"dc","user_code":"u","verification_uri":"","expires_in":9})",
         QStringLiteral("Resposta inválida do GitHub OAuth.")},
        {200,
         R"({"device_code":"dc","user_code":"u","verification_uri":"file:///etc/passwd","expires_in":9})",
         QStringLiteral("Resposta inválida do GitHub OAuth.")},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.body.toStdString());
        server.replyTo("/login/device/code", row.status, row.body);
        const auto refused = resultOf(flow.requestDeviceCode());
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().description(), row.description);
    }

    // Only blanks count as no client ID. The flow built earlier notices the change, so it reads
    // the settings at the time of the call.
    GitHubOAuthConfig::saveClientID(*defaults, QStringLiteral("  "));
    EXPECT_FALSE(GitHubOAuthConfig::isConfigured(*defaults));
    // Earlier calls have already left requests on the server, so the count is compared rather than
    // expected to be zero.
    const qsizetype before = server.requests().size();
    const auto unconfigured = resultOf(flow.requestDeviceCode());
    ASSERT_FALSE(unconfigured.ok());
    EXPECT_EQ(
        unconfigured.error().description(),
        QStringLiteral("GitHub OAuth ainda precisa de um Client ID com Device Flow habilitado."));
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(GitHubOAuthDeviceFlowTest, SlowDownLengthensEveryLaterPause)
{
    // The first pause comes before the first poll. "authorization_pending" keeps the interval at 5
    // seconds, and each "slow_down" adds 5 for good: 5, 5, then 10, then 15.
    answerUntil({R"({"error":"authorization_pending"})", R"({"error":"slow_down"})",
                 R"({"error":"slow_down"})",
                 R"({"access_token":"gho_granted","token_type":"bearer"})"});
    const auto granted = resultOf(flow.pollForAccessToken(code(900)));
    ASSERT_TRUE(granted.ok()) << granted.error().description().toStdString();
    EXPECT_EQ(granted.value(), QStringLiteral("gho_granted"));
    EXPECT_EQ(stepped.pauses, (QList<qint64>{5, 5, 10, 15}));
    const auto polls = requestsTo(tokenPath);
    // One poll for each pause.
    ASSERT_EQ(polls.size(), 4);
    EXPECT_EQ(polls.front().body,
              "client%5Fid=Iv1%2E0a1b2c3d4e5f6a7b&device%5Fcode=dc%2D1&grant%5Ftype=urn%3Aietf%3A"
              "params%3Aoauth%3Agrant%2Dtype%3Adevice%5Fcode");
}

TEST_F(GitHubOAuthDeviceFlowTest, TheCodeExpiresOnTheClockThatCountsSuspendedTime)
{
    answerUntil({R"({"error":"authorization_pending"})"});
    // A pause that spans a suspend moves this clock by the whole time away.
    stepped.beforeEachPoll = [this](qsizetype pause) {
        server.replyTo(tokenPath, 200, R"({"error":"authorization_pending"})");
        // The code lives 900 seconds, so eight hours added in the second pause take it far past
        // its end.
        if (pause == 2)
            stepped.now += std::chrono::hours(8);
    };
    const auto expired = resultOf(flow.pollForAccessToken(code(900)));
    ASSERT_FALSE(expired.ok());
    EXPECT_EQ(expired.error().description(),
              QStringLiteral("Código do GitHub expirado. Inicie a conexão novamente."));
    // The poll that follows the jump is still sent; the expiry then stops the flow before a third.
    EXPECT_EQ(requestsTo(tokenPath).size(), 2);

    // A code with no life left is expired at once, without a single poll.
    const qsizetype before = server.requests().size();
    const auto atOnce = resultOf(flow.pollForAccessToken(code(0)));
    ASSERT_FALSE(atOnce.ok());
    EXPECT_EQ(atOnce.error().error.kind, GitHubOAuthDeviceFlowError::Kind::expired);
    EXPECT_EQ(server.requests().size(), before);

    // The list still holds the pauses of the expired flow above, and the check below compares it
    // whole.
    stepped.pauses.clear();
    stepped.beforeEachPoll = [this](qsizetype) {
        server.replyTo(tokenPath, 200, R"({"access_token":"gho_x"})");
    };
    EXPECT_TRUE(resultOf(flow.pollForAccessToken(code(60, 0))).ok());
    EXPECT_EQ(stepped.pauses, QList<qint64>{1}); // an interval of 0 still waits a second
}

TEST_F(GitHubOAuthDeviceFlowTest, EveryOtherAnswerEndsThePoll)
{
    // Error codes are matched with their exact case, so "Slow_Down" ends the flow with the general
    // text instead of lengthening the pause. A code the flow has no text for shows the server's
    // own description when there is one. An empty access token is an invalid reply, not a grant.
    const struct {
        QByteArray answer;
        QString description;
    } cases[] = {
        {R"({"error":"expired_token"})",
         QStringLiteral("Código do GitHub expirado. Inicie a conexão novamente.")},
        {R"({"error":"access_denied"})", QStringLiteral("Autorização do GitHub cancelada.")},
        {R"({"error":"incorrect_client_credentials"})",
         QStringLiteral("Client ID do GitHub inválido ou Device Flow desabilitado.")},
        {R"({"error":"unsupported_grant_type","error_description":"Tipo não aceito."})",
         QStringLiteral("Tipo não aceito.")},
        {R"({"error":"Slow_Down"})", QStringLiteral("Falha no OAuth do GitHub.")},
        {R"({"access_token":""})", QStringLiteral("Resposta inválida do GitHub OAuth.")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer.toStdString());
        answerUntil({row.answer});
        const auto ended = resultOf(flow.pollForAccessToken(code(900)));
        ASSERT_FALSE(ended.ok());
        EXPECT_EQ(ended.error().description(), row.description);
    }
}

TEST_F(GitHubOAuthDeviceFlowTest, AConnectionThatChangedStopsTheFlowBeforeTheNextRequest)
{
    // The flag drops during the first pause, so the flow must ask again after waiting and before
    // it sends; a check made only at the start would let one poll through.
    stepped.beforeEachPoll = [this](qsizetype) { current = false; };
    const auto stopped = resultOf(flow.pollForAccessToken(code(900)));
    ASSERT_FALSE(stopped.ok());
    EXPECT_TRUE(stopped.error().isCancellation());
    EXPECT_TRUE(server.requests().isEmpty());
    // Asking for a new device code makes the same check, so this call sends nothing either.
    const auto refused = resultOf(flow.requestDeviceCode());
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().isCancellation());
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace

namespace {

TEST_F(GitHubOAuthDeviceFlowTest, WaitsNoLongerThanACodesOwnLifeWhateverTheServerSays)
{
    // Each row is spliced into an otherwise good reply; no `code` means the reply must be refused.
    // Too large values are cut to 900, even 1e19, which does not fit in a qint64, and negative
    // ones are raised to 0. Fractions are refused rather than rounded.
    const struct {
        const char* answer;
        std::optional<GitHubDeviceCode> code;
    } answers[] = {
        {R"("expires_in":1e300,"interval":1e19)",
         GitHubDeviceCode{"dc", "u", QUrl("https://github.com/login/device"), 900, 900}},
        {R"("expires_in":-60,"interval":-1)",
         GitHubDeviceCode{"dc", "u", QUrl("https://github.com/login/device"), 0, 0}},
        {R"("expires_in":900.5)", std::nullopt},
        {R"("expires_in":900,"interval":0.25)", std::nullopt},
    };
    for (const auto& row : answers) {
        SCOPED_TRACE(row.answer);
        // The fixed part ends with a comma, so the row's text continues the object and the last
        // brace closes it.
        server.replyTo(
            "/login/device/code", 200,
            QByteArray(
                R"({"device_code":"dc","user_code":"u","verification_uri":"https://github.com/login/device",)") +
                row.answer + "}");
        const auto asked = resultOf(flow.requestDeviceCode());
        ASSERT_EQ(asked.ok(), row.code.has_value());
        if (row.code)
            EXPECT_EQ(asked.value(), *row.code);
        else
            EXPECT_EQ(asked.error().description(),
                      QStringLiteral("Resposta inválida do GitHub OAuth."));
    }

    // These codes skip the reply parser, so polling itself must hold the limits, without
    // overflowing when it adds them to the clock. A life cut to 900 seconds at 5 seconds a pause
    // gives 900 / 5 = 180 polls; a huge interval gives one pause of 900 seconds and one poll.
    const struct {
        qint64 expiresIn, interval;
        qsizetype polls;
    } codes[] = {
        {std::numeric_limits<qint64>::max(), 5, 180},
        {900, std::numeric_limits<qint64>::max(), 1},
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(), 1},
    };
    for (const auto& row : codes) {
        SCOPED_TRACE(row.interval);
        // The clock is shared by the rows, so the old pauses must go before the sum below is
        // taken.
        stepped.pauses.clear();
        answerUntil({R"({"error":"authorization_pending"})"});
        // Requests pile up over the rows; the difference gives the polls of this row alone.
        const qsizetype before = requestsTo(tokenPath).size();
        const auto expired = resultOf(flow.pollForAccessToken(code(row.expiresIn, row.interval)));
        ASSERT_FALSE(expired.ok());
        EXPECT_EQ(expired.error().error.kind, GitHubOAuthDeviceFlowError::Kind::expired);
        qint64 waited = 0;
        for (const qint64 pause : stepped.pauses)
            waited += pause;
        // The pauses add up to exactly the capped life, whichever of the two values was too large.
        EXPECT_EQ(waited, 900);
        EXPECT_EQ(requestsTo(tokenPath).size() - before, row.polls);
    }
}

} // namespace

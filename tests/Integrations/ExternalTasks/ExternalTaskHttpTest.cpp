/*
 * Checks the pieces an external task read passes through over HTTP: building a GET request with a
 * bearer token, validating the size and status of the answer, and reading rate-limit headers,
 * timestamps and page cursors. The first five tests call static functions with literal values and
 * a fixed instant, so their results depend on neither a network nor the real time. The last test
 * sends requests through an account-bound transport to a local server. It works on the reset state
 * behind the static LocalAccountLifecycle functions, so each reset it begins has to be finished
 * before the test ends.
 */
#include "FutureResult.h"
#include "Integrations/ExternalTasks/ExternalTaskCursorCodec.h"
#include "Integrations/ExternalTasks/ExternalTaskDateParser.h"
#include "Integrations/ExternalTasks/ExternalTaskHttpValidation.h"
#include "Integrations/ExternalTasks/ExternalTaskRateLimitHeaders.h"
#include "Integrations/ExternalTasks/ExternalTaskReadOnlyRequest.h"
#include "Integrations/ExternalTasks/LocalAccountBoundHttpTransport.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace ExternalTaskHttpTestCases {

using Kind = ExternalTaskTransportError::Kind;

// Expected retry times are offsets from this instant, and the manual clock of the transport test
// starts at it.
const QDateTime now(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC);

Platform::HttpResponse response(int status, QList<Platform::HttpHeader> headers = {},
                                QByteArray body = {})
{
    return {status, std::move(headers), std::move(body)};
}

// The size limit is inclusive: 8,388,608 bytes (8 × 1024 × 1024) pass and one byte more fails.
// Size comes before status, so the 401 with 8,388,609 bytes reports responseTooLarge and not
// unauthorized. The rows at 199, 300, 500, 599 and 600 mark where the generic http error and the
// server error meet.
TEST(ExternalTaskHttpTest, EveryAnswerIsValidatedBySizeThenStatus)
{
    const struct {
        int status;
        qsizetype bodySize;
        std::optional<ExternalTaskTransportError> error;
    } cases[] = {
        {200, 8'388'608, std::nullopt},
        {204, 0, std::nullopt},
        {200, 8'388'609, ExternalTaskTransportError::of(Kind::responseTooLarge)},
        {401, 8'388'609, ExternalTaskTransportError::of(Kind::responseTooLarge)},
        {429, 0, ExternalTaskTransportError::rateLimited(std::nullopt)},
        {403, 0, ExternalTaskTransportError::of(Kind::forbidden)},
        {401, 0, ExternalTaskTransportError::of(Kind::unauthorized)},
        {500, 0, ExternalTaskTransportError::status(Kind::server, 500)},
        {599, 0, ExternalTaskTransportError::status(Kind::server, 599)},
        {199, 0, ExternalTaskTransportError::status(Kind::http, 199)},
        {300, 0, ExternalTaskTransportError::status(Kind::http, 300)},
        {404, 0, ExternalTaskTransportError::status(Kind::http, 404)},
        {600, 0, ExternalTaskTransportError::status(Kind::http, 600)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.status);
        // No headers are passed, which is why the 429 row expects a rate limit without a retry
        // time.
        EXPECT_EQ(ExternalTaskHttpValidation::validate(
                      response(row.status, {}, QByteArray(row.bodySize, 'x')), now),
                  row.error);
    }
    // With no retry time to name, the rate-limit text only says "later"; the server and http texts
    // carry the status number.
    EXPECT_EQ(ExternalTaskTransportError::rateLimited(std::nullopt).errorDescription(),
              QStringLiteral("Limite de leitura atingido; tente novamente mais tarde."));
    EXPECT_EQ(ExternalTaskTransportError::status(Kind::server, 503).errorDescription(),
              QStringLiteral("O provedor está indisponível (HTTP 503)."));
    EXPECT_EQ(ExternalTaskTransportError::status(Kind::http, 404).errorDescription(),
              QStringLiteral("A leitura externa falhou (HTTP 404)."));
}

TEST(ExternalTaskHttpTest, RateLimitHeadersGiveTheRetryTimeAndTheBudget)
{
    // Lies 1,230 seconds after now: inside the one-hour cap, and different from the waits in the
    // rows, so an expected value shows which header it came from.
    const QDateTime reset(QDate(2026, 1, 5), QTime(10, 20, 30), Qt::UTC);
    const QByteArray resetText = "2026-01-05T10:20:30Z";
    // Header names match in any case. A negative wait, one with a leading space, an HTTP date or
    // 1e400, which is beyond a double, is unusable, and the reset header is read instead. 9.2e15
    // seconds is 9.2e18 milliseconds, just under the largest signed 64-bit value, while 1e16
    // seconds is past it, so those two rows sit on either side of an overflow.
    const struct {
        QList<Platform::HttpHeader> headers;
        // A wait of zero gives now itself, but a reset equal to now gives no value: a reset has to
        // lie strictly in the future.
        std::optional<QDateTime> retryAt;
    } retries[] = {
        {{{"Retry-After", "30"}}, now.addSecs(30)},
        {{{"retry-after", "0"}}, now},
        {{{"retry-after", "1.5"}}, now.addMSecs(1500)},
        {{{"retry-after", "-5"}, {"x-ratelimit-reset", resetText}}, reset},
        {{{"retry-after", " 30"}, {"x-ratelimit-reset", resetText}}, reset},
        {{{"retry-after", "Mon, 05 Jan 2026 10:20:30 GMT"}, {"X-RateLimit-Reset", resetText}},
         reset},
        // A wait past the longest one, however large, is the longest one, never a past date.
        {{{"retry-after", "3600"}}, now.addSecs(3600)},
        {{{"retry-after", "86400"}}, now.addSecs(3600)},
        {{{"retry-after", "9.2e15"}}, now.addSecs(3600)},
        {{{"retry-after", "1e16"}}, now.addSecs(3600)},
        {{{"retry-after", "1e300"}}, now.addSecs(3600)},
        {{{"retry-after", "99999999999999999999999999"}}, now.addSecs(3600)},
        {{{"retry-after", "1e400"}, {"x-ratelimit-reset", resetText}}, reset},
        {{{"x-ratelimit-reset", "9999-12-31T23:59:59Z"}}, now.addSecs(3600)},
        // A reset already past is no time to wait for: "later", never a past date.
        {{{"x-ratelimit-reset", "2015-10-21T05:28:00Z"}}, std::nullopt},
        {{{"x-ratelimit-reset", now.toUTC().toString(Qt::ISODate).toLatin1()}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& row : retries)
        EXPECT_EQ(ExternalTaskRateLimitHeaders::retryAt(response(429, row.headers), now),
                  row.retryAt);

    // A negative remaining count becomes 0. A count that is not a number is dropped without losing
    // a readable reset beside it, and with neither usable there is no snapshot at all.
    const struct {
        QList<Platform::HttpHeader> headers;
        std::optional<ExternalTaskRateLimit> limit;
    } budgets[] = {
        {{{"X-RateLimit-Remaining", "12"}}, ExternalTaskRateLimit{12, std::nullopt}},
        {{{"x-ratelimit-remaining", "-3"}}, ExternalTaskRateLimit{0, std::nullopt}},
        {{{"x-ratelimit-remaining", "doze"}}, std::nullopt},
        {{{"x-ratelimit-remaining", "doze"}, {"x-ratelimit-reset", resetText}},
         ExternalTaskRateLimit{std::nullopt, reset}},
        {{}, std::nullopt},
    };
    for (const auto& row : budgets)
        EXPECT_EQ(ExternalTaskRateLimitHeaders::snapshot(response(200, row.headers)), row.limit);
}

TEST(ExternalTaskHttpTest, TimestampsReadInTheirThreeForms)
{
    // The same instant in each form: 07:20:30 at -03:00 is 10:20:30 UTC, and the offset may be
    // written with or without its colon.
    const QDateTime instant(QDate(2026, 1, 5), QTime(10, 20, 30), Qt::UTC);
    EXPECT_EQ(ExternalTaskDateParser::parse(QStringLiteral("2026-01-05T10:20:30Z")), instant);
    EXPECT_EQ(ExternalTaskDateParser::parse(QStringLiteral("2026-01-05T10:20:30.000+0000")),
              instant);
    EXPECT_EQ(ExternalTaskDateParser::parse(QStringLiteral("2026-01-05T07:20:30-03:00")), instant);
    EXPECT_EQ(ExternalTaskDateParser::parse(QStringLiteral("2026-01-05T10:20:30.123Z")),
              instant.addMSecs(123));
    // A date alone is not a timestamp, month 13 is refused rather than rolled over, and the text
    // is not trimmed first, so a leading space makes it unreadable.
    for (const char* unread : {"2026-01-05", " 2026-01-05T10:20:30Z", "2026-13-05T10:20:30Z", ""}) {
        SCOPED_TRACE(unread);
        EXPECT_FALSE(ExternalTaskDateParser::parse(QString::fromLatin1(unread)));
    }
}

TEST(ExternalTaskHttpTest, ReadOnlyRequestsRefuseUnsafeTokensAndAddresses)
{
    const QUrl site(QStringLiteral("https://api.atlassian.com/me"));
    // Outer white space, the line break included, is trimmed before the token goes into the
    // header.
    const auto built = ExternalTaskReadOnlyRequest::get(site, QStringLiteral("  token \n"));
    ASSERT_TRUE(built.ok());
    EXPECT_EQ(built->method, Platform::HttpMethod::get);
    EXPECT_EQ(built->timeLimit, std::chrono::milliseconds(60000));
    // Compares the whole list, so an added header or another order fails. The outer parentheses
    // keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_EQ(built->headers, (QList<Platform::HttpHeader>{{"Accept", "application/json"},
                                                           {"Authorization", "Bearer token"}}));
    // 16,384 characters is the longest token accepted; the table below refuses 16,385.
    EXPECT_TRUE(ExternalTaskReadOnlyRequest::get(site, QString(16384, QLatin1Char('t'))).ok());
    // QUrl lowercases the scheme while parsing, so HTTPS in capitals is still https.
    EXPECT_TRUE(ExternalTaskReadOnlyRequest::get(
                    QUrl(QStringLiteral("HTTPS://api.atlassian.com/me")), QStringLiteral("t"))
                    .ok());
    // The first four rows pair a good address with a bad token and the last four a bad address
    // with a good token, so each row has one reason to fail. A line break inside a token is
    // refused, not trimmed, because it would end the header line early.
    const struct {
        const char* url;
        QString token;
    } refused[] = {
        {"https://api.atlassian.com/me", QStringLiteral("   ")},
        {"https://api.atlassian.com/me", QString(16385, QLatin1Char('t'))},
        {"https://api.atlassian.com/me", QStringLiteral("abc\ndef")},
        {"https://api.atlassian.com/me", QStringLiteral("abc\rdef")},
        {"http://api.atlassian.com/me", QStringLiteral("t")},
        {"https://api.atlassian.com/me#x", QStringLiteral("t")},
        {"https://ana@api.atlassian.com/me", QStringLiteral("t")},
        {"ftp://api.atlassian.com/me", QStringLiteral("t")},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.url);
        const auto request =
            ExternalTaskReadOnlyRequest::get(QUrl(QString::fromLatin1(row.url)), row.token);
        ASSERT_FALSE(request.ok());
        EXPECT_EQ(request.error(), ExternalTaskTransportError::of(Kind::invalidRequest));
    }
}

TEST(ExternalTaskHttpTest, CursorsTravelAsUnpaddedBase64UrlOfSmallJson)
{
    // In compact form this record is 19 bytes, one more than a multiple of three, so padded Base64
    // would end in "==". The bytes "c1?" end in the bits 111111, which the standard alphabet
    // writes as "/". The value therefore exercises both the missing padding and the URL alphabet.
    const QJsonObject record{{QStringLiteral("cloudID"), QStringLiteral("c1?>>")}};
    const auto encoded = ExternalTaskCursorCodec::encode(record);
    ASSERT_TRUE(encoded.ok());
    for (const char reserved : {'=', '+', '/'})
        EXPECT_FALSE(encoded->contains(QLatin1Char(reserved)));
    const auto decoded = ExternalTaskCursorCodec::decode(encoded.value());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value(), record);

    const auto invalid =
        ExternalTaskAdapterError::of(ExternalTaskAdapterError::Kind::invalidNextCursor);
    // An oversized record already fails while encoding, with the same error that decoding gives.
    EXPECT_EQ(ExternalTaskCursorCodec::encode(
                  {{QStringLiteral("cloudID"), QString(3000, QLatin1Char('a'))}})
                  .error(),
              invalid);
    // Three separate reasons: too long, characters outside the alphabet, and valid Base64Url whose
    // content, "texto", is not a JSON object.
    for (const QString& refused :
         {QString(4097, QLatin1Char('a')), QStringLiteral("não é base64"),
          QString::fromLatin1(QByteArray("texto").toBase64(QByteArray::Base64UrlEncoding))}) {
        const auto read = ExternalTaskCursorCodec::decode(refused);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), invalid);
        EXPECT_EQ(read.error().errorDescription(),
                  QStringLiteral("O provedor devolveu um cursor de paginação inválido."));
    }
}

// Uses a real transport and server so that a reset can fall before a request is sent or while its
// answer is pending.
class BoundTransportTest : public ::testing::Test {
protected:
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport network;
    Platform::ManualClock clock{now};

    // Filled in directly instead of through ExternalTaskReadOnlyRequest::get, so it carries no
    // token.
    Platform::HttpRequest request() const
    {
        Platform::HttpRequest sent;
        sent.url = server.baseUrl().resolved(QUrl(QStringLiteral("/me")));
        return sent;
    }
};

TEST_F(BoundTransportTest, NothingCrossesALocalAccountReset)
{
    server.reply(200, "{}");
    {
        LocalAccountBoundHttpTransport bound(network, LocalAccountLifecycle::snapshot());
        const auto answered = resultOf(ExternalTaskReadOnlyRequest::send(bound, request(), clock));
        EXPECT_TRUE(answered.ok());
    }
    // A reset that began and ended since the load started: the request is never sent.
    LocalAccountBoundHttpTransport stale(network, LocalAccountLifecycle::snapshot());
    // Begun and finished at once, so no reset is running when the request is made; only the
    // outdated snapshot can cause the refusal.
    LocalAccountLifecycle::finishReset(*LocalAccountLifecycle::beginReset());
    const auto refused = resultOf(ExternalTaskReadOnlyRequest::send(stale, request(), clock));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().isCancelled());
    // Still just the request of the first block, which shows that the stale one never reached the
    // server.
    EXPECT_EQ(server.requests().size(), 1);

    // A reset that begins while the answer is on its way, even an error answer, drops it.
    server.reply({.status = 500, .body = "{}", .held = true});
    // Needs a new snapshot, because the reset above outdated the earlier ones.
    LocalAccountBoundHttpTransport inFlight(network, LocalAccountLifecycle::snapshot());
    const auto pending = ExternalTaskReadOnlyRequest::send(inFlight, request(), clock);
    // The count includes the first block's request. Waiting for the second one places the reset
    // after sending; an earlier reset would test the refusal to send again.
    ASSERT_TRUE(server.waitForRequests(2));
    const auto lease = LocalAccountLifecycle::beginReset();
    server.release();
    const auto dropped = resultOf(pending);
    // Finished before the assertions, because a failing ASSERT returns at once and would leave the
    // reset open for later tests.
    LocalAccountLifecycle::finishReset(*lease);
    ASSERT_FALSE(dropped.ok());
    // Cancelled, not a server error: the reset takes precedence over the 500 that was on its way.
    EXPECT_TRUE(dropped.error().isCancelled());
}

} // namespace ExternalTaskHttpTestCases

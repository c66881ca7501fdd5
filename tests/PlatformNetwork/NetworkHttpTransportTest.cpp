/*
 * Sends real HTTP requests to servers on this machine and compares what the caller gets with what
 * the server saw. Most tests script a reply, build a request with requestTo, send it, wait in
 * finished and then look at both sides. The server keeps its record of requests across the rows of
 * a table, so counts are taken before each send and compared as differences. Held replies, an
 * endless answer and timers moved by hand play slow servers without long waits. A status such as
 * 404 or 500 counts as a response; errors are left for exchanges that were refused, cut short or
 * never completed.
 */
#include "Platform/Http/NetworkHttpTransport.h"
#include "EndlessHttpServer.h"
#include "LocalHttpServer.h"
#include "ManualTimers.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/Result.h"
#include "TestWait.h"

#include <QBuffer>
#include <QTcpServer>
#include <gtest/gtest.h>

using Platform::HttpError;
using Platform::HttpMethod;
using Platform::HttpRequest;
using Platform::HttpResult;
using TestSupport::LocalHttpServer;
using TestSupport::ScriptedReply;

namespace {

class NetworkHttpTransportTest : public ::testing::Test {
protected:
    // Resolving against the base address keeps the server's host and port and carries over the
    // query given with the path.
    HttpRequest requestTo(const QString& pathAndQuery) const
    {
        HttpRequest request;
        request.url = server.baseUrl().resolved(QUrl(pathAndQuery));
        return request;
    }

    // Waits with a bound before reading, because result() on an unfinished QFuture blocks. The
    // check is an EXPECT since this function has to return a value.
    HttpResult finished(const QFuture<HttpResult>& future)
    {
        EXPECT_TRUE(TestSupport::waitUntilFinished(future));
        return future.result();
    }

    // The ASSERT leaves only this helper, so the calling test runs on after a failure; its purpose
    // is that error() is read only from a result that has one.
    void expectError(const HttpResult& result, HttpError::Kind kind)
    {
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, kind);
    }

    // Declared before the transport and therefore destroyed after it, so the server is still there
    // while the transport shuts down.
    LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
};

TEST_F(NetworkHttpTransportTest, CarriesMethodHeadersAndBodyBothWays)
{
    const struct {
        HttpMethod method;
        QByteArray verb;
        QByteArray body;
    } cases[] = {
        {HttpMethod::get, "GET", {}},
        {HttpMethod::post, "POST", R"({"a":1})"},
        {HttpMethod::put, "PUT", "ação"},
        {HttpMethod::patch, "PATCH", R"({"b":[2]})"},
        {HttpMethod::deleteResource, "DELETE", "x"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.verb.toStdString());
        // The reply is tied to verb and path, without the query. A request sent with the wrong
        // verb would not get this 201, so the status already speaks for the method.
        server.replyTo(row.verb, "/items/7",
                       {201, "answer to " + row.verb, {{"X-Answer", "yes"}, {"Set-Order", "2"}}});
        HttpRequest request = requestTo(QStringLiteral("/items/7?view=full&n=2"));
        request.method = row.method;
        request.headers = {{"Content-Type", "application/json"}, {"X-Trace", "abc 123"}};
        request.body = row.body;
        const qsizetype before = server.requests().size();

        const HttpResult result = finished(transport.send(request));

        ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
        EXPECT_EQ(result->statusCode, 201);
        EXPECT_EQ(result->body, "answer to " + row.verb);
        // Header names are matched whatever their case: X-Answer is found as x-answer. A header
        // that did not come gives nullopt, which keeps it apart from one that came empty.
        EXPECT_EQ(result->header("x-answer"), QByteArray("yes"));
        EXPECT_EQ(result->header("SET-ORDER"), QByteArray("2"));
        EXPECT_EQ(result->header("X-Missing"), std::nullopt);
        // A fatal check, because back() below needs at least one entry and must be the request of
        // this row and not of an earlier one.
        ASSERT_EQ(server.requests().size(), before + 1);
        const auto& seen = server.requests().back();
        EXPECT_EQ(seen.method, row.verb);
        EXPECT_EQ(seen.path, "/items/7");
        EXPECT_EQ(seen.query, "view=full&n=2");
        EXPECT_EQ(seen.headers.value("x-trace"), "abc 123");
        EXPECT_EQ(seen.body, row.body);
    }
}

TEST_F(NetworkHttpTransportTest, AnErrorStatusIsAResponseWithItsStatus)
{
    // QNetworkReply reports statuses from 400 up as errors of its own. The transport has to pass
    // them on as responses, with the body, since services explain the failure there.
    for (const int status : {400, 401, 403, 404, 409, 422, 500, 503}) {
        SCOPED_TRACE(status);
        const QByteArray body = R"({"message":"status )" + QByteArray::number(status) + "\"}";
        server.reply(status, body);
        const HttpResult result = finished(transport.send(requestTo(QStringLiteral("/thing"))));
        ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
        EXPECT_EQ(result->statusCode, status);
        EXPECT_EQ(result->body, body);
    }
}

TEST_F(NetworkHttpTransportTest, ACancelledRequestEndsCancelledAndDropsTheLateAnswer)
{
    for (const bool cancelBeforeSending : {true, false}) {
        SCOPED_TRACE(cancelBeforeSending ? "before sending" : "while the server holds it");
        // The last field holds the reply back until release, which leaves the exchange open for as
        // long as the test needs.
        server.reply({200, "late", {}, true});
        const qsizetype before = server.requests().size();
        Platform::CancellationSource source;
        HttpRequest request = requestTo(QStringLiteral("/slow"));
        // The token is handed over before either cancel, so the request has to notice both a
        // source that is already cancelled and one that is cancelled later.
        request.cancellation = source.token();
        if (cancelBeforeSending)
            source.cancel();

        const QFuture<HttpResult> future = transport.send(request);
        if (!cancelBeforeSending) {
            // Without this wait the cancel could come before the request has left, and the second
            // round would test the same thing as the first.
            ASSERT_TRUE(server.waitForRequests(before + 1));
            source.cancel();
        }

        expectError(finished(future), HttpError::Kind::cancelled);
        // Lets the held answer go and gives the event loop a turn in which it could arrive. The
        // future must still hold its single result, the cancellation.
        server.release();
        QTest::qWait(0);
        EXPECT_EQ(future.resultCount(), 1);
        EXPECT_EQ(future.result().error().kind, HttpError::Kind::cancelled);
        // A request cancelled beforehand never reaches the server; one cancelled on its way has
        // been seen there once.
        EXPECT_EQ(server.requests().size(), before + (cancelBeforeSending ? 0 : 1));
    }
}

TEST_F(NetworkHttpTransportTest, AnAnswerThatNeverComesTimesOutAtTheLimit)
{
    server.reply({200, "never sent", {}, true});
    HttpRequest request = requestTo(QStringLiteral("/held"));
    // Qt's own timer, on the real clock: long enough for the request to reach the server on a
    // loaded machine before the limit runs out.
    request.timeLimit = std::chrono::milliseconds(500);
    expectError(finished(transport.send(request)), HttpError::Kind::timedOut);
    // The request did arrive, so the limit ran out waiting for the answer and not while
    // connecting.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(NetworkHttpTransportTest, FollowsARedirectOnlyWhenAskedAndOnlyToASafeAddress)
{
    server.replyTo("/moved", 200, "arrived");
    // A Location without a host is resolved against the address that was asked, so "/moved" stays
    // on this server.
    server.replyTo("GET", "/old", {302, {}, {{"Location", "/moved"}}});
    server.replyTo("GET", "/away", {302, {}, {{"Location", "http://example.com/moved"}}});
    const struct {
        QString path;
        bool follow;
        std::optional<int> status; // none: refused
        qsizetype requests;
    } cases[] = {
        {QStringLiteral("/old"), false, 302, 1},
        {QStringLiteral("/old"), true, 200, 2},
        // Plain http to another host, even from this machine's own server.
        {QStringLiteral("/away"), true, std::nullopt, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path.toStdString() + (row.follow ? " followed" : " not followed"));
        const qsizetype before = server.requests().size();
        HttpRequest request = requestTo(row.path);
        request.followRedirects = row.follow;

        const HttpResult result = finished(transport.send(request));

        // Counts the hops: "/old" alone makes one request, "/old" followed to "/moved" makes two,
        // and the refused "/away" makes one because the second address is never tried.
        EXPECT_EQ(server.requests().size(), before + row.requests);
        if (!row.status) {
            expectError(result, HttpError::Kind::redirectRefused);
            continue;
        }
        ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
        EXPECT_EQ(result->statusCode, *row.status);
        // A redirect that is not followed is an ordinary 302 response, and its Location header
        // lets the caller decide what to do.
        if (row.follow)
            EXPECT_EQ(result->body, "arrived");
        else
            EXPECT_EQ(result->header("location"), QByteArray("/moved"));
    }
}

TEST_F(NetworkHttpTransportTest, ARequestWithCredentialsIsNotRedirectedToAnotherOrigin)
{
    // Both servers are on this machine but on different ports, and a different port is already a
    // different origin.
    LocalHttpServer other;
    other.reply(200, "elsewhere");
    server.replyTo("GET", "/hop", {307, {}, {{"Location", other.baseUrl().toEncoded() + "/x"}}});
    // The plain header shows that this redirect is allowed as such, so the other two rows can only
    // be refused because of the header they carry.
    const struct {
        QByteArray header;
        bool followed;
    } cases[] = {{"X-Plain", true}, {"Authorization", false}, {"Cookie", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.header.toStdString());
        HttpRequest request = requestTo(QStringLiteral("/hop"));
        request.followRedirects = true;
        request.headers = {{row.header, "secret"}};
        const qsizetype before = other.requests().size();

        const HttpResult result = finished(transport.send(request));

        if (row.followed) {
            ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
            EXPECT_EQ(result->body, "elsewhere");
        } else {
            expectError(result, HttpError::Kind::redirectRefused);
        }
        // Counted at the second server: for the refused rows nothing arrived there, so the
        // header's value was not passed on.
        EXPECT_EQ(other.requests().size(), before + (row.followed ? 1 : 0));
    }
}

TEST_F(NetworkHttpTransportTest, RefusesAnUnsafeRequestBeforeSendingAnything)
{
    const struct {
        QString url;
        QList<Platform::HttpHeader> headers;
        HttpError::Kind kind;
    } cases[] = {
        {QStringLiteral("http://example.com/x"), {}, HttpError::Kind::tlsRequired},
        {QStringLiteral("http://10.0.0.1:8080/"), {}, HttpError::Kind::tlsRequired},
        {QStringLiteral("http://127.0.0.1.example.com/"), {}, HttpError::Kind::tlsRequired},
        {QStringLiteral("http://localhost.example.com/"), {}, HttpError::Kind::tlsRequired},
        {QStringLiteral("http://127.0.0.2/"), {}, HttpError::Kind::tlsRequired},
        {QString(), {}, HttpError::Kind::invalidUrl},
        {QStringLiteral("/relative/path"), {}, HttpError::Kind::invalidUrl},
        {QStringLiteral("ftp://127.0.0.1/file"), {}, HttpError::Kind::invalidUrl},
        {QStringLiteral("file:///etc/passwd"), {}, HttpError::Kind::invalidUrl},
        {QStringLiteral("https:///no-host"), {}, HttpError::Kind::invalidUrl},
        {QStringLiteral("https://example.com/"),
         {{"X-Name", "a\r\nX-Injected: 1"}},
         HttpError::Kind::invalidHeader},
        {QStringLiteral("https://example.com/"), {{"X Name", "a"}}, HttpError::Kind::invalidHeader},
        {QStringLiteral("https://example.com/"), {{{}, "a"}}, HttpError::Kind::invalidHeader},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.url.toStdString());
        HttpRequest request;
        request.url = QUrl(row.url);
        request.headers = row.headers;
        const QFuture<HttpResult> future = transport.send(request);
        // Settled before any event-loop turn: no connection was ever opened.
        ASSERT_TRUE(future.isFinished());
        expectError(future.result(), row.kind);
        EXPECT_FALSE(future.result().error().description().isEmpty());
    }
}

TEST_F(NetworkHttpTransportTest, KeepsNoCookieBetweenRequests)
{
    // Path=/ makes the cookie valid for "/next" too, so a transport with a cookie jar would send
    // it back there.
    server.replyTo("GET", "/login", {200, "{}", {{"Set-Cookie", "session=abc; Path=/"}}});
    const HttpResult login = finished(transport.send(requestTo(QStringLiteral("/login"))));
    ASSERT_TRUE(login.ok());
    // The caller still sees the header; only the transport's own memory of it is ruled out.
    EXPECT_EQ(login->header("set-cookie"), QByteArray("session=abc; Path=/"));
    ASSERT_TRUE(finished(transport.send(requestTo(QStringLiteral("/next")))).ok());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_FALSE(server.requests().back().headers.contains("cookie"));
}

} // namespace

namespace {

// A request sent to an address looked up and checked beforehand keeps the name it was meant
// for as its "Host", so that the service answers as itself.
TEST_F(NetworkHttpTransportTest, ARequestToACheckedAddressCarriesItsNameAsTheHost)
{
    server.reply(204, {});
    // The address is the loopback server's while Host names another machine, so the transport must
    // keep the given header instead of deriving one from the URL.
    HttpRequest request = requestTo("/u/1");
    request.method = HttpMethod::post;
    request.headers = {{"Host", "news.example.com"}};
    request.serverName = QStringLiteral("news.example.com");
    ASSERT_TRUE(finished(transport.send(request)).ok());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].headers.value("host"), "news.example.com");
}

// The body is bounded whether its length is announced or only read, into the response or into
// a download's sink; an answer of exactly the limit is whole.
TEST_F(NetworkHttpTransportTest, AnAnswerPastItsBodyLimitEndsBeforeAnythingIsKept)
{
    // 64 KiB is 64 times the limit set below, so a body that was not cut would be plain to see.
    const QByteArray large(64 * 1024, 'x');
    const QByteArray atTheLimit(1024, 'y');
    const struct {
        const char* name;
        QByteArray body;
        bool declaresLength;
        bool toSink;
        bool refused;
    } cases[] = {
        {"declared past the limit", large, true, false, true},
        {"read past the limit", large, false, false, true},
        {"read past the limit into a sink", large, false, true, true},
        {"exactly the limit", atTheLimit, true, false, false},
        {"exactly the limit, unannounced, into a sink", atTheLimit, false, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScriptedReply reply{200, row.body};
        // Without an announced length the transport cannot refuse from the headers alone and has
        // to count the bytes as they come.
        reply.declaresLength = row.declaresLength;
        server.reply(reply);
        // A new buffer for each row, so its size speaks for this answer only.
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        HttpRequest request = requestTo(QStringLiteral("/large"));
        request.bodyLimit = 1024;
        if (row.toSink)
            request.bodySink = &sink;

        const HttpResult result = finished(transport.send(request));
        if (row.refused) {
            expectError(result, HttpError::Kind::bodyTooLarge);
            // At most the limit, and not zero: bytes that fit may have been written to the sink
            // before the one too many came.
            EXPECT_LE(sink.data().size(), 1024);
            continue;
        }
        ASSERT_TRUE(result.ok());
        // The body goes to one place only. With a sink the response's own body stays empty, and
        // without one the sink does.
        EXPECT_EQ(row.toSink ? sink.data() : result.value().body, row.body);
        EXPECT_EQ(row.toSink ? result.value().body : sink.data(), QByteArray());
    }
}

// A server that never stops sending, while this thread is busy elsewhere: Qt's network thread
// reads no further ahead than the reply's buffer, so the rest waits in the socket, and once this
// thread reads again the answer ends at its limit, into the response or into a sink.
TEST_F(NetworkHttpTransportTest, AnEndlessAnswerWaitsInTheSocketAndEndsAtItsLimit)
{
    TestSupport::EndlessHttpServer endless;
    ASSERT_TRUE(endless.isListening());
    constexpr qint64 limit = 4 * 1024 * 1024;
    // Far past the reply's buffer, and past the limit, so that a reply that read on would show.
    constexpr qint64 busyWhileSent = 48 * 1024 * 1024;
    // The server and transport serve both rounds, which is why the bytes sent are measured from
    // the start of each.
    for (const bool toSink : {false, true}) {
        SCOPED_TRACE(toSink ? "into a sink" : "into the response");
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        HttpRequest request;
        request.url = endless.baseUrl().resolved(QUrl(QStringLiteral("/feed")));
        request.bodyLimit = limit;
        if (toSink)
            request.bodySink = &sink;
        const qint64 before = endless.bytesSent();

        const QFuture<HttpResult> future = transport.send(request);
        // Waits until the answer has begun, so that the busy spell falls in the middle of it and
        // not before the connection stands.
        ASSERT_TRUE(TestSupport::waitFor([&] { return endless.bytesSent() > before; }));
        // Ends when another 48 MiB have gone out, twelve times the limit, or when the socket takes
        // no more. A transport that read on without bound would take in all of it.
        ASSERT_TRUE(endless.blockUntilSentOrRefused(endless.bytesSent() + busyWhileSent));

        const HttpResult result = finished(future);
        expectError(result, HttpError::Kind::bodyTooLarge);
        EXPECT_EQ(result.error().description(),
                  QStringLiteral("A resposta do servidor excede o tamanho permitido."));
        // Bounds the memory used: what had arrived but was not yet read may never exceed the
        // reply's buffer.
        EXPECT_LE(transport.mostHeldUnread(), Platform::NetworkHttpTransport::replyBufferBytes);
        // More than the limit was really sent, so it was the limit that ended the answer.
        EXPECT_GT(endless.bytesSent() - before, limit);
        EXPECT_LE(sink.data().size(), limit);
    }
}

// The deadline runs on the transport's timers from the moment of sending, whatever the time
// limit between bytes; the server here has read the request and answers nothing.
TEST_F(NetworkHttpTransportTest, AnExchangeEndsAtItsDeadlineHoweverLongItsTimeLimit)
{
    // Declared before the transport that uses them, so the timers are destroyed after it.
    TestSupport::ManualTimers timers;
    Platform::NetworkHttpTransport timed(timers);
    server.reply({200, "never sent", {}, true});
    HttpRequest request = requestTo(QStringLiteral("/held"));
    // With no limit between bytes, only the deadline is left to end the exchange.
    request.timeLimit = TestSupport::noLimit;
    request.deadline = std::chrono::seconds(90);

    const QFuture<HttpResult> future = timed.send(request);
    ASSERT_TRUE(server.waitForRequests(1));
    // Exactly one timer is waiting, the deadline's, so elapseAll below cannot set off anything
    // else.
    ASSERT_EQ(timers.pending(), 1);
    EXPECT_EQ(timers.firstInterval(), std::chrono::seconds(90));
    EXPECT_FALSE(future.isFinished());
    // Passes the 90 seconds at once. Until here the future was open, so the end comes from this
    // step alone.
    timers.elapseAll();
    expectError(finished(future), HttpError::Kind::timedOut);
}

// An answer still coming when the deadline passes is a slow server, not a lost network: the
// text says the network works.
TEST_F(NetworkHttpTransportTest, AnAnswerStillComingAtTheDeadlineIsASlowServer)
{
    TestSupport::EndlessHttpServer endless;
    ASSERT_TRUE(endless.isListening());
    TestSupport::ManualTimers timers;
    Platform::NetworkHttpTransport timed(timers);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    HttpRequest request;
    request.url = endless.baseUrl().resolved(QUrl(QStringLiteral("/feed")));
    // Set high so that the deadline comes first; a low limit would end this endless answer as
    // bodyTooLarge.
    request.bodyLimit = 64 * 1024 * 1024;
    request.bodySink = &sink;
    request.timeLimit = TestSupport::noLimit;
    request.deadline = std::chrono::seconds(30);

    const QFuture<HttpResult> future = timed.send(request);
    // Some of the answer has reached the request's reader.
    ASSERT_TRUE(TestSupport::waitFor([&] { return sink.size() > 0; }));
    timers.elapseAll();
    const HttpResult result = finished(future);
    expectError(result, HttpError::Kind::tooSlow);
    EXPECT_TRUE(result.error().description().contains(QStringLiteral("A rede está funcionando")));
}

TEST_F(NetworkHttpTransportTest, AConnectionFailureIsToldInPortuguese)
{
    // Listening on a free port and closing it again yields a port number where nothing answers, so
    // the connection is refused at once instead of running into a time limit.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    HttpRequest request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port));

    const HttpResult result = finished(transport.send(request));
    expectError(result, HttpError::Kind::networkFailure);
    EXPECT_EQ(result.error().description(),
              QStringLiteral("Falha de rede: o servidor recusou a conexão."));
}

} // namespace

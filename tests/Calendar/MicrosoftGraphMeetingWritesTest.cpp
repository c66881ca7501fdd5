/*
 * Checks the two Graph calendar writes, creating a meeting and moving one, by comparing the
 * requests a test server records with the expected bytes. Each test sets the server's answer
 * first, then calls client() with a scope from currentScope(), and resultOf() turns the pending
 * call into a result to inspect. The server and the connections come from the shared fixture, and
 * requests pile up within a test, so the newest one is read from the back. A call that is refused
 * locally has to leave the number of requests unchanged.
 */
#include "GraphClientFixture.h"
#include "Platform/Core/Result.h"

#include "Calendar/Microsoft/MicrosoftGraphDates.h"
#include "TestTime.h"

namespace {

using TestSupport::utc;

// Varies only location, link and guests, so the rest of the expected body can stay constant. The
// aggregate takes guests first, then location, then link, unlike the parameter list; location and
// link are both strings, so swapping them would still compile.
TimelineMeetingDraft draftOf(QString location, QString link, QStringList guests)
{
    // The id is given in upper case and is expected in lower case on the wire, and the quotes in
    // the title have to come out escaped. The interval starts at 11:00 in São Paulo, which is
    // 14:00 UTC, so its two ends arrive in different zones and must be sent in one.
    return {QUuid(QStringLiteral("5A0C31D2-8E47-4B19-A6F3-2D9E0B7C4E18")),
            QStringLiteral("Revisão \"Q1\""),
            std::move(guests),
            std::move(location),
            std::move(link),
            {TestSupport::inSaoPaulo(2026, 3, 1, 11), utc(2026, 3, 1, 15)},
            QStringLiteral("microsoft:ana@example.com")};
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class MicrosoftGraphMeetingWritesTest : public GraphClientFixture {};

TEST_F(MicrosoftGraphMeetingWritesTest, InsertsTheDraftUnderItsAttemptIdEveryTimeItIsSent)
{
    const QByteArray times = R"("start":{"dateTime":"2026-03-01T14:00:00","timeZone":"UTC"},)"
                             R"("end":{"dateTime":"2026-03-01T15:00:00","timeZone":"UTC"})";
    const QByteArray lead = R"({"transactionId":"5a0c31d2-8e47-4b19-a6f3-2d9e0b7c4e18",)"
                            R"("subject":"Revisão \"Q1\"",)" +
                            times;
    // An empty location or link drops its key from the body, while an empty guest list still sends
    // attendees as []. A link of one space counts as present, which leaves two spaces after the
    // colon: one from the label and one from the link. Guests that differ only in case are both
    // kept, in the order given.
    const struct {
        TimelineMeetingDraft draft;
        // Compared as bytes, so key order and the escaped slashes matter as much as the values.
        QByteArray body;
    } cases[] = {
        {draftOf({}, {}, {}), lead + R"(,"attendees":[]})"},
        {draftOf(QStringLiteral("Sala 2"), QStringLiteral(" "),
                 {QStringLiteral("Bia@x.com"), QStringLiteral("bia@x.com")}),
         lead + R"(,"location":{"displayName":"Sala 2"},)"
                R"("body":{"contentType":"text","content":"Link de reunião:  "},)"
                R"("attendees":[{"emailAddress":{"address":"Bia@x.com"},"type":"required"},)"
                R"({"emailAddress":{"address":"bia@x.com"},"type":"required"}]})"},
        {draftOf({}, QStringLiteral("https://meet/x"), {QStringLiteral("c@x.com")}),
         lead + R"(,"body":{"contentType":"text","content":"Link de reunião: https:\/\/meet\/x"},)"
                R"("attendees":[{"emailAddress":{"address":"c@x.com"},"type":"required"}]})"},
    };
    server.replyTo("POST", "/v1.0/me/events", {201, R"({"id":"created"})"});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body.toStdString());
        // A resend after an inconclusive answer carries the same body, so Graph keeps one event.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto created = resultOf(client().createMeeting(row.draft, currentScope()));
            ASSERT_TRUE(created.ok()) << failureText(created);
            // The list still holds the earlier attempts and rows, so the request just sent is the
            // last one.
            const auto& request = server.requests().back();
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.target, "/v1.0/me/events");
            EXPECT_EQ(request.headers.value("content-type"), "application/json");
            EXPECT_EQ(request.headers.value("authorization"), "Bearer eyJ.graph");
            EXPECT_EQ(request.body, row.body);
        }
    }
}

TEST_F(MicrosoftGraphMeetingWritesTest, AnInsertWhoseConnectionChangedInFlightIsInconclusive)
{
    // The trailing true goes with server.release() below: the answer has to stay back until the
    // connection has changed.
    server.replyTo("POST", "/v1.0/me/events", {201, R"({"id":"created"})", {}, true});
    const auto pending = client().createMeeting(draftOf({}, {}, {}), currentScope());
    // The request must have reached the server before the connection changes. Otherwise the call
    // could be refused before sending, as in the second half, and the in-flight path would not be
    // exercised.
    ASSERT_TRUE(server.waitForRequests(1));
    connections.didConnect(calendarKey);
    server.release();
    const auto dropped = resultOf(pending);
    ASSERT_FALSE(dropped.ok());
    // The server did answer 201, yet the caller sees a cancellation, so a cancelled insert does
    // not prove that no event was created.
    EXPECT_TRUE(dropped.error().isCancellation());

    // A stale scope sends nothing.
    const auto stale = currentScope();
    // The scope above was taken before this reconnect, so it is already out of date when
    // createMeeting gets it.
    connections.didConnect(calendarKey);
    const auto refused = resultOf(client().createMeeting(draftOf({}, {}, {}), stale));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().isCancellation());
    // The one request is the insert from the first half.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(MicrosoftGraphMeetingWritesTest, MovesAnEventToANewIntervalInUtc)
{
    // The first id shows the path encoding: space becomes %20, the slash %2F and the equals sign
    // %3D, so the id stays one path segment. An interval has to end after it starts, so equal ends
    // are refused like reversed ones. The id ".." is refused as a URL, since it would be read as a
    // step up the path.
    const struct {
        QString id;
        QDateTime start;
        QDateTime end;
        int status;
        QByteArray target; // empty: nothing is sent
        // What failureText() gives: "(succeeded)" for a success, otherwise the message of the
        // error.
        std::string outcome;
    } cases[] = {
        {QStringLiteral("AAMk a/b="), TestSupport::inSaoPaulo(2026, 3, 1, 11), utc(2026, 3, 1, 15),
         200, "/v1.0/me/events/AAMk%20a%2Fb%3D", "(succeeded)"},
        {QStringLiteral("e"), utc(2026, 3, 1, 14), utc(2026, 3, 1, 15), 204, "/v1.0/me/events/e",
         "(succeeded)"},
        {QStringLiteral("e"), utc(2026, 3, 1, 14), utc(2026, 3, 1, 15), 404, "/v1.0/me/events/e",
         "Erro da Microsoft (HTTP 404)."},
        {QStringLiteral("e"),
         utc(2026, 3, 1, 14),
         utc(2026, 3, 1, 14),
         200,
         {},
         "Falha de rede: novo intervalo inválido."},
        {QStringLiteral("e"),
         utc(2026, 3, 1, 15),
         utc(2026, 3, 1, 14),
         200,
         {},
         "Falha de rede: novo intervalo inválido."},
        {QStringLiteral(".."),
         utc(2026, 3, 1, 14),
         utc(2026, 3, 1, 15),
         200,
         {},
         "Falha de rede: URL inválida."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id.toStdString() + " " + std::to_string(row.status));
        // Rows that must send nothing get a 200 as well, so a request that slipped out would show
        // up as a success. The body is empty, so a move has to succeed without reading an event
        // back.
        server.reply(row.status, {});
        const qsizetype before = server.requests().size();
        const auto moved =
            resultOf(client().rescheduleEvent(row.id, row.start, row.end, currentScope()));
        EXPECT_EQ(failureText(moved), row.outcome);
        if (row.target.isEmpty()) {
            EXPECT_EQ(server.requests().size(), before);
            continue;
        }
        ASSERT_EQ(server.requests().size(), before + 1);
        const auto& request = server.requests().back();
        EXPECT_EQ(request.method, "PATCH");
        EXPECT_EQ(request.target, row.target);
        EXPECT_EQ(request.headers.value("content-type"), "application/json");
        // Builds the body from the row's own times; the literal check after the loop pins the
        // format that secondsText() gives.
        EXPECT_EQ(request.body, R"({"start":{"dateTime":")" +
                                    MicrosoftGraphDates::secondsText(row.start).toUtf8() +
                                    R"(","timeZone":"UTC"},"end":{"dateTime":")" +
                                    MicrosoftGraphDates::secondsText(row.end).toUtf8() +
                                    R"(","timeZone":"UTC"}})");
    }
    // The first row does send, so front() is its request: 11:00 in São Paulo has become 14:00 UTC.
    EXPECT_EQ(server.requests().front().body,
              R"({"start":{"dateTime":"2026-03-01T14:00:00","timeZone":"UTC"},)"
              R"("end":{"dateTime":"2026-03-01T15:00:00","timeZone":"UTC"}})");
}

} // namespace

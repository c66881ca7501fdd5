// Writing a timeline meeting into the primary Google calendar and moving an event, against a
// local server: the exact requests, the idempotent insert (a 409 read back by the attempt's
// event id), and the refusals before any request.
#include "Calendar/Google/CalendarClient.h"
#include "GoogleClientFixture.h"
#include "Platform/Core/Result.h"

#include <QJsonArray>
#include <QTimeZone>

namespace {

// Each test scripts replies on the fixture's local server with replyTo, calls a freshly built
// client and waits for the outcome through resultOf before it judges the result. The attempt id
// ties the draft, the insert body and the read-back path together, so these constants must change
// as one. create() passes an account snapshot but no connection snapshot; the last test passes
// both, because it needs a connection change to be noticed. The server's request list keeps
// growing through a test, so checks inside a loop look at back() or at the growth since a saved
// count.
const QUuid meetingAttempt =
    QUuid::fromString(QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}"));
const QByteArray googleInsertPath = "/calendar/v3/calendars/primary/events";
// The last segment is the attempt's UUID in lowercase without braces or dashes:
// {0F8FAD5B-D9CB-...} becomes 0f8fad5bd9cb... Google accepts a caller's event id only in lowercase
// base32hex characters, which hex digits satisfy and dashes do not.
const QByteArray googleReadBackPath =
    "/calendar/v3/calendars/primary/events/0f8fad5bd9cb469fa16570867728950e";

// Leaving out location and link gives empty strings, which the insert omits from its body; an
// empty guest list is still sent, as an empty array.
TimelineMeetingDraft googleMeetingDraft(QStringList guests, QString location = {},
                                        QString link = {})
{
    TimelineMeetingDraft meeting;
    meeting.creationAttemptID = meetingAttempt;
    meeting.title = QStringLiteral("Revisão do orçamento");
    meeting.guestEmails = std::move(guests);
    meeting.location = std::move(location);
    meeting.meetingLink = std::move(link);
    // The interval is given three hours behind UTC on purpose: 09:30 to 10:15 here must reach the
    // wire as 12:30Z to 13:15Z, so a missing conversion shows up in the body.
    meeting.interval = {QDateTime(QDate(2026, 3, 10), QTime(9, 30), QTimeZone(-3 * 3600)),
                        QDateTime(QDate(2026, 3, 10), QTime(10, 15), QTimeZone(-3 * 3600))};
    meeting.destinationID = QStringLiteral("google:ana@example.com");
    return meeting;
}

class GoogleMeetingWritesTest : public GoogleClientFixture {
protected:
    // A snapshot taken from this object goes stale once didConnect is called on it for the same
    // key.
    ConnectedAppLifecycle connections;

    // Callers use the returned client as a temporary, which is destroyed while its request may
    // still be in flight. The pending result therefore has to work without the client object.
    CalendarClient client()
    {
        return CalendarClient(QStringLiteral("ya29.w"), QStringLiteral("ana@example.com"),
                              transport, {}, server.baseUrl());
    }

    Platform::Result<void, CalendarClient::Failure> create(const TimelineMeetingDraft& meeting)
    {
        return resultOf(
            client().createMeeting(meeting, LocalAccountLifecycle::snapshot(), std::nullopt));
    }
};

TEST_F(GoogleMeetingWritesTest, InsertsTheMeetingUnderTheAttemptsEventID)
{
    // Pins the id mapping by itself, so a wrong id is told apart from a wrong body in the cases
    // below.
    EXPECT_EQ(CalendarClient::meetingEventID(meetingAttempt),
              QStringLiteral("0f8fad5bd9cb469fa16570867728950e"));
    const struct {
        TimelineMeetingDraft meeting;
        // Follows from the guest list: "none" when nobody is invited, "all" as soon as there are
        // guests to notify.
        const char* sendUpdates;
        QByteArray body;
    } cases[] = {
        {googleMeetingDraft({}), "none",
         R"({"attendees":[],"end":{"dateTime":"2026-03-10T13:15:00Z"},"id":"0f8fad5bd9cb469fa16570867728950e","start":{"dateTime":"2026-03-10T12:30:00Z"},"summary":"Revisão do orçamento"})"},
        {googleMeetingDraft({QStringLiteral("bia@example.com"), QStringLiteral("Caio@Example.com")},
                            QStringLiteral("Sala 3"), QStringLiteral("https://meet.example/x")),
         "all",
         R"({"attendees":[{"email":"bia@example.com"},{"email":"Caio@Example.com"}],"description":"Link de reunião: https://meet.example/x","end":{"dateTime":"2026-03-10T13:15:00Z"},"id":"0f8fad5bd9cb469fa16570867728950e","location":"Sala 3","start":{"dateTime":"2026-03-10T12:30:00Z"},"summary":"Revisão do orçamento"})"},
    };
    // One scripted reply serves both cases, and it is registered without the query that the
    // requests carry.
    server.replyTo("POST", googleInsertPath, {201, R"({"id":"0f8fad5bd9cb469fa16570867728950e"})"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sendUpdates);
        const auto created = create(c.meeting);
        ASSERT_TRUE(created.ok()) << created.error().description().toStdString();
        const auto& request = server.requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, googleInsertPath + "?sendUpdates=" + c.sendUpdates);
        EXPECT_EQ(request.headers.value("authorization"), "Bearer ya29.w");
        EXPECT_EQ(request.headers.value("content-type"), "application/json");
        EXPECT_EQ(request.headers.value("accept"), "application/json");
        // Both sides are compared as parsed objects, so key order does not matter, but a missing
        // or additional key fails.
        EXPECT_EQ(jsonBody(request), QJsonDocument::fromJson(c.body).object());
    }
}

TEST_F(GoogleMeetingWritesTest, ASecondInsertOfTheSameAttemptIsConfirmedByReadingItBack)
{
    const QString otherIdentity = QStringLiteral(
        "Falha de rede: o Google devolveu outra identidade ao reconciliar a reunião.");
    // A 409 becomes success only when the read answers 200 with exactly the attempt's id. The
    // comparison heeds case: the same hex digits in capitals count as another identity. A 201 is a
    // failure here although the insert itself accepts it.
    const struct {
        const char* name;
        int readStatus;
        QByteArray readBody;
        QString description; // empty: success
    } cases[] = {
        {"ours", 200, R"({"id":"0f8fad5bd9cb469fa16570867728950e","summary":"x"})", {}},
        {"another", 200, R"({"id":"0F8FAD5BD9CB469FA16570867728950E"})", otherIdentity},
        {"gone", 404, {}, QStringLiteral("Erro do Google (HTTP 404).")},
        {"a read needs 200", 201, R"({"id":"0f8fad5bd9cb469fa16570867728950e"})",
         QStringLiteral("Erro do Google (HTTP 201).")},
        {"expired",
         401,
         {},
         QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.")},
    };
    server.replyTo("POST", googleInsertPath, {409, R"({"error":{"code":409}})"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.replyTo("GET", googleReadBackPath, {c.readStatus, c.readBody});
        const qsizetype before = server.requests().size();
        const auto created = create(googleMeetingDraft({QStringLiteral("bia@example.com")}));
        // One POST and one GET, also when the read fails, so nothing is retried. This must hold
        // before back() can be taken for the read-back.
        ASSERT_EQ(server.requests().size() - before, 2);
        const auto& readBack = server.requests().back();
        EXPECT_EQ(readBack.method, "GET");
        EXPECT_EQ(readBack.target, googleReadBackPath);
        EXPECT_EQ(readBack.headers.value("authorization"), "Bearer ya29.w");
        if (c.description.isEmpty())
            EXPECT_TRUE(created.ok()) << created.error().description().toStdString();
        else
            EXPECT_EQ(created.error().description(), c.description);
    }
}

TEST_F(GoogleMeetingWritesTest, ARefusedInsertIsWordedByItsStatus)
{
    // None of these bodies is JSON, and two are empty. 401 and 403 have wordings of their own,
    // while 500 gets the general text that quotes the number.
    const struct {
        int status;
        QByteArray body;
        QString description;
    } cases[] = {
        {401, {}, QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.")},
        {403, "rateLimitExceeded",
         QStringLiteral("Acesso negado ou limite de requisições do Google.")},
        {500, {}, QStringLiteral("Erro do Google (HTTP 500).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.replyTo("POST", googleInsertPath, {c.status, c.body});
        const auto created = create(googleMeetingDraft({}));
        ASSERT_FALSE(created.ok());
        EXPECT_EQ(created.error().description(), c.description);
    }
}

TEST_F(GoogleMeetingWritesTest, MovesAnEventWithItsIdsInTheirOwnSegments)
{
    const TimelineInterval moved{QDateTime(QDate(2026, 3, 11), QTime(14, 0), Qt::UTC),
                                 QDateTime(QDate(2026, 3, 11), QTime(15, 0), Qt::UTC)};
    // The event id "ev;1/.." must stay one segment. With a bare slash it would split in two and
    // leave ".." as a step up the path; escaped as %2F, the dots are plain characters at the end
    // of a longer segment. The @ of the calendar id stays as it is.
    const QByteArray path = "/calendar/v3/calendars/ana@example.com/events/ev%3B1%2F..";
    // A 204 has no body, so success must not depend on parsing one.
    server.replyTo("PATCH", path, {204, {}});
    const auto patched = resultOf(client().rescheduleEvent(QStringLiteral("ev;1/.."),
                                                           QStringLiteral("ana@example.com"), moved,
                                                           std::nullopt, std::nullopt));
    ASSERT_TRUE(patched.ok()) << patched.error().description().toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    const auto& request = server.requests().front();
    EXPECT_EQ(request.method, "PATCH");
    EXPECT_EQ(request.target, path);
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    // Unlike the insert body, this one is compared byte for byte, so key order counts. Sending
    // just start and end makes the PATCH leave the event's other fields alone.
    EXPECT_EQ(
        request.body,
        R"({"end":{"dateTime":"2026-03-11T15:00:00Z"},"start":{"dateTime":"2026-03-11T14:00:00Z"}})");

    // Scripting the same method and path again replaces the earlier 204.
    server.replyTo("PATCH", path, {404, {}});
    const auto missing = resultOf(client().rescheduleEvent(QStringLiteral("ev;1/.."),
                                                           QStringLiteral("ana@example.com"), moved,
                                                           std::nullopt, std::nullopt));
    EXPECT_EQ(missing.error().description(), QStringLiteral("Erro do Google (HTTP 404)."));

    // Refused before any request.
    const struct {
        // An id that is exactly ".." would be a parent step even when percent-escaped, so it is
        // refused as an invalid URL, whereas "ev;1/.." above is accepted.
        QString event;
        // The end must lie after the start: an empty interval (14:00 to 14:00) is refused just
        // like a reversed one (15:00 to 14:00).
        TimelineInterval interval;
        QString description;
    } refused[] = {
        {QStringLiteral("e"),
         {moved.start, moved.start},
         QStringLiteral("Falha de rede: novo intervalo inválido.")},
        {QStringLiteral("e"),
         {moved.end, moved.start},
         QStringLiteral("Falha de rede: novo intervalo inválido.")},
        {QStringLiteral(".."), moved, QStringLiteral("Falha de rede: URL inválida.")},
    };
    const qsizetype before = server.requests().size();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.event.toStdString());
        const auto result = resultOf(client().rescheduleEvent(
            c.event, QStringLiteral("primary"), c.interval, std::nullopt, std::nullopt));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().description(), c.description);
    }
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(GoogleMeetingWritesTest, AWriteWhoseConnectionChangedInFlightIsACancellation)
{
    const auto key = ConnectedAppConnectionKey::of(
        ConnectedAppID::google, QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar);
    // The last field holds the reply back until release().
    server.replyTo("POST", googleInsertPath, {200, "{}", {}, true});
    const auto pending = client().createMeeting(
        googleMeetingDraft({}), LocalAccountLifecycle::snapshot(), connections.snapshot(key));
    // The request must have arrived before the connection changes. Changed earlier, the call might
    // be stopped before sending, and the in-flight check would go untested.
    ASSERT_TRUE(server.waitForRequests(1));
    connections.didConnect(key);
    server.release();
    const auto result = resultOf(pending);
    ASSERT_FALSE(result.ok());
    // The server did answer 200, so a cancellation tells the caller to drop the result, not that
    // the event was left unwritten.
    EXPECT_TRUE(result.error().isCancellation());
}

} // namespace

// Reading one account's Google calendars against a local server: the exact requests, which
// calendars are read, the event values, paging within its limits, the counts of failed and cut
// calendars, and the checks that turn stale or cancelled work into a cancellation.
#include "Calendar/Google/CalendarClient.h"
#include "Calendar/Google/GoogleCalendarEventConversion.h"
#include "GoogleClientFixture.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/Result.h"

#include <QTimeZone>

namespace {

// The same limits are written out in percent-encoded form in googleEventsTarget, so the two must
// change together.
const QDateTime windowStart(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
const QDateTime windowEnd(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC);
const QByteArray calendarListPath = "/calendar/v3/users/me/calendarList";

// Pastes the pieces together without escaping, so they must be valid JSON text already. The extra
// part lands right after the end object and therefore has to begin with a comma.
QByteArray googleTimedEvent(const char* id, const char* start, const char* end,
                            const char* extra = "")
{
    return QByteArray("{\"id\":\"") + id + "\",\"start\":{\"dateTime\":\"" + start +
           "\"},\"end\":{\"dateTime\":\"" + end + "\"}" + extra + "}";
}

// Leaving out the next token is what marks the last page; an empty list gives a valid page without
// events.
QByteArray googleEventPage(const QList<QByteArray>& events, const char* next = nullptr)
{
    QByteArray body = "{\"items\":[" + events.join(',') + "]";
    if (next)
        body += QByteArray(",\"nextPageToken\":\"") + next + "\"";
    return body + "}";
}

// The target the client asks for a calendar's events page.
QByteArray googleEventsTarget(const QByteArray& calendarPath, int maxResults,
                              const QByteArray& token = {})
{
    // Compared as a whole string with what the server received, so the order of the parameters and
    // the encoding of the colons as %3A are part of the check.
    QByteArray target =
        "/calendar/v3/calendars/" + calendarPath +
        "/events?singleEvents=true&orderBy=startTime&maxResults=" + QByteArray::number(maxResults) +
        "&timeMin=2026-03-01T00%3A00%3A00Z&timeMax=2026-04-01T00%3A00%3A00Z";
    // Appended as it stands, which works for the plain tokens used here; one with reserved
    // characters would need encoding.
    if (!token.isEmpty())
        target += "&pageToken=" + token;
    return target;
}

class GoogleCalendarClientTest : public GoogleClientFixture {
protected:
    ConnectedAppLifecycle connections;

    // Makes a new client for each call. The account has spaces and capitals around it, so the
    // events' account and the connection key show whether the client normalises it.
    CalendarClient client(Platform::CancellationToken cancellation = {})
    {
        return CalendarClient(QStringLiteral("ya29.cal"), QStringLiteral(" Ana@Example.com "),
                              transport, cancellation, server.baseUrl());
    }

    // Blocks until the read ends. By default it allows 250 events a page, 1000 events and 10 pages
    // a calendar, and 10 pages of the calendar list. The account snapshot is taken at the call, so
    // it is current, and without a connection the connection check has nothing to compare.
    Platform::Result<GoogleCalendarEventFetch, CalendarClient::Failure>
    read(int pageSize = 250, int perCalendar = 1000, int pages = 10, int listPages = 10,
         std::optional<ConnectedAppLifecycle::Snapshot> connection = std::nullopt)
    {
        return resultOf(client().upcomingEvents(pageSize, perCalendar, pages, listPages,
                                                windowStart, windowEnd,
                                                LocalAccountLifecycle::snapshot(), connection));
    }

    void calendars(const QByteArray& items) { server.replyTo(calendarListPath, 200, items); }
};

// Of four calendars, the primary and the selected one are read; one that is explicitly not
// selected and one without either flag are not. That makes three requests: the list and one events
// page for each calendar read.
TEST_F(GoogleCalendarClientTest, ReadsPrimaryAndSelectedCalendarsWithTheExactRequests)
{
    // The second id contains a # and an @. Left unencoded in the path, the # would start a URL
    // fragment and cut off the rest of the target.
    calendars(R"({"items":[
        {"id":"ana@example.com","summary":"Ana","primary":true},
        {"id":"team#1@group.calendar.google.com","summary":"Time","selected":true},
        {"id":"hidden","selected":false},
        {"id":"plain"}]})");
    // The spaces around the id must be trimmed. The PDF comes before the document in the
    // attachments, so taking simply the first attachment as the notes would fail the check below.
    server.replyTo("/calendar/v3/calendars/ana%40example.com/events", 200,
                   googleEventPage(
                       {googleTimedEvent(" e1 ", "2026-03-10T12:00:00.250Z", "2026-03-10T13:00:00Z",
                                         R"(,"summary":"Planejamento","location":"Sala 2",
                                    "hangoutLink":"https://meet.google.com/abc",
                                    "htmlLink":"https://calendar.google.com/e1",
                                    "attachments":[{"fileId":"pdf","mimeType":"application/pdf"},
                                      {"fileId":"doc1","title":"Notas","mimeType":"application/vnd.google-apps.document"}])")}));
    server.replyTo("/calendar/v3/calendars/team%231%40group.calendar.google.com/events", 200,
                   googleEventPage({googleTimedEvent("e2", "2026-03-09T09:00:00-03:00",
                                                     "2026-03-09T10:00:00-03:00")}));

    const auto fetched = read();
    ASSERT_TRUE(fetched.ok()) << fetched.error().description().toStdString();
    EXPECT_EQ(fetched->selectedCalendarCount, 2);
    EXPECT_EQ(fetched->failedCalendarCount, 0);
    EXPECT_EQ(fetched->truncatedCalendarCount, 0);
    EXPECT_FALSE(fetched->calendarListWasTruncated);

    const auto& requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    // The list is asked with its own page size. The events requests below also ask for 250,
    // because the page size is smaller than the allowance of 1000 events.
    EXPECT_EQ(requests[0].target, calendarListPath + "?maxResults=250");
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.headers.value("authorization"), "Bearer ya29.cal");
        EXPECT_EQ(request.headers.value("accept"), "application/json");
    }
    EXPECT_EQ(requests[1].target, googleEventsTarget("ana%40example.com", 250));
    EXPECT_EQ(requests[2].target, googleEventsTarget("team%231%40group.calendar.google.com", 250));

    // Sorted by start: the second calendar's event comes first.
    ASSERT_EQ(fetched->events.size(), 2);
    EXPECT_EQ(fetched->events[0].sourceID, QStringLiteral("e2"));
    const CalendarEventSummary& e1 = fetched->events[1];
    // The id is scoped by provider, account and calendar, so the same event id in two calendars
    // does not collide. The account is the trimmed, lower-case form of the one given to the
    // client.
    EXPECT_EQ(e1.id, CalendarEventSummary::scopedID(
                         CalendarEventProvider::google, QStringLiteral("ana@example.com"),
                         QStringLiteral("ana@example.com"), QStringLiteral("e1")));
    EXPECT_EQ(e1.sourceID, QStringLiteral("e1"));
    EXPECT_EQ(e1.title, QStringLiteral("Planejamento"));
    // The 250 milliseconds of the start survive the parsing.
    EXPECT_EQ(e1.start, QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0, 250), Qt::UTC));
    EXPECT_EQ(e1.end, QDateTime(QDate(2026, 3, 10), QTime(13, 0), Qt::UTC));
    EXPECT_EQ(e1.location, QStringLiteral("Sala 2"));
    EXPECT_EQ(e1.meetLink, QStringLiteral("https://meet.google.com/abc"));
    EXPECT_EQ(e1.eventLink, QStringLiteral("https://calendar.google.com/e1"));
    // Comes from the calendar list and not from the event, whose own summary is the title.
    EXPECT_EQ(e1.calendarName, QStringLiteral("Ana"));
    EXPECT_FALSE(e1.isAllDay);
    EXPECT_EQ(e1.notesDocID, QStringLiteral("doc1"));
    EXPECT_EQ(e1.notesDocTitle, QStringLiteral("Notas"));
    EXPECT_EQ(e1.provider, CalendarEventProvider::google);
    EXPECT_EQ(e1.sourceAccountID, QStringLiteral("ana@example.com"));
    EXPECT_EQ(e1.sourceCalendarID, QStringLiteral("ana@example.com"));
    EXPECT_EQ(e1.participationStatus, CalendarParticipationStatus::accepted);
    // The second event has no summary, so the title falls back to this text.
    EXPECT_EQ(fetched->events[0].title, QStringLiteral("(sem título)"));
    // 09:00 at -03:00 is 12:00 UTC on 9 March, a day before the other event, which is why it sorts
    // first although its calendar was read second.
    EXPECT_EQ(fetched->events[0].start, QDateTime(QDate(2026, 3, 9), QTime(12, 0), Qt::UTC));
}

// A flag that is false or null counts the same as a missing one. With nothing to read, the result
// is an empty success after the single list request, not a failure.
TEST_F(GoogleCalendarClientTest, AnAccountWithoutPrimaryOrSelectedCalendarsReadsNothing)
{
    calendars(R"({"items":[{"id":"a","primary":false},{"id":"b","selected":null}]})");
    const auto fetched = read();
    ASSERT_TRUE(fetched.ok());
    EXPECT_EQ(fetched.value(), GoogleCalendarEventFetch{});
    EXPECT_EQ(server.requests().size(), 1);
}

// A cancelled event counts as declined even if the user accepted it. Otherwise only the attendee
// marked as self matters, so another guest's refusal changes nothing. No such attendee, or one
// without an answer, means accepted. The match is case-sensitive: "Accepted" is not recognised and
// falls back to needsAction.
TEST_F(GoogleCalendarClientTest, ParticipationFollowsTheEventAndTheUsersOwnAnswer)
{
    const struct {
        const char* extra;
        CalendarParticipationStatus status;
    } cases[] = {
        {R"(,"status":"cancelled","attendees":[{"self":true,"responseStatus":"accepted"}])",
         CalendarParticipationStatus::declined},
        {"", CalendarParticipationStatus::accepted},
        {R"(,"attendees":[{"responseStatus":"declined"}])", CalendarParticipationStatus::accepted},
        {R"(,"attendees":[{"self":true}])", CalendarParticipationStatus::accepted},
        {R"(,"attendees":[{"self":true,"responseStatus":"accepted"}])",
         CalendarParticipationStatus::accepted},
        {R"(,"attendees":[{"self":true,"responseStatus":"declined"}])",
         CalendarParticipationStatus::declined},
        {R"(,"attendees":[{"self":false,"responseStatus":"declined"},{"self":true,"responseStatus":"tentative"}])",
         CalendarParticipationStatus::tentative},
        {R"(,"attendees":[{"self":true,"responseStatus":"needsAction"}])",
         CalendarParticipationStatus::needsAction},
        {R"(,"attendees":[{"self":true,"responseStatus":"Accepted"}])",
         CalendarParticipationStatus::needsAction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        // Parses the page and converts the item directly, without the server, so a failure here
        // points to the conversion and not to the requests.
        const auto event = GoogleCalendarWire::eventPage(googleEventPage(
            {googleTimedEvent("e", "2026-03-10T12:00:00Z", "2026-03-10T13:00:00Z", c.extra)}));
        // Tests the page before its size and stops on failure, since the next line takes the front
        // item.
        ASSERT_TRUE(event && event->items.size() == 1);
        EXPECT_EQ(GoogleCalendarEventConversion::participationStatus(event->items.front()),
                  c.status);
    }
}

// One unusable event fails its whole calendar, including the valid events beside it, while the
// other calendar is still returned. An event whose start equals its end is merely skipped and
// counted.
TEST_F(GoogleCalendarClientTest,
       EventsWithoutAUsableIntervalFailTheirCalendarButZeroLengthOnesAreSkipped)
{
    calendars(R"({"items":[{"id":"bad","primary":true},{"id":"good","selected":true}]})");
    const QByteArray good = "/calendar/v3/calendars/good/events";
    const QByteArray bad = "/calendar/v3/calendars/bad/events";
    // Two days after the timed ones, so that its local midnight comes after them in every zone
    // (UTC-12 to UTC+14) and the order by start holds.
    const QByteArray allDay =
        R"({"id":"d","start":{"date":"2026-03-12"},"end":{"date":"2026-03-13"}})";
    const QByteArray zeroLength =
        googleTimedEvent("z", "2026-03-10T12:00:00Z", "2026-03-10T12:00:00Z");
    const QByteArray kept = googleTimedEvent("k", "2026-03-10T12:00:00Z", "2026-03-10T12:30:00Z");
    // The events that must fail a calendar: an end before its start, an id of spaces, a date mixed
    // with a date and time, times without a zone, and an id that is not text. The empty entry
    // stands for a 401 answer instead of a page.
    const QList<std::pair<const char*, QByteArray>> failing = {
        {"inverted", googleTimedEvent("i", "2026-03-10T12:00:00Z", "2026-03-10T11:00:00Z")},
        {"blank id", googleTimedEvent("  ", "2026-03-10T12:00:00Z", "2026-03-10T13:00:00Z")},
        {"mixed",
         R"({"id":"m","start":{"date":"2026-03-11"},"end":{"dateTime":"2026-03-12T00:00:00Z"}})"},
        {"no zone", googleTimedEvent("n", "2026-03-10T12:00:00", "2026-03-10T13:00:00")},
        {"wrong type", R"({"id":7})"},
        {"status 401", {}},
    };
    for (const auto& [name, event] : failing) {
        SCOPED_TRACE(name);
        server.replyTo(good, 200, googleEventPage({zeroLength, allDay, kept}));
        if (event.isEmpty())
            server.replyTo(bad, 401, {});
        else
            server.replyTo(bad, 200, googleEventPage({kept, event}));
        const auto fetched = read();
        ASSERT_TRUE(fetched.ok()) << fetched.error().description().toStdString();
        // Counts the calendars chosen for reading, so the failed one is included.
        EXPECT_EQ(fetched->selectedCalendarCount, 2);
        EXPECT_EQ(fetched->failedCalendarCount, 1);
        // The zero-length event of the good calendar. The unusable events are not counted here,
        // because they fail their calendar instead.
        EXPECT_EQ(fetched->skippedEventCount, 1);
        ASSERT_EQ(fetched->events.size(), 2);
        EXPECT_EQ(fetched->events[0].sourceID, QStringLiteral("k"));
        // Both calendars hold an event with this source id, so the calendar id is what proves that
        // the good one's copy was returned.
        EXPECT_EQ(fetched->events[0].sourceCalendarID, QStringLiteral("good"));
        const CalendarEventSummary& day = fetched->events[1];
        EXPECT_TRUE(day.isAllDay);
        // All-day dates become midnight in the system's zone, not in UTC. The end date is
        // exclusive: from the 12th to the 13th covers one day.
        EXPECT_EQ(day.start, QDate(2026, 3, 12).startOfDay(QTimeZone::systemTimeZone()));
        EXPECT_EQ(day.end, QDate(2026, 3, 13).startOfDay(QTimeZone::systemTimeZone()));
    }
}

TEST_F(GoogleCalendarClientTest, PagesWithinTheLimitsAndCountsWhatWasCut)
{
    calendars(R"({"items":[{"id":"c","primary":true}]})");
    // Event number i starts i minutes after midnight on 2 March and lasts 30 seconds. The starts
    // are distinct and rising, so sorting leaves them in page order.
    const auto event = [](int i) {
        const QByteArray id = "e" + QByteArray::number(i);
        const QByteArray start = QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC)
                                     .addSecs(i * 60)
                                     .toString(Qt::ISODate)
                                     .toLatin1();
        const QByteArray end = QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC)
                                   .addSecs(i * 60 + 30)
                                   .toString(Qt::ISODate)
                                   .toLatin1();
        return googleTimedEvent(id.constData(), start.constData(), end.constData());
    };
    const auto events = [&](int first, int count) {
        QList<QByteArray> list;
        for (int i = first; i < first + count; ++i)
            list.push_back(event(i));
        return list;
    };
    // The targets are the exact requests expected, in order, each with the answer the server gives
    // to it. The truncated value counts calendars and not lost events.
    struct Case {
        const char* name;
        int perCalendar, pages;
        QList<std::pair<QByteArray, QByteArray>> targets; // target, answer
        qsizetype kept;
        int truncated;
    };
    // Each request asks only for what is left of the allowance: with a limit of 4 and two events
    // read, the next asks for 2. A calendar counts as cut if events were dropped or a further
    // token was left unused. Reaching the limit exactly, with no token left, is complete. A token
    // that repeats ends the paging, as following it would fetch the same page again.
    const QList<Case> cases = {
        {"the allowance cuts a page",
         3,
         10,
         {{googleEventsTarget("c", 3), googleEventPage(events(0, 5))}},
         3,
         1},
        {"exactly the limit and a further token",
         4,
         10,
         {{googleEventsTarget("c", 4), googleEventPage(events(0, 2), "p2")},
          {googleEventsTarget("c", 2, "p2"), googleEventPage(events(2, 2), "p3")}},
         4,
         1},
        {"exactly the limit and no further token",
         4,
         10,
         {{googleEventsTarget("c", 4), googleEventPage(events(0, 2), "p2")},
          {googleEventsTarget("c", 2, "p2"), googleEventPage(events(2, 2))}},
         4,
         0},
        {"the last page allowed has a token",
         100,
         2,
         {{googleEventsTarget("c", 100), googleEventPage(events(0, 1), "p2")},
          {googleEventsTarget("c", 99, "p2"), googleEventPage(events(1, 1), "p3")}},
         2,
         1},
        {"a token repeats",
         100,
         10,
         {{googleEventsTarget("c", 100), googleEventPage(events(0, 1), "p2")},
          {googleEventsTarget("c", 99, "p2"), googleEventPage(events(1, 1), "p2")}},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its requests over the whole test, so each case looks only at those
        // after this point.
        const qsizetype before = server.requests().size();
        // Registered with the full query, so the first page and the one with a token have
        // different answers.
        for (const auto& [target, answer] : c.targets)
            server.replyTo("GET", target, {200, answer});
        const auto fetched = read(250, c.perCalendar, c.pages);
        ASSERT_TRUE(fetched.ok()) << fetched.error().description().toStdString();
        EXPECT_EQ(fetched->events.size(), c.kept);
        EXPECT_EQ(fetched->truncatedCalendarCount, c.truncated);
        EXPECT_EQ(fetched->failedCalendarCount, 0);
        // One request for the calendar list plus one for each expected page. It must stop the test
        // on a mismatch, because the loop below indexes the requests.
        ASSERT_EQ(server.requests().size() - before, 1 + c.targets.size());
        for (qsizetype i = 0; i < c.targets.size(); ++i)
            EXPECT_EQ(server.requests()[before + 1 + i].target, c.targets[i].first);
    }
}

// The listed calendars are neither primary nor selected, so no events are requested and the
// request count is the number of list pages read.
TEST_F(GoogleCalendarClientTest, TheCalendarListIsPagedAndMarkedWhenCut)
{
    const QByteArray first = calendarListPath + "?maxResults=250";
    const auto listPage = [&](const char* id, const char* next) {
        return QByteArray("{\"items\":[{\"id\":\"") + id + "\"}]" +
               (next ? QByteArray(",\"nextPageToken\":\"") + next + "\"" : QByteArray()) + "}";
    };
    struct Case {
        const char* name;
        int listPages;
        QByteArray secondToken;
        bool truncated;
        qsizetype requests;
    };
    // The first page always points to l2. With 10 pages allowed and no second token, the list is
    // complete after 2 requests. A new token at the page limit, a repeated l2, or a limit of one
    // page each leaves the list marked as cut.
    const Case cases[] = {
        {"complete", 10, QByteArray(), false, 2},
        {"the last page allowed has a new token", 2, "l3", true, 2},
        {"a token repeats", 10, "l2", true, 2},
        {"one page allowed", 1, QByteArray(), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.replyTo("GET", first, {200, listPage("a", "l2")});
        server.replyTo(
            "GET", first + "&pageToken=l2",
            {200, listPage("b", c.secondToken.isEmpty() ? nullptr : c.secondToken.constData())});
        const qsizetype before = server.requests().size();
        const auto fetched = read(250, 1000, 10, c.listPages);
        // A cut list is still a successful read; the mark is the sole sign that calendars may be
        // absent.
        ASSERT_TRUE(fetched.ok()) << fetched.error().description().toStdString();
        EXPECT_EQ(fetched->calendarListWasTruncated, c.truncated);
        EXPECT_EQ(server.requests().size() - before, c.requests);
    }
}

// A failure of the list fails the whole read, unlike a failure of one calendar's events, which is
// only counted. Even a 201 with a valid body is an error, and so is a 200 whose items are not a
// list. The last case has a good answer but an allowance of 0 events.
TEST_F(GoogleCalendarClientTest, AFailedListOrABadLimitFailsTheRead)
{
    const struct {
        int status;
        QByteArray body;
        int limit;
        QString description;
    } cases[] = {
        {401, {}, 1, QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.")},
        {403, R"({"error":{"status":"PERMISSION_DENIED"}})", 1,
         QStringLiteral("A conta não concedeu esta permissão. Reconecte em Apps conectados para "
                        "conceder o acesso (Gmail/Calendar/Drive).")},
        {201, R"({"items":[]})", 1, QStringLiteral("Erro do Google (HTTP 201).")},
        {200, R"({"items":{}})", 1, QStringLiteral("Falha de rede: resposta ilegível.")},
        {200, R"({"items":[]})", 0, QStringLiteral("Falha de rede: limite de paginação inválido.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        calendars({});
        server.replyTo(calendarListPath, c.status, c.body);
        const auto fetched = read(250, c.limit);
        ASSERT_FALSE(fetched.ok());
        EXPECT_EQ(fetched.error().description(), c.description);
    }
}

// Covers four moments: a token cancelled before the start, an account snapshot that is already
// stale, a connection that changes during a request, and a token cancelled during one. They must
// all end as a cancellation, so that a caller does not take them for a provider failure.
TEST_F(GoogleCalendarClientTest, CancelledOrStaleWorkEndsAsACancellation)
{
    calendars(R"({"items":[{"id":"c","primary":true}]})");
    server.replyTo("/calendar/v3/calendars/c/events", 200, googleEventPage({}));

    Platform::CancellationSource cancelled;
    cancelled.cancel();
    // No snapshots are passed here, so the token alone must stop the work, and it must do so
    // before the first request.
    const auto beforeAny = resultOf(
        client(cancelled.token())
            .upcomingEvents(250, 1000, 10, 10, windowStart, windowEnd, std::nullopt, std::nullopt));
    ASSERT_FALSE(beforeAny.ok());
    EXPECT_TRUE(beforeAny.error().isCancellation());
    EXPECT_TRUE(server.requests().isEmpty());

    // The local account was reset after the snapshot was taken.
    const LocalAccountLifecycle::Snapshot beforeReset = LocalAccountLifecycle::snapshot();
    // The reset is begun and finished before the read, so none is running any more. The read must
    // still stop, because its snapshot dates from before the reset.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    LocalAccountLifecycle::finishReset(*lease);
    const auto reset = resultOf(client().upcomingEvents(250, 1000, 10, 10, windowStart, windowEnd,
                                                        beforeReset, std::nullopt));
    ASSERT_FALSE(reset.ok());
    EXPECT_TRUE(reset.error().isCancellation());
    EXPECT_TRUE(server.requests().isEmpty());

    // The connection changes while the events page is in flight.
    const auto key = ConnectedAppConnectionKey::of(
        ConnectedAppID::google, QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar);
    // The last value holds the answer back until release(), which leaves time to change the
    // connection while the request is open.
    server.replyTo("GET", "/calendar/v3/calendars/c/events", {200, googleEventPage({}), {}, true});
    // The client is a temporary that is destroyed at the end of this statement, so the read in
    // flight has to carry on without it.
    const auto pending = client().upcomingEvents(250, 1000, 10, 10, windowStart, windowEnd,
                                                 std::nullopt, connections.snapshot(key));
    // The earlier attempts sent nothing, so these two requests are this read's list and its events
    // page. Changing the connection before the second one arrived would test a different moment.
    ASSERT_TRUE(server.waitForRequests(2));
    connections.didConnect(key);
    server.release();
    // The held answer is a valid empty page, so only a check made after it arrives can turn this
    // read into a cancellation.
    const auto stale = resultOf(pending);
    ASSERT_FALSE(stale.ok());
    EXPECT_TRUE(stale.error().isCancellation());

    // A cancelled request is a cancellation too, not a failed calendar.
    Platform::CancellationSource source;
    const auto inFlight =
        client(source.token())
            .upcomingEvents(250, 1000, 10, 10, windowStart, windowEnd, std::nullopt, std::nullopt);
    // Requests add up over the test: two from the previous read, then this one's list and events
    // page.
    ASSERT_TRUE(server.waitForRequests(4));
    source.cancel();
    const auto dropped = resultOf(inFlight);
    ASSERT_FALSE(dropped.ok());
    EXPECT_TRUE(dropped.error().isCancellation());
}

// The first calendar lists a2 before a1, but a1 starts an hour earlier and moves to the front.
// Then a2 and b1 both start at 12:00 and keep their read order, which needs a stable sort.
// Breaking the tie by end time would put b1 first, as it ends at 12:30 and a2 at 13:00.
TEST_F(GoogleCalendarClientTest, EventsOfEqualStartKeepTheirReadOrder)
{
    calendars(R"({"items":[{"id":"a","primary":true},{"id":"b","selected":true}]})");
    server.replyTo(
        "/calendar/v3/calendars/a/events", 200,
        googleEventPage({googleTimedEvent("a2", "2026-03-10T12:00:00Z", "2026-03-10T13:00:00Z"),
                         googleTimedEvent("a1", "2026-03-10T11:00:00Z", "2026-03-10T13:00:00Z")}));
    server.replyTo(
        "/calendar/v3/calendars/b/events", 200,
        googleEventPage({googleTimedEvent("b1", "2026-03-10T12:00:00Z", "2026-03-10T12:30:00Z")}));
    const auto fetched = read();
    ASSERT_TRUE(fetched.ok());
    QStringList order;
    for (const auto& event : fetched->events)
        order += event.sourceID;
    EXPECT_EQ(order, (QStringList{"a1", "a2", "b1"}));
}

} // namespace

namespace {

// The 5002 entries hold 5001 different calendars, of which 100 are read. The repeated primary
// takes up one place, not two.
TEST_F(GoogleCalendarClientTest, EachCalendarIsReadOnceAndTheirNumberIsCapped)
{
    // The primary calendar listed twice, then far more selected calendars than are ever read.
    QByteArray items =
        R"({"id":"ana@example.com","primary":true},{"id":"ana@example.com","primary":true})";
    for (int i = 0; i < 5000; ++i)
        items += ",{\"id\":\"c" + QByteArray::number(i) + "\",\"selected\":true}";
    calendars("{\"items\":[" + items + "]}");
    server.replyTo(
        "/calendar/v3/calendars/ana%40example.com/events", 200,
        googleEventPage({googleTimedEvent("e1", "2026-03-10T12:00:00Z", "2026-03-10T13:00:00Z")}));
    // Answers the calendars that have no reply of their own with an empty page, so the single
    // event below can come only from the primary one.
    server.reply(200, googleEventPage({}));
    const auto fetched = read();
    ASSERT_TRUE(fetched.ok());
    // Reading the repeated calendar twice would risk returning its event twice.
    EXPECT_EQ(fetched->events.size(), 1);
    EXPECT_EQ(fetched->selectedCalendarCount, 100);
    // The list itself arrived in one complete page; reaching the cap on calendars sets the same
    // mark as a list that was cut while paging.
    EXPECT_TRUE(fetched->calendarListWasTruncated);
    // One request for the list and one for each of the 100 calendars, which shows that the others
    // were not even asked for.
    EXPECT_EQ(server.requests().size(), 1 + 100);
}

} // namespace

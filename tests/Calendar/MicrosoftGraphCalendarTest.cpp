/*
 * Exercises reading a Microsoft calendar, from the query that is sent, through the chain of next
 * links, to the merged and sorted events; the last two tests call the page decoder and the date
 * helpers without a server. The small builders below write the JSON pages, and read() runs a fetch
 * with limits and a window that suit them. Scripted replies stay until replaced and the request
 * list is not cleared within a test, so repeated runs count from a saved number. The cancellation
 * tests hold a reply, change a revision and then release, in that order, so that the change falls
 * while a request is in flight. Account resets and the TZ variable are process-wide and outlive a
 * single test.
 */
#include "GraphClientFixture.h"
#include "Platform/Core/Result.h"

#include "Calendar/Microsoft/MicrosoftGraphDates.h"
#include "Calendar/Microsoft/MicrosoftGraphEventPage.h"
#include "Platform/Async/CancellationSource.h"
#include "TestTime.h"

#include <QUrlQuery>

namespace {

using TestSupport::utc;

// Builds an event on 2026-03-01 between two full hours, so 9 and 10 give 09:00 to 10:00. The extra
// members are passed without a leading comma. They come last, so a key repeated there overrides
// the one written before it.
QByteArray timedEvent(const QString& id, int startHour, int endHour, const QByteArray& more = {})
{
    // The id goes into the JSON unescaped, so a caller writes JSON escapes itself. It must not
    // contain a marker such as %2, because the later arg() calls would fill it in.
    return QStringLiteral(
               R"({"id":"%1","isAllDay":false,"start":{"dateTime":"2026-03-01T%2:00:00.0000000","timeZone":"UTC"},"end":{"dateTime":"2026-03-01T%3:00:00.0000000","timeZone":"UTC"}%4})")
        .arg(id)
        .arg(startHour, 2, 10, QLatin1Char('0'))
        .arg(endHour, 2, 10, QLatin1Char('0'))
        .arg(more.isEmpty() ? QString() : QLatin1Char(',') + QString::fromUtf8(more))
        .toUtf8();
}

// An empty nextLink leaves the member out altogether, which is how a page says it is the last one.
// The link is written unescaped, so it must not contain quotes or backslashes.
QByteArray pageOf(const QList<QByteArray>& events, const QString& nextLink = {})
{
    QByteArray page = "{\"value\":[" + events.join(',') + "]";
    if (!nextLink.isEmpty())
        page += ",\"@odata.nextLink\":\"" + nextLink.toUtf8() + "\"";
    return page + "}";
}

// The ids run from prefix0 to prefix(count-1), and each event has the same hours. Pages need
// different prefixes for their ids to differ.
QList<QByteArray> eventsNamed(const QString& prefix, int count)
{
    QList<QByteArray> events;
    for (int i = 0; i < count; ++i)
        events.push_back(timedEvent(prefix + QString::number(i), 9, 10));
    return events;
}

// Keeps the order of the fetch, so comparing this list also checks the sorting.
QStringList sourceIDs(const MicrosoftCalendarEventFetch& fetch)
{
    QStringList ids;
    for (const CalendarEventSummary& event : fetch.events)
        ids.push_back(event.sourceID);
    return ids;
}

class MicrosoftGraphCalendarTest : public GraphClientFixture {
protected:
    // The defaults fit together: ten pages of 100 reach the event limit of 1000 exactly. The
    // window opens at 14:30, yet the scripted events at 09:00 are still returned, since choosing
    // events by window is left to the server.
    MicrosoftGraphClient::Reply<MicrosoftCalendarEventFetch>
    read(int pageSize = 100, int totalLimit = 1000, int maxPages = 10) const
    {
        return client().upcomingEvents(pageSize, totalLimit, maxPages, utc(2026, 3, 1, 14, 30),
                                       utc(2026, 5, 30, 0), currentScope());
    }
};

TEST_F(MicrosoftGraphCalendarTest, AsksForTheWindowInUtcWithThePageSizeWithinTheLimits)
{
    // The expected $top is the smallest of the page size, the event limit and 1000: 250 with a
    // limit of 100 gives 100, 5000 with 5000 gives 1000, and 7 with 20 stays 7.
    const struct {
        int pageSize;
        int totalLimit;
        QByteArray top;
    } cases[] = {{100, 1000, "100"}, {250, 100, "100"}, {5000, 5000, "1000"}, {7, 20, "7"}};
    // An empty list without a link ends each read after one request, which the count at the end of
    // the test relies on.
    server.replyTo("GET", "/v1.0/me/calendarView", {200, R"({"value":[]})"});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.top.toStdString());
        const auto fetched = resultOf(read(row.pageSize, row.totalLimit, 10));
        ASSERT_TRUE(fetched.ok()) << failureText(fetched);
        const auto& request = server.requests().back();
        EXPECT_EQ(request.method, "GET");
        // Compared as raw text, so the order of the parameters and the unescaped colons, commas
        // and slash are part of the expectation.
        EXPECT_EQ(request.target,
                  "/v1.0/me/calendarView?startDateTime=2026-03-01T14:30:00Z&endDateTime=2026-05-"
                  "30T00:00:00Z&$top=" +
                      row.top +
                      "&$orderby=start/dateTime&$select=id,subject,isAllDay,start,end,location,"
                      "onlineMeeting,webLink,responseStatus,isCancelled");
        EXPECT_EQ(request.headers.value("prefer"), R"(outlook.timezone="UTC")");
        EXPECT_EQ(request.headers.value("authorization"), "Bearer eyJ.graph");
        EXPECT_EQ(request.headers.value("accept"), "application/json");
    }

    // Each triple sets a different limit to zero. A zero is refused rather than raised to a usable
    // value.
    for (const auto& limits :
         {std::array{0, 1000, 10}, std::array{100, 0, 10}, std::array{100, 1000, 0}}) {
        const auto refused = resultOf(read(limits[0], limits[1], limits[2]));
        EXPECT_EQ(failureText(refused), "Falha de rede: limite de paginação inválido.");
    }
    Platform::CancellationSource cancelled;
    cancelled.cancel();
    // The limits are invalid here too, so getting a cancellation instead of the pagination error
    // shows that the token is checked first.
    const auto first = resultOf(client().upcomingEvents(
        0, 0, 0, utc(2026, 3, 1, 0), utc(2026, 3, 2, 0), currentScope(cancelled.token())));
    ASSERT_FALSE(first.ok());
    EXPECT_TRUE(first.error().isCancellation());
    // One request for each of the four rows above; the three refused reads and the cancelled one
    // sent nothing.
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(MicrosoftGraphCalendarTest, FollowsNextLinksWithinThePageAndEventLimits)
{
    // Ten pages of 100 events each; whether the tenth names an eleventh decides the read.
    for (const bool eleventh : {false, true}) {
        SCOPED_TRACE(eleventh);
        server.replyTo("GET", "/v1.0/me/calendarView",
                       {200, pageOf(eventsNamed(QStringLiteral("p0-"), 100),
                                    graphRoot() + QStringLiteral("/pages/1?$skiptoken=a%2Fb"))});
        for (int page = 1; page < 10; ++page) {
            // The first page counts as page 0, so page 9 is the tenth. It links to page 10 only in
            // the run that has an eleventh.
            const QString next = page < 9 || eleventh
                                     ? graphRoot() + QStringLiteral("/pages/%1").arg(page + 1)
                                     : QString();
            server.replyTo("GET", "/v1.0/pages/" + QByteArray::number(page),
                           {200, pageOf(eventsNamed(QStringLiteral("p%1-").arg(page), 100), next)});
        }
        // The loop runs twice against one growing list, so the requests of this run start at this
        // index.
        const qsizetype before = server.requests().size();
        const auto fetched = resultOf(read());
        // Ten requests in both runs: the link to an eleventh page is noticed but not followed.
        EXPECT_EQ(server.requests().size() - before, 10);
        // The token must come back exactly as the server wrote it. Decoding %2F to a slash on the
        // way would change a value that belongs to the server.
        EXPECT_EQ(server.requests()[before + 1].target, "/v1.0/pages/1?$skiptoken=a%2Fb");
        // A next link carries no headers, so the time zone preference has to be set again for the
        // following page.
        EXPECT_EQ(server.requests()[before + 1].headers.value("prefer"),
                  R"(outlook.timezone="UTC")");
        if (eleventh) {
            // The read fails as a whole instead of returning the 1000 events already collected, so
            // a caller cannot take a cut-off calendar for a complete one.
            EXPECT_EQ(failureText(fetched),
                      "Falha de rede: a agenda da Microsoft devolveu mais paginas do que o limite "
                      "seguro.");
        } else {
            ASSERT_TRUE(fetched.ok()) << failureText(fetched);
            EXPECT_EQ(fetched.value().events.size(), 1000);
        }
    }
}

TEST_F(MicrosoftGraphCalendarTest, FailsWhenAPageOverrunsTheAllowanceOrALinkRepeats)
{
    // The allowance is what remains of the event limit, not the page size: the first page's 150
    // events are accepted although 100 were asked for. They leave 200 - 150 = 50, so a second page
    // of 50 fits and one of 51 fails. The repeating case raises the limit to 1000, so that its 151
    // events cannot be the reason for the failure.
    const struct {
        QString name;
        int totalLimit;
        QByteArray second; // the page the first one's link leads to
        // failureText gives "(succeeded)" for a result without an error, so one comparison covers
        // both outcomes.
        std::string failure;
    } cases[] = {
        {QStringLiteral("fits"), 200, pageOf(eventsNamed(QStringLiteral("b"), 50)), "(succeeded)"},
        {QStringLiteral("overruns"), 200, pageOf(eventsNamed(QStringLiteral("b"), 51)),
         "Falha de rede: a agenda da Microsoft excedeu o tamanho de página solicitado."},
        {QStringLiteral("repeats"), 1000,
         pageOf(eventsNamed(QStringLiteral("b"), 1), graphRoot() + QStringLiteral("/pages/2")),
         "Falha de rede: a agenda da Microsoft devolveu mais paginas do que o limite seguro."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name.toStdString());
        server.replyTo("GET", "/v1.0/me/calendarView",
                       {200, pageOf(eventsNamed(QStringLiteral("a"), 150),
                                    graphRoot() + QStringLiteral("/pages/2"))});
        server.replyTo("GET", "/v1.0/pages/2", {200, row.second});
        const qsizetype before = server.requests().size();
        const auto fetched = resultOf(read(100, row.totalLimit, 10));
        EXPECT_EQ(failureText(fetched), row.failure);
        EXPECT_EQ(server.requests().size() - before, 2); // a repeated page is not read again
    }
}

TEST_F(MicrosoftGraphCalendarTest, RefusesANextLinkThatLeavesGraphsOrigin)
{
    QUrl otherPort = server.baseUrl();
    // Picks port 1, or 2 if the server itself listens on 1, so the port differs from the server's
    // in either case.
    otherPort.setPort(otherPort.port() == 1 ? 2 : 1);
    const QString path = QStringLiteral("/v1.0/pages/2");
    // In order: another host, another scheme, another port, a path without an origin, and an
    // address that cannot be parsed. The bare path is refused even though it would resolve to the
    // same server, so a link has to be absolute.
    const QString links[] = {
        QStringLiteral("http://127.0.0.2:%1").arg(server.baseUrl().port()) + path,
        QStringLiteral("https://127.0.0.1:%1").arg(server.baseUrl().port()) + path,
        otherPort.toString() + path,
        path,
        QStringLiteral("http://[127.0.0.1"),
    };
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        server.replyTo("GET", "/v1.0/me/calendarView",
                       {200, pageOf(eventsNamed(QStringLiteral("a"), 1), link)});
        const qsizetype before = server.requests().size();
        EXPECT_EQ(failureText(resultOf(read())), "Falha de rede: URL de paginação inválida.");
        // Just the first page was requested, so the link is judged before anything is sent to it.
        EXPECT_EQ(server.requests().size() - before, 1);
    }
    server.replyTo("GET", "/v1.0/me/calendarView",
                   {200, pageOf(eventsNamed(QStringLiteral("a"), 1), QString())});
    EXPECT_TRUE(resultOf(read()).ok()); // an empty link ends the read
}

TEST_F(MicrosoftGraphCalendarTest, TurnsAWireEventIntoAProviderNeutralEvent)
{
    // The first id is wrapped in blanks and a JSON newline escape, its start has no offset in the
    // text, and its end of 16:30+01:00 is 15:30 UTC. The members "extra" stands for are unknown to
    // the reader and must not disturb it. The later events leave members out, or set them to null
    // or an empty object.
    server.replyTo("GET", "/v1.0/me/calendarView",
                   {200, pageOf({R"({"id":" AAMk=\n","subject":"Revisão","isAllDay":false,
            "start":{"dateTime":"2026-03-01T14:30:00.0000000","timeZone":"UTC"},
            "end":{"dateTime":"2026-03-01T16:30:00+01:00"},
            "location":{"displayName":" Sala 2 "},"onlineMeeting":{"joinUrl":"https://teams/j"},
            "webLink":"https://outlook/e","responseStatus":{"response":"organizer"},
            "isCancelled":false,"extra":[1,2]})",
                                 R"({"id":"b","subject":null,"isAllDay":true,
            "start":{"dateTime":"2026-03-03T00:00:00.0000000"},"end":{"dateTime":"2026-03-04T00:00:00.0000000"},
            "location":{},"onlineMeeting":null})",
                                 R"({"id":"c","subject":"","isAllDay":false,
            "start":{"dateTime":"2026-03-01T14:30:00Z"},"end":{"dateTime":"2026-03-01T15:00:00Z"}})"})});
    // The account has blanks around it and different capitals, to show that the events carry the
    // trimmed, lowercase form.
    const MicrosoftGraphClient spaced(QStringLiteral("t"), QStringLiteral("  Ana@Example.COM \n"),
                                      transport,
                                      MicrosoftEndpoints{server.baseUrl(), server.baseUrl()});
    const auto fetched = resultOf(spaced.upcomingEvents(100, 1000, 10, utc(2026, 3, 1, 0),
                                                        utc(2026, 3, 5, 0), currentScope()));
    ASSERT_TRUE(fetched.ok()) << failureText(fetched);
    ASSERT_EQ(fetched.value().events.size(), 3);
    // Trimming applies to the id but not to the location, which keeps its blanks. The scoped id is
    // built from the trimmed id; with the raw one, the same event could end up under two
    // identities.
    const CalendarEventSummary expected{
        .id = CalendarEventSummary::scopedID(CalendarEventProvider::microsoft,
                                             QStringLiteral("ana@example.com"),
                                             QStringLiteral("primary"), QStringLiteral("AAMk=")),
        .sourceID = QStringLiteral("AAMk="),
        .title = QStringLiteral("Revisão"),
        .start = utc(2026, 3, 1, 14, 30),
        .end = utc(2026, 3, 1, 15, 30),
        .location = QStringLiteral(" Sala 2 "),
        .meetLink = QStringLiteral("https://teams/j"),
        .eventLink = QStringLiteral("https://outlook/e"),
        .calendarName = QStringLiteral("Outlook"),
        .isAllDay = false,
        .notesDocID = std::nullopt,
        .notesDocTitle = std::nullopt,
        .provider = CalendarEventProvider::microsoft,
        .sourceAccountID = QStringLiteral("ana@example.com"),
        .sourceCalendarID = QStringLiteral("primary"),
        .participationStatus = CalendarParticipationStatus::accepted,
    };
    // Sorted by start; equal starts keep the page's order. The all-day event is two days on,
    // after the others in every zone.
    EXPECT_EQ(fetched.value().events[0], expected);
    // "c" is third on the page but starts at 14:30 like the first event, so it moves ahead of the
    // all-day one.
    EXPECT_EQ(fetched.value().events[1].sourceID, QStringLiteral("c"));
    // An empty subject stays empty, while the null subject below is replaced by a placeholder
    // title.
    EXPECT_EQ(fetched.value().events[1].title, QString());
    const CalendarEventSummary& allDay = fetched.value().events[2];
    EXPECT_EQ(allDay.title, QStringLiteral("(sem título)"));
    EXPECT_TRUE(allDay.isAllDay);
    // The dates of an all-day event are taken as local midnights, not as instants in UTC.
    EXPECT_EQ(allDay.start, QDate(2026, 3, 3).startOfDay());
    EXPECT_EQ(allDay.end, QDate(2026, 3, 4).startOfDay());
    EXPECT_EQ(allDay.location, QString());
    EXPECT_EQ(allDay.meetLink, QString());
}

TEST_F(MicrosoftGraphCalendarTest, SkipsAndCountsEventsThatEndWhereTheyStart)
{
    // The later event is on the first page and the earlier one on the second, so the expected
    // order needs a sort over the merged pages.
    server.replyTo("GET", "/v1.0/me/calendarView",
                   {200, pageOf({timedEvent(QStringLiteral("late"), 11, 12),
                                 timedEvent(QStringLiteral("instant"), 10, 10)},
                                graphRoot() + QStringLiteral("/pages/2"))});
    server.replyTo("GET", "/v1.0/pages/2",
                   {200, pageOf({timedEvent(QStringLiteral("early"), 8, 9),
                                 timedEvent(QStringLiteral("instant2"), 9, 9)})});
    const auto fetched = resultOf(read());
    ASSERT_TRUE(fetched.ok()) << failureText(fetched);
    EXPECT_EQ(sourceIDs(fetched.value()), (QStringList{"early", "late"}));
    // One zero-length event on each page, so the count has to be added up across pages.
    EXPECT_EQ(fetched.value().skippedEventCount, 2);
}

TEST_F(MicrosoftGraphCalendarTest, RefusesThePageForAnEventWithoutAUsableIdOrInterval)
{
    // Reported when the JSON has the expected shape but an id or a date in it cannot be used. An
    // id that is blank after trimming gets this wording as well.
    const QString noInterval = QStringLiteral("Falha de rede: evento da agenda sem intervalo "
                                              "temporal válido.");
    // Reported when the shape itself is wrong: no value list, an array at the top, a missing
    // isAllDay, or a number where text belongs.
    const QString unreadable = QStringLiteral("Falha de rede: resposta ilegível.");
    // One bad event refuses its whole page. A reversed interval is an error here, unlike the
    // zero-length one that is skipped and counted. In the row with "back" and the numeric id, the
    // interval fault comes first on the page, yet the result is unreadable: the shape of the full
    // page is decoded before any event is judged. The row for "x" repeats "start", and the later
    // object with its numeric timeZone is the one that counts.
    const struct {
        QByteArray page;
        QString failure;
    } cases[] = {
        {pageOf({timedEvent(QStringLiteral(" \\n\\t "), 9, 10)}), noInterval},
        {pageOf({timedEvent(QStringLiteral("back"), 10, 9)}), noInterval},
        {pageOf({R"({"id":"x","isAllDay":false,"start":{"dateTime":"2026-03-01T09:00:00"}})"}),
         noInterval},
        {pageOf(
             {R"({"id":"x","isAllDay":false,"start":{"dateTime":"2026-03-01T09:00"},"end":{"dateTime":"2026-03-01T10:00:00"}})"}),
         noInterval},
        {pageOf(
             {R"({"id":"x","isAllDay":false,"start":{},"end":{"dateTime":"2026-03-01T10:00:00"}})"}),
         noInterval},
        {"{}", unreadable},
        {pageOf(
             {R"({"id":"x","start":{"dateTime":"2026-03-01T09:00:00"},"end":{"dateTime":"2026-03-01T10:00:00"}})"}),
         unreadable},
        {pageOf({timedEvent(QStringLiteral("back"), 10, 9), R"({"id":7,"isAllDay":false})"}),
         unreadable},
        {pageOf({timedEvent(QStringLiteral("x"), 9, 10, R"("start":{"timeZone":5})")}), unreadable},
        {"[]", unreadable},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page.toStdString());
        server.replyTo("GET", "/v1.0/me/calendarView", {200, row.page});
        EXPECT_EQ(failureText(resultOf(read())), row.failure.toStdString());
    }
}

TEST_F(MicrosoftGraphCalendarTest, MapsTheUsersAnswerToAParticipationStatus)
{
    using Status = CalendarParticipationStatus;
    // Cancellation outranks the answer: a cancelled event the user accepted is declined. The
    // answer is matched with its case, so "Declined" is not recognised and falls to accepted, as
    // do an empty, null or absent responseStatus.
    const struct {
        QByteArray fields;
        Status status;
    } cases[] = {
        {R"("isCancelled":true,"responseStatus":{"response":"accepted"})", Status::declined},
        {R"("isCancelled":false,"responseStatus":{"response":"declined"})", Status::declined},
        {R"("responseStatus":{"response":"tentativelyAccepted"})", Status::tentative},
        {R"("responseStatus":{"response":"notResponded"})", Status::needsAction},
        {R"("responseStatus":{"response":"none"})", Status::needsAction},
        {R"("responseStatus":{"response":"organizer"})", Status::accepted},
        {R"("responseStatus":{"response":"accepted"})", Status::accepted},
        {R"("responseStatus":{"response":"Declined"})", Status::accepted},
        {R"("responseStatus":{})", Status::accepted},
        {R"("responseStatus":null)", Status::accepted},
        {R"("subject":"no answer at all")", Status::accepted},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fields.toStdString());
        server.replyTo("GET", "/v1.0/me/calendarView",
                       {200, pageOf({timedEvent(QStringLiteral("e"), 9, 10, row.fields)})});
        const auto fetched = resultOf(read());
        ASSERT_TRUE(fetched.ok()) << failureText(fetched);
        ASSERT_EQ(fetched.value().events.size(), 1);
        EXPECT_EQ(fetched.value().events.front().participationStatus, row.status);
    }
}

TEST_F(MicrosoftGraphCalendarTest, EndsAsCancelledWhenTheConnectionChangesBetweenPages)
{
    server.replyTo("GET", "/v1.0/me/calendarView",
                   {200, pageOf(eventsNamed(QStringLiteral("a"), 1),
                                graphRoot() + QStringLiteral("/pages/2"))});
    // The second page is held, so the first has been read and its link followed by the time the
    // connection changes.
    server.replyTo("GET", "/v1.0/pages/2", {200, pageOf({}), {}, true});
    const auto pending = read();
    // Waiting for two requests places the change between the pages; after one, it could still hit
    // the first.
    ASSERT_TRUE(server.waitForRequests(2));
    connections.didConnect(calendarKey);
    server.release();
    const auto dropped = resultOf(pending);
    ASSERT_FALSE(dropped.ok());
    // The event from the first page is dropped too: the read gives a cancellation, not a partial
    // list.
    EXPECT_TRUE(dropped.error().isCancellation());
}

TEST_F(MicrosoftGraphCalendarTest, DropsAnAnswerWhoseSnapshotWentStaleInFlight)
{
    // Sends one read, applies the change while its reply is held, then releases the reply and
    // returns the outcome.
    const auto whileHeld = [&](const MicrosoftGraphClient::RequestScope& scope,
                               const std::function<void()>& change) {
        server.reply({200, R"({"value":[]})", {}, true});
        // Requests from earlier calls are still in the list, so the number to wait for is the
        // present size plus one.
        const qsizetype sent = server.requests().size() + 1;
        const auto pending = client().upcomingEvents(100, 1000, 10, QDateTime::currentDateTimeUtc(),
                                                     QDateTime::currentDateTimeUtc(), scope);
        // An ASSERT cannot be used here, because it returns without a value and this lambda
        // returns a result. The change lambdas return nothing and can use one.
        EXPECT_TRUE(server.waitForRequests(sent));
        change();
        server.release();
        return resultOf(pending);
    };

    // The reset has begun and finished before the reply is released, so it is the outdated
    // snapshot that cancels the read, not a reset in progress.
    const auto reset = whileHeld(currentScope(), [] {
        const auto lease = LocalAccountLifecycle::beginReset();
        ASSERT_TRUE(lease);
        LocalAccountLifecycle::finishReset(*lease);
    });
    ASSERT_FALSE(reset.ok());
    EXPECT_TRUE(reset.error().isCancellation());

    const auto reconnected =
        whileHeld(currentScope(), [&] { connections.didConnect(calendarKey); });
    ASSERT_FALSE(reconnected.ok());
    EXPECT_TRUE(reconnected.error().isCancellation());

    // A call that took no snapshots is stopped by its cancellation only.
    const auto unscoped = whileHeld({}, [&] {
        connections.didConnect(calendarKey);
        const auto lease = LocalAccountLifecycle::beginReset();
        ASSERT_TRUE(lease);
        LocalAccountLifecycle::finishReset(*lease);
    });
    EXPECT_TRUE(unscoped.ok()) << failureText(unscoped);

    // A reset still running refuses before anything is sent.
    const auto snapshot = LocalAccountLifecycle::snapshot();
    // The snapshot was taken before the reset began. The scope below has no connection snapshot,
    // so the reset is the one thing that can cause the refusal.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    const qsizetype sent = server.requests().size();
    const auto refused = resultOf(
        client().upcomingEvents(100, 1000, 10, QDateTime::currentDateTimeUtc(),
                                QDateTime::currentDateTimeUtc(), {{}, snapshot, std::nullopt}));
    // Finished before the assertions, since a failing ASSERT leaves the test at once and an open
    // reset would then refuse the calls of later tests.
    LocalAccountLifecycle::finishReset(*lease);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().isCancellation());
    EXPECT_EQ(server.requests().size(), sent);
}

// An all-day event names calendar days, so its midnights must be local in each zone. Read as a UTC
// instant, March 1 would begin at 21:00 on February 28 in São Paulo.
TEST(MicrosoftGraphEventPage, KeepsTheDaysOfAnAllDayEventInTheLocalZone)
{
    const QByteArray page = R"({"value":[{"id":"d","isAllDay":true,
        "start":{"dateTime":"2026-03-01T00:00:00.0000000"},"end":{"dateTime":"2026-03-02T00:00:00.0000000"}}]})";
    const QByteArray savedZone = qgetenv("TZ");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
    // was set has to be remembered separately.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    for (const char* zone : {"Asia/Tokyo", "America/Sao_Paulo", "UTC"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        const auto decoded = MicrosoftGraphEventPage::decodeEventPage(
            page, QStringLiteral("Outlook"), QStringLiteral("a"), QStringLiteral("primary"));
        ASSERT_TRUE(decoded.ok());
        ASSERT_EQ(decoded.value().events.size(), 1);
        // The expected zone is built by name, so the check does not rest on the local zone that
        // the decoder uses.
        const QTimeZone local = TestSupport::zone(zone);
        EXPECT_EQ(decoded.value().events[0].start,
                  QDateTime(QDate(2026, 3, 1), QTime(0, 0), local));
        EXPECT_EQ(decoded.value().events[0].end, QDateTime(QDate(2026, 3, 2), QTime(0, 0), local));
    }
    if (hadZone)
        qputenv("TZ", savedZone);
    else
        qunsetenv("TZ");
}

// Text without an offset is read as UTC, in line with the time zone the requests ask for. The
// seven-digit fraction is dropped, while .250Z keeps its 250 milliseconds. An offset needs its
// colon: +02:00 turns 16:30 into 14:30, but +0200 is refused. Tabs, spaces and U+2003 around the
// text are trimmed, whereas a trailing newline makes it invalid. A day that does not exist, such
// as February 30, gives no date instead of rolling over into March.
TEST(MicrosoftGraphDates, ReadsEveryFormGraphWritesAndNoTextInAnUnknownZone)
{
    const struct {
        std::optional<QString> text;
        std::optional<QDateTime> instant;
    } cases[] = {
        {QStringLiteral("2026-03-01T14:30:00.0000000"), utc(2026, 3, 1, 14, 30)},
        {QStringLiteral("2026-03-01T14:30:00.1234567"), utc(2026, 3, 1, 14, 30)},
        {QStringLiteral("2026-03-01T14:30:00"), utc(2026, 3, 1, 14, 30)},
        {QStringLiteral("2026-03-01T14:30:00Z"), utc(2026, 3, 1, 14, 30)},
        {QStringLiteral("2026-03-01T14:30:00.250Z"), utc(2026, 3, 1, 14, 30, 0, 250)},
        {QStringLiteral("2026-03-01T16:30:00+02:00"), utc(2026, 3, 1, 14, 30)},
        {QStringLiteral("\t 2026-03-01T14:30:00Z \u2003"), utc(2026, 3, 1, 14, 30)},
        {QStringLiteral("2026-03-01T14:30"), std::nullopt},
        {QStringLiteral("2026-03-01T16:30:00+0200"), std::nullopt},
        {QStringLiteral("2026-03-01T16:30:00.5+0200"), std::nullopt},
        {QStringLiteral("2026-03-01T14:30:00\n"), std::nullopt},
        {QStringLiteral("2026-02-30T14:30:00"), std::nullopt},
        {QStringLiteral(" "), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(MicrosoftGraphDates::parseGraphDate(row.text), row.instant);
    }
    // 11:00 in São Paulo is 14:00 UTC; the text is converted but carries no zone suffix.
    EXPECT_EQ(MicrosoftGraphDates::secondsText(TestSupport::inSaoPaulo(2026, 3, 1, 11)),
              QStringLiteral("2026-03-01T14:00:00"));
    // The 900 milliseconds are cut off, not rounded up to second 06, and this form does end in Z.
    EXPECT_EQ(MicrosoftGraphDates::isoText(utc(2026, 3, 1, 14, 30, 5, 900)),
              QStringLiteral("2026-03-01T14:30:05Z"));
}

} // namespace

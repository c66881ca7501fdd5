/*
 * Runs the meeting calendars end to end: tokens put in an in-memory keychain become destinations,
 * saves and moves become HTTP requests to a local server, and reads come back as events for the
 * timeline, the planner and the day organiser. The fixture wires these parts once, all on one
 * manual clock, and a test adds a desktop calendar where it needs one. Reads are asynchronous: a
 * first question starts one and answers pending or empty, so tests ask, wait and ask again.
 * Accounts have to be connected, and the server's replies set, before the read that depends on
 * them.
 */
#include "App/MainWindow/MainWindowActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/PlanningCalendarRead.h"
#include "Assistant/VelmoSkillControl.h"
#include "Calendar/Meetings/ConnectedMeetingCalendars.h"
#include "Calendar/Meetings/FeedCalendarDaySource.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/TodayTimeline/TodayTimelineBoard.h"
#include "Tasks/TodayTimeline/TodayTimelineWindowHost.h"
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"
#include "Tasks/Widgets/Upcoming/UpcomingDayColumns.h"
#include "Tasks/Widgets/Upcoming/UpcomingPlannerView.h"
#include "Timeline/Creation/TimelineMeetingSaveFailurePolicy.h"

#include "FutureResult.h"
#include "InMemoryDesktopCalendar.h"
#include "LocalHttpServer.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using TestSupport::RecordedRequest;

namespace {

// Refuses to open any page, so a sign-in cannot go ahead here; accounts exist only because a test
// saved their tokens.
class NoBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl&) override { return false; }
};

// Grants every question about access, so a SystemCalendarClient built on it works on the in-memory
// calendar without asking the operating system.
class DesktopCalendarAllowed final : public DesktopCalendarConnection {
public:
    bool hasFullAccess() const override { return true; }
    bool shouldDisplay() const override { return true; }
    bool requestAccess() override { return true; }
    bool disconnect() override { return true; }
};

// The grant that makes a Google account writable in these tests; an account holding only the
// read-only calendar scope has to reconnect first.
const QString googleEvents = QStringLiteral("https://www.googleapis.com/auth/calendar.events");
// Inserts go to the account's "primary" alias, while reads use the calendar id that the calendar
// list returned.
const QByteArray googleInsertPath = "/calendar/v3/calendars/primary/events";

// Times on one fixed day, with hour from 0 to 23, as QTime is invalid at 24. Other days are
// reached with addDays: hourUTC(15).addDays(1) is 15:00 UTC on 11 March.
QDateTime hourUTC(int hour)
{
    return QDateTime(QDate(2026, 3, 10), QTime(hour, 0), Qt::UTC);
}

// The window's actions and its Today timeline's host with the connected calendars of a
// keychain, against a local server playing Google and Graph.
class TimelineMeetingCalendarsTest : public ::testing::Test {
protected:
    void SetUp() override { store.context().setClock(clock); }

    // The access token carries the email exactly as given, so a request's authorization header
    // shows which account sent it. Expiry is an hour past the manual clock, so a token stays valid
    // until a test moves the clock that far. Absent scopes mean that no grant was recorded, which
    // is not the same as an empty list.
    GoogleToken googleToken(const QString& email, ConnectedAppFeature feature,
                            std::optional<QStringList> scopes) const
    {
        return {QStringLiteral("ya29.") + email,
                QStringLiteral("refresh"),
                email,
                clock.now().addSecs(3600),
                feature,
                std::move(scopes)};
    }
    MicrosoftToken microsoftToken(const QString& email, std::optional<QStringList> scopes) const
    {
        MicrosoftToken token;
        token.accessToken = QStringLiteral("eyJ.") + email;
        token.email = email;
        token.expiresAt = clock.now().addSecs(3600);
        token.feature = ConnectedAppFeature::calendar;
        token.grantedScopes = std::move(scopes);
        return token;
    }
    // Stores the tokens and waits until the destinations were read again.
    void connect(const QList<GoogleToken>& google, const QList<MicrosoftToken>& microsoft)
    {
        // Each token is stored under its own feature, so a mail token for an account is not a
        // calendar connection. A failed save returns from this helper only; the test that called
        // it carries on.
        for (const GoogleToken& token : google)
            ASSERT_TRUE(resultOf(credentials.save(token, token.feature, false)));
        for (const MicrosoftToken& token : microsoft)
            ASSERT_TRUE(resultOf(credentials.save(token, token.feature, false)));
        // Destinations come from the last reload, so the saved tokens would not show up in them
        // without this one.
        EXPECT_TRUE(TestSupport::waitUntilFinished(calendars.reload()));
    }
    // Ana's primary Google calendar, holding one event "Planejamento".
    void servePlanning(const char* start, const char* end)
    {
        // A read takes two requests: the calendar list, then the events of the calendar it names.
        // The id in the list and the one in the events path, where @ is written %40, have to name
        // the same calendar or the event is never found.
        server.replyTo("/calendar/v3/users/me/calendarList", 200,
                       R"({"items":[{"id":"ana@example.com","summary":"Ana","primary":true}]})");
        server.replyTo("/calendar/v3/calendars/ana%40example.com/events", 200,
                       QStringLiteral(R"({"items":[{"id":"e1","summary":"Planejamento",
                           "start":{"dateTime":"%1"},"end":{"dateTime":"%2"}}]})")
                           .arg(QLatin1String(start), QLatin1String(end))
                           .toUtf8());
    }
    // The attempt identifier is a constant, so that tests can compare the event id or transaction
    // id derived from it with a literal, and so that two drafts made here count as the same
    // attempt.
    TimelineMeetingDraft draft(const QString& destinationID) const
    {
        return {.creationAttemptID =
                    QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")),
                .title = QStringLiteral("Alinhamento"),
                .interval = {hourUTC(14), hourUTC(15)},
                .destinationID = destinationID};
    }
    // Matches the path without its query string; the query is only in the request's target.
    QList<RecordedRequest> requestsTo(const QByteArray& method, const QByteArray& path) const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest& request : server.requests())
            if (request.method == method && request.path == path)
                found.push_back(request);
        return found;
    }
    // Fetches the creation inputs anew for each save, so a save after a reload works with the
    // current destinations, and then waits for the outcome.
    TimelineMeetingSaveResult save(const TimelineMeetingDraft& meeting)
    {
        return resultOf(host.creationInputs().saveMeeting(meeting));
    }

    // Members are built in this order and destroyed in reverse, and later ones hold references to
    // earlier ones or take the server's address when built. The server therefore comes first, the
    // credentials before both sign-in services, and the actions before the host that borrows from
    // them.
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    NoBrowser browser;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{hourUTC(9)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    // Every endpoint is the local server, so neither sign-in nor token traffic can leave the
    // machine.
    GoogleAuth google{{transport, browser, credentials, *defaults, clock,
                       GoogleEndpoints{server.baseUrl(), server.baseUrl(), server.baseUrl(),
                                       server.baseUrl(), server.baseUrl()}}};
    MicrosoftAuth microsoft{{transport, browser, credentials, *defaults, clock,
                             MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}}};
    ConnectedMeetingCalendars calendars{ConnectedMeetingCalendars::Services{
        credentials, transport, google, microsoft, server.baseUrl(),
        MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}}};
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    TaskCreation creation{state, true, {}};
    // The pointer to the calendars is what links the window to the accounts: the host below takes
    // its meeting actions from here, so a save through the host ends up in them.
    MainWindowActions actions{state, creation, *defaults, true, {}, {}, {}, &calendars};
    TodayTimelineWindowHost host{actions.timelinePlacements(), actions.timelineMeetings(), nullptr,
                                 QUuid::createUuid(), *defaults};
};

} // namespace

TEST_F(TimelineMeetingCalendarsTest, TheConnectedCalendarAccountsAreTheDestinations)
{
    // Five tokens give four destinations. The mail account is left out although its token has the
    // events scope, because it was connected for email and not for the calendar.
    connect({googleToken(QStringLiteral("Ana@Example.com"), ConnectedAppFeature::calendar,
                         QStringList{QStringLiteral("openid"), googleEvents}),
             googleToken(
                 QStringLiteral("bia@example.com"), ConnectedAppFeature::calendar,
                 QStringList{QStringLiteral("https://www.googleapis.com/auth/calendar.readonly")}),
             googleToken(QStringLiteral("mail@example.com"), ConnectedAppFeature::email,
                         QStringList{googleEvents})},
            {microsoftToken(QStringLiteral("ana@contoso.com"),
                            QStringList{QStringLiteral("Calendars.ReadWrite")}),
             microsoftToken(QStringLiteral("leo@contoso.com"), std::nullopt)});

    using P = TimelineMeetingDestinationProvider;
    using A = TimelineMeetingDestinationAccess;
    // The id is in lower case while the account keeps the spelling it was connected with. Bia, who
    // granted reading only, and Leo, with no recorded grant, are still listed, but have to
    // reconnect before a meeting can go to them.
    const QList<TimelineMeetingDestination> expected{
        {QStringLiteral("google:ana@example.com"), P::google, QStringLiteral("Google Calendar"),
         QStringLiteral("Ana@Example.com"), A::writable},
        {QStringLiteral("google:bia@example.com"), P::google, QStringLiteral("Google Calendar"),
         QStringLiteral("bia@example.com"), A::requiresReconnect},
        {QStringLiteral("microsoft:ana@contoso.com"), P::microsoft,
         QStringLiteral("Microsoft Calendar"), QStringLiteral("ana@contoso.com"), A::writable},
        {QStringLiteral("microsoft:leo@contoso.com"), P::microsoft,
         QStringLiteral("Microsoft Calendar"), QStringLiteral("leo@contoso.com"),
         A::requiresReconnect},
    };
    EXPECT_EQ(host.creationInputs().meetingDestinations, expected);

    // A disconnected account is no longer offered, and nothing is sent to it.
    resultOf(credentials.remove<GoogleToken>(QStringLiteral("Ana@Example.com"),
                                             ConnectedAppFeature::calendar));
    EXPECT_TRUE(TestSupport::waitUntilFinished(calendars.reload()));
    // Of the four only Ana's Google account went. Her Microsoft account stays, as it is a
    // destination of its own.
    EXPECT_EQ(host.creationInputs().meetingDestinations.size(), 3);
    EXPECT_EQ(save(draft(QStringLiteral("google:ana@example.com"))),
              TimelineMeetingSaveResult::unavailable(TimelineMeetingActions::notWritableMessage));
    // Bia is still among the destinations, yet gets the same refusal as the removed account: being
    // listed is not enough, the access has to be writable.
    EXPECT_EQ(save(draft(QStringLiteral("google:bia@example.com"))),
              TimelineMeetingSaveResult::unavailable(TimelineMeetingActions::notWritableMessage));
    // Also shows that both reloads built the destinations without a request to the server.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TimelineMeetingCalendarsTest, AGoogleMeetingIsInsertedOnceAndAResendReusesItsID)
{
    connect({googleToken(QStringLiteral("Ana@Example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {});
    const TimelineMeetingDraft meeting = draft(QStringLiteral("google:ana@example.com"));

    // The connection changes while the insert is in flight: the outcome cannot be known.
    server.replyTo("POST", googleInsertPath, {200, "{}", {}, true});
    // The future is kept and not waited on: its reply is held back until release(), so waiting
    // here would block.
    const auto first = host.creationInputs().saveMeeting(meeting);
    // The request has to have arrived before the connection changes. Otherwise the change could
    // come before the insert was sent, which is a different case from the one tested.
    ASSERT_TRUE(server.waitForRequests(1));
    connections.didConnect(ConnectedAppConnectionKey::of(
        ConnectedAppID::google, QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar));
    // The server now answers 200, and the save still may not report success, because the
    // connection it was sent under has changed.
    server.release();
    EXPECT_EQ(resultOf(first), TimelineMeetingSaveResult::unavailable(
                                   TimelineMeetingSaveFailurePolicy::inconclusiveMessage));

    // The resend finds the event the first one made.
    const QByteArray eventID = "0f8fad5bd9cb469fa16570867728950e";
    // The event id is the attempt's identifier without its hyphens, so the second insert collides
    // and is answered 409. The conflict alone does not settle the matter: the event is then
    // fetched by that id, and finding it turns the retry into a success.
    server.replyTo("POST", googleInsertPath, {409, R"({"error":{"code":409}})"});
    server.replyTo("GET", googleInsertPath + "/" + eventID, {200, R"({"id":")" + eventID + "\"}"});
    EXPECT_EQ(resultOf(actions.timelineMeetings().retryTimelineMeeting(meeting)),
              TimelineMeetingSaveResult::saved());

    // The lookup is a GET to a longer path and is not counted, so two means the first insert and
    // one resend.
    const QList<RecordedRequest> inserts = requestsTo("POST", googleInsertPath);
    ASSERT_EQ(inserts.size(), 2);
    for (const RecordedRequest& insert : inserts) {
        // The target includes the query, which is how the request to notify nobody is checked.
        EXPECT_EQ(insert.target, googleInsertPath + "?sendUpdates=none");
        EXPECT_EQ(insert.headers.value("authorization"), "Bearer ya29.Ana@Example.com");
        const QJsonObject body = QJsonDocument::fromJson(insert.body).object();
        EXPECT_EQ(body.value(QStringLiteral("id")).toString().toLatin1(), eventID);
        EXPECT_EQ(body.value(QStringLiteral("summary")).toString(), meeting.title);
    }
    // Equal byte for byte: the resend is built from the same draft and must not bring in anything
    // new, such as another id.
    EXPECT_EQ(inserts[0].body, inserts[1].body);
}

TEST_F(TimelineMeetingCalendarsTest, AGraphMeetingCarriesItsTransactionID)
{
    connect({}, {microsoftToken(QStringLiteral("Ana@Contoso.com"),
                                QStringList{QStringLiteral("Calendars.ReadWrite")})});
    server.replyTo("POST", "/v1.0/me/events", {201, R"({"id":"created"})"});

    EXPECT_EQ(save(draft(QStringLiteral("microsoft:ana@contoso.com"))),
              TimelineMeetingSaveResult::saved());
    const QList<RecordedRequest> inserts = requestsTo("POST", "/v1.0/me/events");
    ASSERT_EQ(inserts.size(), 1);
    EXPECT_EQ(inserts[0].headers.value("authorization"), "Bearer eyJ.Ana@Contoso.com");
    // Graph receives the identifier with its hyphens, in a field of its own, whereas Google
    // receives it without them as the event's id.
    EXPECT_EQ(QJsonDocument::fromJson(inserts[0].body)
                  .object()
                  .value(QStringLiteral("transactionId"))
                  .toString(),
              QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));

    // A refusal carries Graph's text and leaves the attempt open to a retry.
    server.replyTo("POST", "/v1.0/me/events", {403, R"({"error":{"code":"ErrorAccessDenied"}})"});
    // The same draft goes out again, so this is the same attempt, now met by the 403 that replaced
    // the 201 reply.
    const TimelineMeetingSaveResult refused =
        save(draft(QStringLiteral("microsoft:ana@contoso.com")));
    EXPECT_EQ(refused.kind, TimelineMeetingSaveResult::Kind::unavailable);
    EXPECT_FALSE(refused.message.isEmpty());
}

TEST_F(TimelineMeetingCalendarsTest, AMovedMeetingIsPatchedInItsCalendar)
{
    connect({googleToken(QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {microsoftToken(QStringLiteral("ana@contoso.com"),
                            QStringList{QStringLiteral("Calendars.ReadWrite")})});
    struct Case {
        const char* name;
        CalendarEventProvider provider;
        QString account;
        QByteArray path;
        int status;
        bool moved;
    };
    // The Google path names the calendar that holds the event, while the Graph path has only the
    // event id, although both markers carry the same calendar. The last case repeats the first
    // one's path with a 404, so only the server's answer differs.
    const Case cases[] = {
        {"google", CalendarEventProvider::google, QStringLiteral("ana@example.com"),
         "/calendar/v3/calendars/team@example.com/events/ev1", 200, true},
        {"graph", CalendarEventProvider::microsoft, QStringLiteral("ana@contoso.com"),
         "/v1.0/me/events/ev1", 200, true},
        {"google refusal", CalendarEventProvider::google, QStringLiteral("ana@example.com"),
         "/calendar/v3/calendars/team@example.com/events/ev1", 404, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is shared by all cases. Without this, the success message of an earlier round
        // would still be there when the refusal expects none.
        state.setInfoMessage(std::nullopt);
        state.setSaveErrorMessage(std::nullopt);
        server.replyTo("PATCH", c.path, {c.status, "{}"});
        TimelineMarker marker;
        marker.id = QStringLiteral("external:ev1");
        marker.date = hourUTC(14);
        marker.endDate = hourUTC(15);
        marker.calendarEvent =
            CalendarEventSummary{.sourceID = QStringLiteral("ev1"),
                                 .provider = c.provider,
                                 .sourceAccountID = c.account,
                                 .sourceCalendarID = QStringLiteral("team@example.com")};
        // The server's list grows across rounds, so the move is measured against this count:
        // exactly one request, with no read before it.
        const qsizetype before = server.requests().size();

        // The meeting goes from 14:00–15:00 to 16:00–17:00, and the future's value says whether
        // the calendar accepted it.
        EXPECT_EQ(resultOf(host.moveMeeting(marker, {hourUTC(16), hourUTC(17)})), c.moved);
        ASSERT_EQ(server.requests().size(), before + 1);
        const RecordedRequest& patch = server.requests().constLast();
        EXPECT_EQ(patch.method, "PATCH");
        EXPECT_EQ(patch.path, c.path);
        const QJsonObject start =
            QJsonDocument::fromJson(patch.body).object().value(QStringLiteral("start")).toObject();
        // Only the date and time are compared, which leaves each provider free to add its own
        // fraction or zone after them.
        EXPECT_TRUE(start.value(QStringLiteral("dateTime"))
                        .toString()
                        .contains(QStringLiteral("2026-03-10T16:00:00")));
        if (c.moved) {
            EXPECT_EQ(state.infoMessage(), TimelineMeetingActions::movedMessage);
            EXPECT_FALSE(state.saveErrorMessage());
        } else {
            EXPECT_FALSE(state.infoMessage());
            EXPECT_TRUE(state.saveErrorMessage());
        }
    }

    // A meeting of no known calendar moves nowhere.
    TimelineMarker unknown;
    // With no calendarEvent the id is all there is to go by, and these calendars were built
    // without a desktop client that could resolve it. The move fails with a message and before a
    // request is sent.
    unknown.id = QStringLiteral("apple:ev2");
    const qsizetype before = server.requests().size();
    EXPECT_FALSE(resultOf(host.moveMeeting(unknown, {hourUTC(16), hourUTC(17)})));
    EXPECT_EQ(state.saveErrorMessage(), TimelineMeetingCalendars::unknownOriginMessage);
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(TimelineMeetingCalendarsTest, TheDesktopCalendarComesFirstTakesTheMeetingOnceAndMovesIt)
{
    InMemoryDesktopCalendar calendar;
    // A reference to the store that the worker writes to, so that the test can set it up and look
    // at the result directly.
    InMemorySystemCalendarStore& desktop = calendar.store;
    desktop.calendarList = {{QStringLiteral("work"), QStringLiteral("Trabalho"), true}};
    desktop.defaultCalendar = QStringLiteral("work");
    DesktopCalendarAllowed connection;
    SystemCalendarClient apple(calendar.worker, connection, *defaults, ProcessFlags{});
    ConnectedMeetingCalendars withApple{ConnectedMeetingCalendars::Services{
        credentials, transport, google, microsoft, server.baseUrl(), {}, &apple}};
    // Second set of actions over the fixture's state and creation; its messages therefore appear
    // in the same state that the end of the test checks.
    MainWindowActions appleActions{state, creation, *defaults, true, {}, {}, {}, &withApple};
    const TimelineMeetingActions& meetings = appleActions.timelineMeetings();
    EXPECT_TRUE(TestSupport::waitUntilFinished(withApple.reload()));

    // The id is the prefix followed by the calendar's own identifier, "work". The desktop calendar
    // has no account, hence the nullopt.
    const TimelineMeetingDestination expected{QStringLiteral("apple-calendar:work"),
                                              TimelineMeetingDestinationProvider::systemCalendar,
                                              QStringLiteral("Calendário do sistema"), std::nullopt,
                                              TimelineMeetingDestinationAccess::writable};
    EXPECT_EQ(meetings.destinations(), QList<TimelineMeetingDestination>{expected});

    const TimelineMeetingDraft meeting = draft(expected.id);
    EXPECT_EQ(resultOf(meetings.saveTimelineMeeting(meeting)), TimelineMeetingSaveResult::saved());
    // The retry reports success without adding a second event. The attempt's marker, written into
    // the event's notes, is the trace by which the first save can be recognised.
    EXPECT_EQ(resultOf(meetings.retryTimelineMeeting(meeting)), TimelineMeetingSaveResult::saved());
    ASSERT_EQ(desktop.storedEvents.size(), 1);
    EXPECT_TRUE(desktop.storedEvents[0].notes.value_or(QString()).contains(
        SystemCalendarClient::meetingMarker(meeting.creationAttemptID)));

    TimelineMarker marker;
    // A desktop meeting is found by its id alone, the prefix followed by the stored identifier;
    // unlike the Google and Graph markers it needs no calendarEvent.
    marker.id = QStringLiteral("apple:") + desktop.storedEvents[0].identifier;
    marker.date = hourUTC(14);
    marker.endDate = hourUTC(15);
    EXPECT_TRUE(resultOf(meetings.moveTimelineMeeting(marker, {hourUTC(16), hourUTC(17)})));
    EXPECT_EQ(desktop.storedEvents[0].start, hourUTC(16));
    EXPECT_EQ(state.infoMessage(), TimelineMeetingActions::movedMessage);
    // The whole save, retry and move stayed on the desktop, although the server stands ready for
    // the other providers.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TimelineMeetingCalendarsTest, TheTodayTimelineShowsTheConnectedCalendarsOnceRead)
{
    connect({googleToken(QStringLiteral("Ana@Example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {});
    servePlanning("2026-03-10T12:00:00Z", "2026-03-10T13:00:00Z");
    FeedCalendarDaySource days(calendars.feed(), nullptr, clock);
    // Declared after the source it reads from, so the board is destroyed first.
    TodayTimelineBoard board(*defaults, host, clock);
    board.calendarSource = &days;
    // The board does not wait for a read. This callback makes it ask again when one lands, and
    // without it the markers would stay empty after the first call.
    days.whenRead(&board, [&board] { board.loadIntegrationMarkers(); });
    board.loadIntegrationMarkers();
    EXPECT_TRUE(board.integration().markers.isEmpty());

    ASSERT_TRUE(TestSupport::waitFor([&] { return !board.integration().markers.isEmpty(); }));
    const TimelineMarker& marker = board.integration().markers.constFirst();
    EXPECT_EQ(marker.label, QStringLiteral("Planejamento"));
    // The equality is between instants, so 12:00Z matches whatever zone the marker's date is
    // expressed in.
    EXPECT_EQ(marker.date, hourUTC(12));
    ASSERT_TRUE(marker.calendarEvent);
    EXPECT_EQ(marker.calendarEvent->sourceAccountID, QStringLiteral("ana@example.com"));
    EXPECT_FALSE(board.integration().coverageWarning);

    // Asked again, the day is served from the kept read; a saved meeting reads it anew.
    const qsizetype reads = server.requests().size();
    board.loadIntegrationMarkers();
    EXPECT_EQ(server.requests().size(), reads);
    // A saved meeting makes the kept read out of date. The new read costs two requests, the
    // calendar list and the events, hence reads + 2 below.
    Platform::NotificationCenter::defaultCenter().post(
        TimelineMeetingCalendars::didSaveNotification);
    ASSERT_TRUE(server.waitForRequests(reads + 2));
}

TEST_F(TimelineMeetingCalendarsTest, TheUpcomingRangeMergesTheDesktopCalendarWithTheConnectedOnes)
{
    connect({googleToken(QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {});
    servePlanning("2026-03-11T12:00:00Z", "2026-03-11T13:00:00Z");
    InMemoryDesktopCalendar desktop;
    desktop.store.calendarList = {{QStringLiteral("home"), QStringLiteral("Casa"), true}};
    SystemCalendarEvent dentist;
    dentist.calendarIdentifier = QStringLiteral("home");
    dentist.title = QStringLiteral("Dentista");
    dentist.start = hourUTC(15).addDays(1);
    dentist.end = hourUTC(16).addDays(1);
    // save returns an optional error, so nullopt means the event was stored.
    ASSERT_EQ(desktop.save(dentist), std::nullopt);
    DesktopCalendarAllowed connection;
    SystemCalendarClient apple(desktop.worker, connection, *defaults, ProcessFlags{});
    FeedCalendarDaySource days(calendars.feed(), &apple, clock);
    bool toldChange = false;
    days.whenRead(&days, [&toldChange] { toldChange = true; });
    // Every call takes a new snapshot, so the helper follows what the source holds now; a snapshot
    // can also start a read when the range has none.
    const auto titles = [&] {
        QStringList found;
        for (const ExternalCalendarEvent& event :
             days.snapshot(hourUTC(0), hourUTC(0).addDays(7)).events)
            found.append(event.summary.title);
        return found;
    };

    EXPECT_TRUE(days.snapshot(hourUTC(0), hourUTC(0).addDays(7)).isPending)
        << "the range is pending until both calendars answered";
    // Pending ends only when the server and the desktop worker have both answered, so the range is
    // asked for again until then.
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return !days.snapshot(hourUTC(0), hourUTC(0).addDays(7)).isPending; },
        TestSupport::patienceMs));
    // Merged by start and not grouped by calendar: Google's event is at 12:00 and the desktop's at
    // 15:00 on 11 March, which also puts the dentist at index 1 below.
    EXPECT_EQ(titles(), QStringList({"Planejamento", "Dentista"}));
    const ExternalCalendarEvent desktopEvent =
        days.snapshot(hourUTC(0), hourUTC(0).addDays(7)).events[1];
    EXPECT_EQ(desktopEvent.summary.provider, CalendarEventProvider::systemCalendar);
    EXPECT_EQ(desktopEvent.summary.calendarName, QStringLiteral("Casa"));

    // Written by another program meanwhile, it is there once the read its change started lands.
    SystemCalendarEvent lunch = dentist;
    // The event starts as a copy of the dentist's. An empty identifier makes the save add a new
    // event instead of addressing an existing one.
    lunch.identifier.clear();
    lunch.title = QStringLiteral("Almoço");
    lunch.start = hourUTC(10);
    lunch.end = hourUTC(11);
    // The first read has already set the flag, so it is reset before the save; otherwise the wait
    // below would pass at once.
    toldChange = false;
    ASSERT_EQ(desktop.save(lunch), std::nullopt);
    ASSERT_TRUE(TestSupport::waitFor([&] { return toldChange; }, TestSupport::patienceMs))
        << "the readers are told to ask again";
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return titles().size() == 3; }, TestSupport::patienceMs));
    // Lunch was written last but is on 10 March at 10:00, before both meetings of the 11th, so it
    // comes first.
    EXPECT_EQ(titles(), QStringList({"Almoço", "Planejamento", "Dentista"}));
}

TEST_F(TimelineMeetingCalendarsTest, ADesktopReadBegunBeforeAConnectionChangeIsNeverShown)
{
    InMemoryDesktopCalendar desktop;
    desktop.store.calendarList = {{QStringLiteral("home"), QStringLiteral("Casa"), true}};
    SystemCalendarEvent dentist;
    dentist.calendarIdentifier = QStringLiteral("home");
    dentist.title = QStringLiteral("Dentista");
    dentist.start = hourUTC(15);
    dentist.end = hourUTC(16);
    desktop.store.storedEvents = {dentist};
    DesktopCalendarAllowed connection;
    SystemCalendarClient apple(desktop.worker, connection, *defaults, ProcessFlags{});
    FeedCalendarDaySource days(calendars.feed(), &apple, clock);
    bool showedTheOldEvent = false;
    // Looks at every snapshot the test receives, the ones taken inside the callback below
    // included, so that even a brief appearance of the old event is recorded and not just the
    // final state.
    const auto read = [&] {
        const CalendarDaySource::Snapshot snapshot =
            days.snapshot(hourUTC(0), hourUTC(0).addDays(1));
        for (const ExternalCalendarEvent& event : snapshot.events)
            showedTheOldEvent = showedTheOldEvent || event.summary.title == u"Dentista";
        return snapshot;
    };
    days.whenRead(&days, [&] { read(); });

    // The store is busy: the range's read waits behind that call, and then the event goes.
    HeldStoreCall busy(desktop.worker);
    EXPECT_TRUE(read().isPending);
    // The worker takes its calls in turn: the held one, the range's read, then this removal. The
    // read therefore still finds the event, and only discarding its result can keep it off the
    // screen. Clearing on the worker also keeps the store from being changed while a read uses it.
    const QFuture<bool> removed = desktop.worker.run([&](SystemCalendarStore&) {
        desktop.store.storedEvents.clear();
        return true;
    });
    // Posted while the worker is still held, so the change falls between the start of the read and
    // its result.
    Platform::NotificationCenter::defaultCenter().post(
        ConnectedAppLifecycle::didChangeNotification);
    busy.letGo();
    // Once the removal is done, a read that starts later finds an empty store, so the empty answer
    // expected below is the true one.
    ASSERT_TRUE(resultOf(removed));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !read().isPending; }, TestSupport::patienceMs));
    EXPECT_TRUE(read().events.isEmpty());
    EXPECT_FALSE(showedTheOldEvent);
    EXPECT_TRUE(busy.call.isFinished());
}

TEST_F(TimelineMeetingCalendarsTest, WithNoAccountConnectedANewRangeAnswersAtOnceWhileFresh)
{
    FeedCalendarDaySource days(calendars.feed(), nullptr, clock);
    int told = 0;
    days.whenRead(&days, [&told] { ++told; });
    // Seven days from the given offset, so each new number is a range that has not been asked for
    // before: range(1) runs from 11 to 18 March.
    const auto range = [&](int day) {
        return days.snapshot(hourUTC(0).addDays(day), hourUTC(0).addDays(day + 7));
    };

    EXPECT_TRUE(range(0).isPending) << "the first read has to find that no account is connected";
    ASSERT_TRUE(TestSupport::waitFor([&] { return !range(0).isPending; }, TestSupport::patienceMs));
    // Kept as a baseline, so that the count further down shows how many more reads landed.
    const int toldByTheFirstRead = told;
    EXPECT_FALSE(range(1).isPending) << "that read answers the next range";
    EXPECT_TRUE(range(1).events.isEmpty());

    // Past that read's two minutes a range is read again. The keyring answers in the order
    // asked, so a read the range before had started would have landed first.
    clock.set(clock.now().addSecs(FeedCalendarDaySource::freshSeconds));
    // The clock moved by exactly freshSeconds, and the earlier answer already no longer counts:
    // freshness ends at that age and not after it.
    EXPECT_TRUE(range(2).isPending);
    ASSERT_TRUE(TestSupport::waitFor([&] { return !range(2).isPending; }, TestSupport::patienceMs));
    EXPECT_EQ(told, toldByTheFirstRead + 1) << "the range answered at once started no read";
    EXPECT_FALSE(range(3).isPending) << "the new read that found no account answers";

    // A connection change drops it; a read that finds an account answers no other range.
    connect({googleToken(QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {});
    servePlanning("2026-03-14T12:00:00Z", "2026-03-14T13:00:00Z");
    Platform::NotificationCenter::defaultCenter().post(
        ConnectedAppLifecycle::didChangeNotification);
    // range(4) begins on 14 March, the day of the served event, so the meeting is inside it.
    EXPECT_TRUE(range(4).isPending);
    ASSERT_TRUE(TestSupport::waitFor([&] { return !range(4).isPending; }, TestSupport::patienceMs));
    EXPECT_EQ(range(4).events.size(), 1) << "the connected account's meeting is read";
    // With an account connected, a read speaks only for the range it asked about, so the next
    // range needs its own.
    EXPECT_TRUE(range(5).isPending);
}

TEST_F(TimelineMeetingCalendarsTest, TheDayIsKeptForTheLocalDateNotTheUniversalOne)
{
    // 20:59:30 and 21:00:30 in São Paulo: one local day across midnight UTC.
    const QDateTime before(QDate(2026, 3, 10), QTime(23, 59, 30), Qt::UTC);
    // One minute on is 00:00:30 UTC on 11 March.
    const QDateTime after = before.addSecs(60);
    // Worked out from the machine's own zone, so the test holds anywhere: in São Paulo both
    // instants share a date and the kept event is expected, while under UTC the date changes and
    // nothing is kept yet.
    const bool oneLocalDay = before.toLocalTime().date() == after.toLocalTime().date();
    clock.set(before);
    connect({googleToken(QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {});
    servePlanning("2026-03-10T23:00:00Z", "2026-03-10T23:30:00Z");
    FeedCalendarDaySource days(calendars.feed(), nullptr, clock);
    // The first call returns empty and starts the read whose result the wait below picks up.
    EXPECT_TRUE(days.todaySnapshot(before).events.isEmpty());
    ASSERT_TRUE(TestSupport::waitFor([&] { return days.todaySnapshot(before).events.size() == 1; },
                                     TestSupport::patienceMs));

    clock.set(after);
    EXPECT_EQ(days.todaySnapshot(after).events.size(), oneLocalDay ? 1 : 0)
        << "within the same local day the kept read answers";
}

TEST_F(TimelineMeetingCalendarsTest, ThePlannerShowsItsMeetingsLoadAndItsOverviewAwaitsThem)
{
    connect({googleToken(QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {});
    servePlanning("2026-03-11T12:00:00Z", "2026-03-11T13:00:00Z");
    FeedCalendarDaySource days(calendars.feed(), nullptr, clock);
    // No model can answer here, so the overview that the test waits for has to come about without
    // one.
    Platform::UnavailableLanguageModel languageModel;
    Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};
    UpcomingPlannerPageModel planner{{*defaults, clock, {}, languageModel, skills, &days, nullptr}};
    UpcomingPlannerView view(planner, clock, [] { return TimelineCreationInputs{}; });
    const auto meetings = [&planner] {
        return std::count_if(planner.items().begin(), planner.items().end(), [](const auto& item) {
            return item.kind == UpcomingCalendarItemKind::meeting;
        });
    };

    // The week's first read is under way: it says so, and is not a partial agenda.
    ASSERT_NE(planner.mode(), UpcomingCalendarMode::all);
    EXPECT_TRUE(planner.isLoadingMeetings());
    // The view is never shown, so isVisible would be false for all its children. isVisibleTo tells
    // whether the label would appear if the view did.
    EXPECT_TRUE(view.loadingLabel()->isVisibleTo(&view));
    EXPECT_EQ(view.loadingLabel()->text(), QStringLiteral("Atualizando reuniões e eventos…"));
    EXPECT_FALSE(view.partialAgendaRow()->isVisibleTo(&view));
    EXPECT_EQ(meetings(), 0);
    // The overview asked for meanwhile counts the meeting once its days are read.
    planner.requestOverview(2);
    EXPECT_TRUE(planner.isGeneratingOverview());
    EXPECT_FALSE(planner.overviewReport());
    ASSERT_TRUE(TestSupport::waitFor([&] { return planner.overviewReport().has_value(); },
                                     TestSupport::patienceMs));
    // The request was made while the items held no meeting. A count of one shows that the overview
    // waited for the read and did not use what was there when it was asked for.
    EXPECT_EQ(planner.overviewReport()->snapshot.meetingCount, 1);
    EXPECT_TRUE(planner.overviewReport()->snapshot.calendarDataComplete);
    EXPECT_FALSE(planner.isGeneratingOverview());

    // Waited for separately, because a finished overview does not by itself say that the page has
    // left its loading state.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !planner.isLoadingMeetings(); },
                                     TestSupport::patienceMs));
    EXPECT_EQ(meetings(), 1);
    EXPECT_FALSE(view.loadingLabel()->isVisibleTo(&view));
    EXPECT_FALSE(view.partialAgendaRow()->isVisibleTo(&view));

    // A click on the meeting's card asks for its event, as its accessible press does.
    const QList<UpcomingDayColumns::Card>& cards = view.dayColumns()->cards();
    const auto card = std::find_if(cards.begin(), cards.end(), [](const auto& shown) {
        return shown.item.kind == UpcomingCalendarItemKind::meeting;
    });
    ASSERT_NE(card, cards.end());
    QSignalSpy opened(&view, &UpcomingPlannerView::eventRequested);
    // The card is painted by the columns widget and is not a widget itself, so the click goes to
    // the columns at the centre of the card's rectangle.
    QTest::mouseClick(view.dayColumns(), Qt::LeftButton, {}, card->rect.center().toPoint());
    ASSERT_EQ(opened.size(), 1);
    const auto event = opened.first().first().value<CalendarEventSummary>();
    EXPECT_EQ(event.title, QStringLiteral("Planejamento"));
    EXPECT_EQ(event.sourceAccountID, QStringLiteral("ana@example.com"));
    view.dayColumns()->pressAccessibleCard(card->item.id);
    EXPECT_EQ(opened.size(), 2);
}

// Read ahead once the window's start settled, the week's meetings are kept: a planner made
// after shows them from its first frame, without the loading row, and reads nothing again.
TEST_F(TimelineMeetingCalendarsTest, APlannerMadeAfterItsMeetingsWereReadAheadShowsThemAtOnce)
{
    connect({googleToken(QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {});
    servePlanning("2026-03-11T12:00:00Z", "2026-03-11T13:00:00Z");
    FeedCalendarDaySource days(calendars.feed(), nullptr, clock);
    int landed = 0;
    days.whenRead(&days, [&landed] { ++landed; });
    // Takes the same settings, time and calendar as the planner below. The range read here has to
    // be the one the planner asks for, or its first frame would be loading again.
    UpcomingPlannerPageModel::readMeetingsAhead(days, *defaults, clock.now(),
                                                TaskCalendar::current());
    ASSERT_TRUE(TestSupport::waitFor([&] { return landed > 0; }, TestSupport::patienceMs));
    // Counts only the events requests; the calendar list's path ends differently and is left out.
    const auto eventReads = [this] {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
                             [](const RecordedRequest& request) {
                                 return request.method == "GET" && request.path.endsWith("/events");
                             });
    };
    const auto readAhead = eventReads();
    // Without this, the comparison at the end could hold with zero reads on both sides and prove
    // nothing.
    ASSERT_GT(readAhead, 0);

    Platform::UnavailableLanguageModel languageModel;
    Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};
    UpcomingPlannerPageModel planner{{*defaults, clock, {}, languageModel, skills, &days, nullptr}};
    UpcomingPlannerView view(planner, clock, [] { return TimelineCreationInputs{}; });
    // As the page's first showing does.
    planner.refresh();
    // Checked straight after the refresh with no wait in between: the kept read has to answer
    // within the call itself.
    EXPECT_FALSE(planner.isLoadingMeetings());
    EXPECT_FALSE(view.loadingLabel()->isVisibleTo(&view));
    EXPECT_TRUE(planner.meetingsAreComplete());
    EXPECT_EQ(std::count_if(planner.items().begin(), planner.items().end(),
                            [](const UpcomingCalendarItem& item) {
                                return item.kind == UpcomingCalendarItemKind::meeting;
                            }),
              1);
    EXPECT_EQ(eventReads(), readAhead) << "the page read nothing again";
}

// With no account, the week's first read lands with no meeting: only the loading row goes, the
// days' entries and cards stay as first laid out.
TEST_F(TimelineMeetingCalendarsTest, ThePlannerWithoutMeetingsEndsItsLoadingWithItsDaysAsLaidOut)
{
    FeedCalendarDaySource days(calendars.feed(), nullptr, clock);
    Platform::UnavailableLanguageModel languageModel;
    Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};
    UpcomingPlannerPageModel planner{{*defaults, clock, {}, languageModel, skills, &days, nullptr}};
    UpcomingPlannerView view(planner, clock, [] { return TimelineCreationInputs{}; });
    // A task for the next day gives the columns a card; with no cards at all, the comparison at
    // the end would have nothing to compare.
    auto* task = store.insert<IssueTask>(IssueTask::Fields{
        .title = QStringLiteral("Revisar contrato"), .scheduledAt = clock.now().addDays(1)});
    ASSERT_TRUE(store.context().save().ok());
    planner.setTasks({task}, {task});
    ASSERT_TRUE(planner.isLoadingMeetings());
    ASSERT_FALSE(view.dayColumns()->cards().isEmpty());
    EXPECT_TRUE(view.loadingLabel()->isVisibleTo(&view));
    // Copied on purpose: a reference to the view's list would change with it, and the comparison
    // would be of the list with itself.
    const QList<UpcomingDayColumns::Card> cards = view.dayColumns()->cards();
    // The spies start after setTasks, so they count only what the landing read emits: one change
    // of the read state and no change of the items.
    QSignalSpy laidOut(&planner, &UpcomingPlannerPageModel::changed);
    QSignalSpy readState(&planner, &UpcomingPlannerPageModel::meetingsReadChanged);

    ASSERT_TRUE(TestSupport::waitFor([&] { return !planner.isLoadingMeetings(); },
                                     TestSupport::patienceMs));
    EXPECT_FALSE(view.loadingLabel()->isVisibleTo(&view));
    EXPECT_FALSE(view.partialAgendaRow()->isVisibleTo(&view));
    EXPECT_TRUE(planner.meetingsAreComplete());
    EXPECT_EQ(readState.count(), 1);
    EXPECT_EQ(laidOut.count(), 0);
    ASSERT_EQ(view.dayColumns()->cards().size(), cards.size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(view.dayColumns()->cards()[i].item, cards[i].item);
        EXPECT_EQ(view.dayColumns()->cards()[i].rect, cards[i].rect);
    }
}

// "Organizar dia" on a fresh home at 15:09 local, with half-hour tasks: the desktop calendar's
// meeting at 15:30, the snack routine at 16:00 and a Google meeting at 16:45 each push a task on.
TEST_F(TimelineMeetingCalendarsTest, TheDayIsOrganisedAroundEveryCalendarsMeetingsAndTheMeals)
{
    const QDate day(2026, 3, 10);
    const auto local = [&](int hour, int minute = 0) {
        return QDateTime(day, QTime(hour, minute), TaskCalendar::current().timeZone());
    };
    // The server's JSON needs UTC times with a Z, while the scenario is written in the local times
    // that the meals follow.
    const auto utc = [](const QDateTime& time) {
        return time.toUTC().toString(Qt::ISODate).toLatin1();
    };
    connect({googleToken(QStringLiteral("ana@example.com"), ConnectedAppFeature::calendar,
                         QStringList{googleEvents})},
            {});
    servePlanning(utc(local(16, 45)).constData(), utc(local(17, 15)).constData());
    InMemoryDesktopCalendar desktop;
    desktop.store.calendarList = {{QStringLiteral("home"), QStringLiteral("Pessoal"), true}};
    SystemCalendarEvent client;
    client.calendarIdentifier = QStringLiteral("home");
    client.title = QStringLiteral("Reunião com cliente");
    client.start = local(15, 30);
    client.end = local(16);
    ASSERT_EQ(desktop.save(client), std::nullopt);
    DesktopCalendarAllowed connection;
    SystemCalendarClient apple(desktop.worker, connection, *defaults, ProcessFlags{});

    Platform::ManualClock afternoon(local(15, 9));
    // Only the store moves to the afternoon. The credentials and sign-in services stay on the
    // fixture's clock, against which the tokens' expiry was set.
    store.context().setClock(afternoon);
    // Gives the task a day but no time; a time is what the organiser has to assign.
    const auto todayTask = [&](const QString& title) {
        auto* task = store.insert<IssueTask>(IssueTask::Fields{
            .title = title, .scheduledDayKey = TaskCalendar::current().day(local(12)).rawValue()});
        EXPECT_TRUE(store.context().save().ok());
        return task;
    };
    IssueTask* drawer = todayTask(QStringLiteral("Organizar a gaveta"));
    IssueTask* mail = todayTask(QStringLiteral("Ler e-mails do dia"));
    QObject context;
    // The organiser does not know the calendars: it passes the current time to this function,
    // which reads the desktop and the connected accounts together.
    DayOrganizer organizer(state, *defaults, {.calendarEvents = [&](const QDateTime& now) {
                               return PlanningCalendarRead::today(&apple, calendars.feed(), now,
                                                                  &context);
                           }});
    organizer.organizeDay();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return !organizer.isRunning(); }, TestSupport::patienceMs));
    // From 15:09 only 21 minutes are left before the 15:30 meeting, too few for half an hour. That
    // meeting ends as the snack begins at 16:00, so the first opening is 16:15.
    EXPECT_EQ(drawer->scheduledAt(), local(16, 15)) << "past the desktop meeting and the snack";
    // The first task fills 16:15 to 16:45 exactly, up to the start of the Google meeting, so the
    // second begins when that meeting ends at 17:15. Blocks may touch without counting as a clash.
    EXPECT_EQ(mail->scheduledAt(), local(17, 15)) << "past the Google meeting";
    const QList<AppNotification*> notices = store.context().fetch<AppNotification>();
    // One notice covers the whole run, with the number of tasks placed in its text.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first()->body(),
              QStringLiteral("2 tarefas receberam horário, contornando reuniões e refeições."));

    // An account whose calendar cannot be read leaves the day as it is.
    server.replyTo("/calendar/v3/calendars/ana%40example.com/events", 500, "{}");
    // Added after the first run, so it is the one task without a time when the failing read comes.
    IssueTask* call = todayTask(QStringLiteral("Ligar para a gráfica"));
    organizer.organizeDay();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return !organizer.isRunning(); }, TestSupport::patienceMs));
    // The desktop calendar could still be read, but half of the meetings is not enough: the task
    // gets no time and a message explains why.
    EXPECT_EQ(call->scheduledAt(), std::nullopt);
    EXPECT_EQ(state.infoMessage(), DayOrganizer::incompleteCalendarMessage);
}

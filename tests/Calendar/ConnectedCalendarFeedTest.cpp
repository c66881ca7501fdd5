/*
 * Drives the external calendar feed from stored account tokens down to HTTP requests, with one
 * local server answering for both Google and Microsoft Graph. A test first stores a token for each
 * account and sets the server's replies, then reads a day's events or moves one. It checks the
 * feed's result and also the requests the server recorded, which show whose token was sent. The
 * fixture's services share one set of credentials, one clock and one transport.
 */
#include "Calendar/Feed/ConnectedCalendarSourceCatalog.h"
#include "Calendar/Feed/ExternalCalendarFeed.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"

#include "FutureResult.h"
#include "LocalHttpServer.h"

#include <gtest/gtest.h>

namespace ConnectedCalendarFeedTests {

// The feed never signs in: no page is ever opened.
class NoBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl&) override { return false; }
};

// The feed over the real account services: tokens in a keychain, the Google and Graph
// clients talking HTTP to a local server playing both.
class ConnectedCalendarFeedTest : public ::testing::Test {
protected:
    // Works for either token type, as both have the same fields. An ASSERT leaves only the
    // function it stands in, so a failed save is recorded as a failure but does not stop the
    // calling test.
    template <class Token> void store(const QString& email, const QString& accessToken)
    {
        Token token;
        token.accessToken = accessToken;
        token.refreshToken = QStringLiteral("refresh");
        token.email = email;
        // One hour after the test clock, which stands at 09:00 and is never moved here, so the
        // token is still valid at each request.
        token.expiresAt = clock.now().addSecs(3600);
        token.feature = ConnectedAppFeature::calendar;
        ASSERT_TRUE(resultOf(credentials.save(token, ConnectedAppFeature::calendar, false)));
    }

    // Asks for exactly one day, from midnight to midnight UTC on 10 March 2026. The catalog is
    // declared before the feed that uses it and so is destroyed after it.
    ExternalCalendarFeedSnapshot read()
    {
        // The server's address is passed for each service base URL, so no request leaves the
        // machine. The paths alone tell the services apart.
        ConnectedCalendarSourceCatalog catalog({credentials,
                                                google,
                                                microsoft,
                                                transport,
                                                server.baseUrl(),
                                                {server.baseUrl(), server.baseUrl()}});
        ExternalCalendarFeed feed(catalog, connections, {});
        return resultOf(feed.snapshot(QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC),
                                      QDateTime(QDate(2026, 3, 11), QTime(0, 0), Qt::UTC)));
    }

    // The order of these members matters, since C++ initialises them as declared. The credentials
    // take the keychain, defaults, clock and connections, and both account services take the
    // credentials, so each must follow what it refers to.
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    NoBrowser browser;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    GoogleAuth google{{transport, browser, credentials, *defaults, clock}};
    MicrosoftAuth microsoft{{transport, browser, credentials, *defaults, clock}};
};

// One failing account must not cost the user the events of the other: the snapshot carries the
// Google event and reports the failure as a count.
TEST_F(ConnectedCalendarFeedTest,
       AGoogleAccountReadAndAFailingMicrosoftOneGiveConfiguredTwoFailedOne)
{
    store<GoogleToken>(QStringLiteral("Ana@Example.com"), QStringLiteral("ya29.ana"));
    store<MicrosoftToken>(QStringLiteral("bob@contoso.com"), QStringLiteral("eyJ.bob"));
    server.replyTo("/calendar/v3/users/me/calendarList", 200,
                   R"({"items":[{"id":"ana@example.com","summary":"Ana","primary":true}]})");
    // The calendar id is an address, so its @ appears as %40 in the path. The event runs from
    // 12:00 to 13:00 UTC, inside the day that read asks for.
    server.replyTo("/calendar/v3/calendars/ana%40example.com/events", 200,
                   R"({"items":[{"id":"e1","summary":"Planejamento",
                       "start":{"dateTime":"2026-03-10T12:00:00Z"},
                       "end":{"dateTime":"2026-03-10T13:00:00Z"}}]})");
    server.replyTo("GET", "/v1.0/me/calendarView",
                   {401, R"({"error":{"code":"InvalidAuthenticationToken"}})"});

    const ExternalCalendarFeedSnapshot snapshot = read();
    // A source that fails still counts as configured, so the two numbers overlap: 2 configured, of
    // which 1 failed.
    EXPECT_EQ(snapshot.configuredSourceCount, 2);
    EXPECT_EQ(snapshot.failedSourceCount, 1);
    ASSERT_EQ(snapshot.events.size(), 1);
    EXPECT_EQ(snapshot.events[0].provider, ExternalCalendarProvider::google);
    EXPECT_EQ(snapshot.events[0].summary.title, QStringLiteral("Planejamento"));
    EXPECT_EQ(snapshot.events[0].summary.sourceAccountID, QStringLiteral("ana@example.com"));

    // Starts as false so that the test also fails if Graph was never asked. The Google check
    // inside the loop could not show that by itself, since it passes when no request matches.
    bool askedGraphWithBobsToken = false;
    for (const TestSupport::RecordedRequest& request : server.requests()) {
        if (request.path == "/v1.0/me/calendarView")
            askedGraphWithBobsToken = request.headers.value("authorization") == "Bearer eyJ.bob";
        if (request.path.startsWith("/calendar/v3/")) {
            EXPECT_EQ(request.headers.value("authorization"), "Bearer ya29.ana");
        }
    }
    EXPECT_TRUE(askedGraphWithBobsToken);
}

TEST_F(ConnectedCalendarFeedTest, AMoveIsSentByTheEventsOwnAccount)
{
    store<GoogleToken>(QStringLiteral("ana@example.com"), QStringLiteral("ya29.ana"));
    store<MicrosoftToken>(QStringLiteral("bob@contoso.com"), QStringLiteral("eyJ.bob"));
    server.replyTo("PATCH", "/calendar/v3/calendars/ana%40example.com/events/e1", {200, "{}"});
    server.replyTo("PATCH", "/v1.0/me/events/m1",
                   {403, R"({"error":{"code":"ErrorAccessDenied"}})"});
    // Built here rather than through read, which returns only a snapshot, while moving an event
    // needs the feed itself.
    ConnectedCalendarSourceCatalog catalog({credentials,
                                            google,
                                            microsoft,
                                            transport,
                                            server.baseUrl(),
                                            {server.baseUrl(), server.baseUrl()}});
    ExternalCalendarFeed feed(catalog, connections, {});
    const TimelineInterval moved{QDateTime(QDate(2026, 3, 11), QTime(14, 0), Qt::UTC),
                                 QDateTime(QDate(2026, 3, 11), QTime(15, 0), Qt::UTC)};

    // Filled in by hand, without reading the calendar first: provider, account, calendar and event
    // id are enough for the feed to find the service and the token.
    CalendarEventSummary event;
    event.provider = CalendarEventProvider::google;
    event.sourceID = QStringLiteral("e1");
    event.sourceCalendarID = QStringLiteral("ana@example.com");
    event.sourceAccountID = QStringLiteral("ana@example.com");
    // An empty optional means that the move succeeded; a value describes why it did not.
    EXPECT_EQ(resultOf(feed.reschedule(event, moved)), std::nullopt);
    // Needed before last(), which must not be called on an empty list.
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().last().method, "PATCH");
    EXPECT_EQ(server.requests().last().headers.value("authorization"), "Bearer ya29.ana");

    // The same event is turned into Bob's. Its calendar id still holds Ana's value, which does not
    // matter for this request: the Graph path names only the event.
    event.provider = CalendarEventProvider::microsoft;
    event.sourceID = QStringLiteral("m1");
    event.sourceAccountID = QStringLiteral("bob@contoso.com");
    const std::optional<ExternalCalendarMoveFailure> refused =
        resultOf(feed.reschedule(event, moved));
    ASSERT_TRUE(refused.has_value());
    // The 403 from Graph comes back as a failure of the service kind with a text to show, not as
    // an empty result that would pass for success.
    EXPECT_EQ(refused->kind, ExternalCalendarMoveFailure::Kind::service);
    EXPECT_FALSE(refused->description().isEmpty());
    // Shows that the refusal came from the request for m1 and that the feed did not stop before
    // asking the server.
    EXPECT_EQ(server.requests().last().target, "/v1.0/me/events/m1");
}

} // namespace ConnectedCalendarFeedTests

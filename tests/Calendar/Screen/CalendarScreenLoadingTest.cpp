// The calendar screen's loading against a local server playing Google Calendar and Microsoft
// Graph: both accounts merged by start, a complete result kept for two minutes, a partial one
// shown with its message and not kept, no account read without a connection, and a load the
// screen left behind publishing nothing, and the desktop's calendar merged in as it is now.
#include "Calendar/Screen/CalendarScreenLoading.h"
#include "../DesktopCalendarOnDefaults.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "InMemoryDesktopCalendar.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleDataCache.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "LocalHttpServer.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "TestCalendar.h"
#include "TestWait.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace screenloading {

// Google needs this list first; the ids in it decide which event paths are read next.
const QByteArray calendarList = "/calendar/v3/users/me/calendarList";
const QByteArray anaEvents = "/calendar/v3/calendars/ana%40example.com/events";
// Graph answers with the events in a single request, without a list of calendars first.
const QByteArray graphView = "/v1.0/me/calendarView";

// A page with one event whose id is also its title, so a list of titles tells which account each
// event came from. The arguments go into the JSON unescaped and must not contain quotes or
// backslashes.
QByteArray googlePage(const char* id, const char* start, const char* end)
{
    return QByteArray(R"({"items":[{"id":")") + id + R"(","summary":")" + id +
           R"(","start":{"dateTime":")" + start + R"("},"end":{"dateTime":")" + end + R"("}}]})";
}

// The same for Graph, whose times carry no offset: the zone stands in a field of its own, so 12:00
// with "UTC" beside it means 12:00Z.
QByteArray graphPage(const char* id, const char* start, const char* end)
{
    return QByteArray(R"({"value":[{"id":")") + id + R"(","subject":")" + id +
           R"(","isAllDay":false,"start":{"dateTime":")" + start +
           R"(","timeZone":"UTC"},"end":{"dateTime":")" + end + R"(","timeZone":"UTC"}}]})";
}

// Sign-in never runs here: every token is fresh.
class NoBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl&) override { return false; }
};

// The in-memory keychain, except that one chosen reading of a service's tokens finds nothing,
// as a store that answers without the item for a moment would.
class ForgetfulKeychain final : public Platform::Keychain {
public:
    // The one service whose readings are counted and forgotten; the others go straight to the
    // inner keychain.
    QString service;
    // Counted from 1, in readings of that service since reads was last set to zero.
    int forgottenRead = 0;
    int reads = 0;

    // The service is compared first, so the counter moves only for the chosen one. With
    // forgottenRead at 3, readings 3 and 4 find nothing and the fifth finds the item again. The
    // answer is an empty value, not an error, just as for an item that was not stored.
    Platform::Result<std::optional<QByteArray>, Platform::KeychainError>
    read(const QString& s, const QString& account) override
    {
        // The collection's read and the fallback to the older single item right after it.
        if (s == service && ++reads >= forgottenRead && reads <= forgottenRead + 1)
            return std::optional<QByteArray>();
        return inner.read(s, account);
    }
    // Writes and removals pass straight through, so the token stays stored while a reading misses
    // it.
    Platform::Result<void, Platform::KeychainError> write(const QString& s, const QString& account,
                                                          const QByteArray& data) override
    {
        return inner.write(s, account, data);
    }
    Platform::Result<void, Platform::KeychainError> remove(const QString& s,
                                                           const QString& account) override
    {
        return inner.remove(s, account);
    }
    Platform::Result<void, Platform::KeychainError> removeAll(const QString& s) override
    {
        return inner.removeAll(s);
    }
    // Neither counted nor forgotten: only read() can miss an item.
    Platform::Result<QList<QByteArray>, Platform::KeychainError> readAll(const QString& s) override
    {
        return inner.readAll(s);
    }

private:
    Platform::InMemoryKeychain inner;
};

// The cache, the credentials and the clock belong to the fixture, so several screens in one test
// share them as successive openings of the same screen would.
class CalendarScreenLoadingTest : public ::testing::Test {
protected:
    CalendarScreenLoadingTest()
    {
        // One Google event at 13:00Z and one Graph event at 12:00Z. Google's is read first but
        // starts later, so the merged order shows whether the result was sorted.
        server.replyTo(calendarList, 200,
                       R"({"items":[{"id":"ana@example.com","summary":"Ana","primary":true}]})");
        server.replyTo(anaEvents, 200,
                       googlePage("g1", "2026-12-15T13:00:00Z", "2026-12-15T14:00:00Z"));
        server.replyTo(
            "GET", graphView,
            {200, graphPage("m1", "2026-12-15T12:00:00.0000000", "2026-12-15T12:30:00.0000000")});
    }

    // The access token contains the address exactly as passed, so a request's Authorization header
    // tells which account it was made for.
    void connectGoogle(const QString& email = QStringLiteral("ana@example.com"),
                       bool primary = true)
    {
        GoogleToken token{QStringLiteral("ya29-") + email, QStringLiteral("r"),           email,
                          clock.now().addSecs(3600),       ConnectedAppFeature::calendar, {}};
        ASSERT_TRUE(GoogleTokenStore(keychain, GoogleToken::keychainService())
                        .save(token, ConnectedAppFeature::calendar, primary));
    }
    // The address has mixed case on purpose: the failure message is expected to show it as it was
    // saved. The token is stored directly, with no notification that an account was added.
    void connectMicrosoft()
    {
        MicrosoftToken token;
        token.accessToken = QStringLiteral("eyJ");
        token.email = QStringLiteral("Bia@X.io");
        token.expiresAt = clock.now().addSecs(3600);
        token.feature = ConnectedAppFeature::calendar;
        ASSERT_TRUE(MicrosoftTokenStore(keychain, MicrosoftToken::keychainService())
                        .save(token, ConnectedAppFeature::calendar, false));
    }

    // Each call makes a separate screen over the shared cache. All three service addresses point
    // at the local server.
    std::unique_ptr<CalendarScreenLoading> screen(SystemCalendarClient* desktopCalendar = nullptr)
    {
        return std::make_unique<CalendarScreenLoading>(CalendarScreenLoading::Services{
            CalendarCredentialAccess(credentials, *defaults, ProcessFlags{}), *defaults,
            credentials, eventCache, googleAuth, microsoftAuth, transport, clock,
            TestSupport::saoPauloCalendar, server.baseUrl(),
            MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}, desktopCalendar});
    }
    // Writes through the desktop store, as another program would, not through the client under
    // test. The times end in Z and are therefore read as UTC.
    void writeDesktopEvent(const QString& title, const char* start, const char* end,
                           std::optional<QString> url = std::nullopt)
    {
        SystemCalendarEvent event;
        event.calendarIdentifier = QStringLiteral("personal");
        event.title = title;
        event.start = QDateTime::fromString(QString::fromLatin1(start), Qt::ISODate);
        event.end = QDateTime::fromString(QString::fromLatin1(end), Qt::ISODate);
        event.url = std::move(url);
        ASSERT_EQ(desktopStore.save(event), std::nullopt);
    }
    // Finishing the future is not enough: events still queued are delivered here, before the
    // expectations look at the screen.
    static void wait(const QFuture<void>& future)
    {
        EXPECT_TRUE(TestSupport::waitUntilFinished(future));
        QCoreApplication::processEvents();
    }
    // In the order the screen holds them, so comparisons also check the sorting.
    static QStringList titles(const CalendarScreenLoading& loading)
    {
        QStringList found;
        for (const CalendarEventSummary& event : loading.events())
            found.append(event.title);
        return found;
    }

    // As members are built in this order, the keychain, defaults, clock and connections must stay
    // above the credentials, and the credentials above the two sign-in services that refer to
    // them.
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    NoBrowser browser;
    // Behaves as a plain in-memory keychain until a test picks a service and a reading to forget.
    ForgetfulKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // Stands still unless a test advances it, so a cached result ages only on purpose.
    Platform::ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    // Holds the last complete load. A second screen in the same test is answered from here while
    // it is fresh.
    GoogleDataCache<CalendarEventSummary> eventCache;
    GoogleAuth googleAuth{{transport, browser, credentials, *defaults, clock}};
    MicrosoftAuth microsoftAuth{{transport, browser, credentials, *defaults, clock}};
    InMemoryDesktopCalendar desktopStore;
    DesktopCalendarOnDefaults desktopConnection{*defaults};
};

TEST_F(CalendarScreenLoadingTest, MergesBothProvidersByStartAndKeepsACompleteLoadForTwoMinutes)
{
    connectGoogle();
    connectMicrosoft();
    auto loading = screen();
    wait(loading->show());
    EXPECT_EQ(titles(*loading), QStringList({"m1", "g1"})) << "by start, across providers";
    EXPECT_TRUE(loading->isConnected());
    EXPECT_FALSE(loading->isLoading());
    EXPECT_EQ(loading->errorMessage(), std::nullopt);
    const qsizetype read = server.requests().size();
    // The Google calendar list, Ana's events and the Graph view.
    EXPECT_EQ(read, 3);
    // The last request is the Graph one. Its window runs from 45 days before the clock's now to 90
    // days after: 15 December gives 31 October and 15 March, at the same time of day.
    const QUrlQuery window(QString::fromUtf8(server.requests().last().query));
    EXPECT_EQ(window.queryItemValue("startDateTime"), "2026-10-31T10:00:00Z");
    EXPECT_EQ(window.queryItemValue("endDateTime"), "2027-03-15T10:00:00Z");

    auto again = screen();
    bool showedLoading = false;
    // Remembers whether loading was ever announced, since by the end it is false again either way.
    QObject::connect(again.get(), &CalendarScreenLoading::changed,
                     [&] { showedLoading |= again->isLoading(); });
    // One second short of the two minutes, so the kept result still answers.
    clock.advance(119);
    wait(again->show());
    EXPECT_EQ(titles(*again), QStringList({"m1", "g1"}));
    EXPECT_EQ(server.requests().size(), read) << "the cache answered";
    EXPECT_FALSE(showedLoading);
    // Now exactly 120 seconds old, which no longer counts as fresh. The show a second ago did not
    // renew it: the age runs from the load itself.
    clock.advance(1);
    // The temporary screen lives to the end of the full expression, so it is still there while its
    // load is awaited.
    wait(screen()->show());
    EXPECT_EQ(server.requests().size(), 2 * read) << "two minutes on, the accounts are read again";
}

TEST_F(CalendarScreenLoadingTest,
       APartialLoadShowsWhatItReadWithItsMessageAndIsNotKeptAndAFailedAccountKeepsItsEvents)
{
    connectGoogle();
    connectMicrosoft();
    // The second calendar is read because it is selected, and its events fail while Ana's succeed:
    // a failure inside an account that could be read.
    server.replyTo(calendarList, 200,
                   R"({"items":[{"id":"ana@example.com","primary":true},
                                {"id":"bad","selected":true}]})");
    server.replyTo("/calendar/v3/calendars/bad/events", 500, "{}");
    auto loading = screen();
    wait(loading->show());
    EXPECT_EQ(titles(*loading), QStringList({"m1", "g1"}));
    EXPECT_EQ(loading->errorMessage(),
              "Dados parciais da agenda. Falha ao carregar 1 agenda do Google.");
    const qsizetype read = server.requests().size();
    // The clock has not moved, so a kept result would have answered here without a request.
    wait(screen()->show());
    EXPECT_GT(server.requests().size(), read) << "a partial result is never cached";

    // An account that cannot be read keeps the events it showed, with its failure said.
    server.replyTo("GET", graphView, {503, "{}"});
    // A manual load reads the accounts again whatever the cache holds. Graph now fails as a whole,
    // so m1 stays from the load before and a second failure joins the message.
    wait(loading->startManualLoad());
    EXPECT_EQ(titles(*loading), QStringList({"m1", "g1"}));
    ASSERT_TRUE(loading->errorMessage());
    EXPECT_TRUE(loading->errorMessage()->startsWith(
        "Dados parciais da agenda. Falha ao carregar 1 agenda do Google. "))
        << loading->errorMessage()->toStdString();
    // Both failing: one failed refresh empties nothing.
    server.replyTo(calendarList, 500, "{}");
    // With the calendar list failing too, neither account can be read, and both keep what they
    // last showed.
    wait(loading->startManualLoad());
    EXPECT_EQ(titles(*loading), QStringList({"m1", "g1"}));
    ASSERT_TRUE(loading->errorMessage());
    EXPECT_TRUE(loading->errorMessage()->startsWith(CalendarScreenLoading::partialPrefix));
    // Read again, the account shows what it has now.
    server.replyTo("GET", graphView, {200, R"({"value":[]})"});
    // Only Graph recovers, with no events, so m1 goes. The Google list still fails, so g1 is still
    // the one kept from earlier: each account is judged on its own.
    wait(loading->startManualLoad());
    EXPECT_EQ(titles(*loading), QStringList({"g1"}));
}

TEST_F(CalendarScreenLoadingTest, WithoutAnAccountNothingIsReadAndNothingIsSaid)
{
    auto loading = screen();
    // Counts changes of the scope, the key that says which accounts the shown events belong to.
    int scopeChanges = 0;
    QObject::connect(loading.get(), &CalendarScreenLoading::scopeChanged, [&] { ++scopeChanges; });
    wait(loading->show());
    EXPECT_FALSE(loading->isConnected());
    // Each part is preceded by its length, so a separator inside a part cannot be taken for the
    // end of it: "google:-" has 8 characters, hence "8:google:-". The dash stands for no Google
    // account.
    EXPECT_EQ(loading->displayedScope(), "17:calendar-cache-v2|8:google:-");
    EXPECT_TRUE(loading->events().isEmpty());
    EXPECT_EQ(loading->errorMessage(), std::nullopt);
    EXPECT_TRUE(server.requests().isEmpty());

    connectMicrosoft();
    // Saving the token straight into the keychain tells nobody, so the change is announced by
    // hand. The screen is already shown and loads by itself.
    Platform::NotificationCenter::defaultCenter().post(
        ConnectedAppLifecycle::didChangeNotification);
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return !loading->events().isEmpty(); }, TestSupport::patienceMs))
        << "new accounts start a load";
    EXPECT_EQ(titles(*loading), QStringList({"m1"}));
    // Once when the first show settled on no account, and once when the Microsoft account joined.
    EXPECT_EQ(scopeChanges, 2);
}

TEST_F(CalendarScreenLoadingTest, ChoosingAnotherGoogleAccountReadsItsCalendars)
{
    connectGoogle();
    // A second account that is not the primary one, so the first load still uses Ana's.
    connectGoogle(QStringLiteral("Bia@Example.com"), false);
    auto loading = screen();
    wait(loading->show());
    ASSERT_TRUE(loading->displayedScope());
    EXPECT_TRUE(loading->displayedScope()->contains("google:ana@example.com"));
    const qsizetype before = server.requests().size();
    defaults->setString(CalendarCredentialAccess::googleAccountKey,
                        QStringLiteral("bia@example.com"));
    // Waits for the load to end as well, since the scope can change before the new account's
    // requests are finished.
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            return loading->displayedScope()->contains("google:bia@example.com") &&
                   !loading->isLoading();
        },
        TestSupport::patienceMs));
    // Makes the index in the next check valid: the first new request stands at position before.
    ASSERT_GT(server.requests().size(), before);
    EXPECT_EQ(server.requests()[before].headers.value("authorization"),
              "Bearer ya29-Bia@Example.com");
}

TEST_F(CalendarScreenLoadingTest, ALoadTheScreenLeftBehindPublishesNothing)
{
    connectMicrosoft();
    // The last argument holds the reply back until release(), which keeps the load in flight for
    // as long as the test needs.
    server.replyTo("GET", graphView,
                   {200,
                    graphPage("m1", "2026-12-15T12:00:00.0000000", "2026-12-15T12:30:00.0000000"),
                    {},
                    true});
    auto loading = screen();
    const QFuture<void> running = loading->show();
    // Without this wait hide() could come before the request, and no late answer would be tested.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_TRUE(loading->isLoading());
    loading->hide();
    // Hiding ends the loading state at once, while the request is still open.
    EXPECT_FALSE(loading->isLoading());
    server.release();
    // The abandoned load still finishes its future, so waiting on it does not hang, but its answer
    // is dropped.
    wait(running);
    EXPECT_TRUE(loading->events().isEmpty());
    EXPECT_FALSE(loading->isLoading());
}

TEST_F(CalendarScreenLoadingTest, AnAccountWhoseTokenCannotBeReadLeavesTheLoadIncomplete)
{
    connectMicrosoft();
    // Set after the account is stored, so forgetting concerns only the loads below.
    keychain.service = MicrosoftToken::keychainService();
    bool sawTheMissingToken = false;
    // Whichever read of the account's tokens finds nothing, the result is never kept as
    // complete without the account's events.
    for (int forgotten = 1; forgotten <= 12; ++forgotten) {
        SCOPED_TRACE(forgotten);
        // A result kept by an earlier round would answer this one without a load, so the cache is
        // emptied each time.
        eventCache.events.reset();
        // The count starts over with each round, so forgottenRead means the same reading every
        // time.
        keychain.reads = 0;
        keychain.forgottenRead = forgotten;
        auto loading = screen();
        wait(loading->show());
        const auto& cached = eventCache.events;
        // Keeping nothing is acceptable, and so is keeping the full result. What must not happen
        // is an empty list kept as complete, which would hide the account's event until it
        // expired.
        if (cached) {
            EXPECT_EQ(cached->items.size(), 1) << "a kept result holds the account's event";
        }
        // The account was known but its token came back missing. The load then has to name the
        // account and must not be kept.
        if (loading->errorMessage() ==
            "Dados parciais da agenda. Falha ao carregar a agenda da Microsoft (Bia@X.io).") {
            sawTheMissingToken = true;
            EXPECT_FALSE(cached);
        }
        EXPECT_FALSE(loading->isLoading());
    }
    // Guards the loop itself: if no round hit the token's reading, the checks inside the condition
    // would have proved nothing.
    EXPECT_TRUE(sawTheMissingToken);
}

TEST_F(CalendarScreenLoadingTest, TheDesktopCalendarAloneConnectsTheScreenAndIsReadWhenItChanges)
{
    desktopStore.store.calendarList = {
        {QStringLiteral("personal"), QStringLiteral("Pessoal"), true}};
    writeDesktopEvent(QStringLiteral("Dentista"), "2026-12-15T11:00:00Z", "2026-12-15T11:30:00Z",
                      QStringLiteral("https://meet.example.com/dentista"));
    // Set before the client is built, so the screen first meets a desktop calendar it may not
    // read.
    desktopConnection.available = false;
    SystemCalendarClient desktop(desktopStore.worker, desktopConnection, *defaults, ProcessFlags{});
    auto loading = screen(&desktop);
    wait(loading->show());
    EXPECT_FALSE(loading->isConnected()) << "a desktop calendar that cannot be read is not shown";
    EXPECT_TRUE(loading->events().isEmpty());

    // Connecting it on its card loads the shown screen.
    desktopConnection.available = true;
    // The connection must be available before access is asked for. The screen gets no call of its
    // own: it hears of the change from the client and loads.
    ASSERT_TRUE(desktop.requestEventsAccess());
    EXPECT_TRUE(TestSupport::waitFor([&] { return titles(*loading) == QStringList{"Dentista"}; },
                                     TestSupport::patienceMs));
    EXPECT_TRUE(loading->isConnected());
    // Refers into the screen's own list, so it is used only before the next load replaces it.
    const CalendarEventSummary& shown = loading->events().constFirst();
    EXPECT_EQ(shown.provider, CalendarEventProvider::systemCalendar);
    EXPECT_EQ(shown.calendarName, QStringLiteral("Pessoal"));
    // The event's own url is what the screen offers as the meeting link.
    EXPECT_EQ(shown.meetLink, QStringLiteral("https://meet.example.com/dentista"));
    EXPECT_TRUE(server.requests().isEmpty());

    // Another program writes to the desktop calendar: the shown screen has it once its read
    // lands, with the accounts' events it read, and the next show too, with theirs from the cache.
    connectGoogle();
    connectMicrosoft();
    // The two accounts were stored without a notification, so the shown screen learns of them
    // through a load asked for by hand.
    wait(loading->startManualLoad());
    // By start across all three sources: 11:00, 12:00 and 13:00 UTC.
    EXPECT_EQ(titles(*loading), QStringList({"Dentista", "m1", "g1"}));
    const qsizetype read = server.requests().size();
    // Starts at 12:10Z, between m1 and g1, so it has to be merged into place rather than added at
    // the end.
    writeDesktopEvent(QStringLiteral("Almoço"), "2026-12-15T12:10:00Z", "2026-12-15T12:50:00Z");
    EXPECT_TRUE(TestSupport::waitFor([&] { return titles(*loading).size() == 4; },
                                     TestSupport::patienceMs));
    EXPECT_EQ(titles(*loading), QStringList({"Dentista", "m1", "Almoço", "g1"}));
    // Leaves the first screen behind, so the rest depends on the new one alone.
    loading->hide();
    auto again = screen(&desktop);
    wait(again->show());
    EXPECT_EQ(titles(*again), QStringList({"Dentista", "m1", "Almoço", "g1"}));
    // Unchanged since before the write: neither the desktop change nor the second show asked an
    // account again, because desktop events are read apart from the cached ones.
    EXPECT_EQ(server.requests().size(), read) << "the accounts came from the cache";

    ASSERT_TRUE(desktop.disconnect());
    // Disconnecting removes only the desktop's two events; the accounts' stay, again without a
    // call on the screen.
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            return titles(*again) == QStringList({"m1", "g1"});
        },
        TestSupport::patienceMs));
}

} // namespace screenloading

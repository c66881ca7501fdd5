// The calendar page over a local server playing Google Calendar: the banner, the refresh
// control's reasons, the chips and their counts, the grid or the empty state and its title,
// and the period's title and steps, which never load.
#include "Calendar/Screen/CalendarPageModel.h"
#include "../DesktopCalendarOnDefaults.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "InMemoryDesktopCalendar.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleDataCache.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "LocalHttpServer.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"

#include <gtest/gtest.h>

namespace pagemodel {

using Model = CalendarPageModel;

// Path of the first of two requests a Google load makes here; the ids it answers with name the
// event paths read next.
const QByteArray calendarList = "/calendar/v3/users/me/calendarList";
// The calendar's id is an address, so its @ appears percent-encoded, as %40, in the path.
const QByteArray anaEvents = "/calendar/v3/calendars/ana%40example.com/events";

// GoogleAuth and MicrosoftAuth need a browser to be built. This one refuses to open, so the tests
// store tokens directly instead of signing in.
class NoBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl&) override { return false; }
};

// Everything lives in memory or on the local server, and each test gets a new fixture, so no
// token, default or cached event passes from one test to the next.
class CalendarPageModelTest : public ::testing::Test {
protected:
    CalendarPageModelTest()
    {
        // These replies stay until a test replaces them. Both events start at 13:00Z, which is
        // 10:00 in São Paulo, on 15 and 16 December, the clock's today and tomorrow.
        server.replyTo(calendarList, 200,
                       R"({"items":[{"id":"ana@example.com","summary":"Ana","primary":true}]})");
        server.replyTo(anaEvents, 200, R"({"items":[
            {"id":"g1","summary":"Planejamento","start":{"dateTime":"2026-12-15T13:00:00Z"},
             "end":{"dateTime":"2026-12-15T14:00:00Z"}},
            {"id":"g2","summary":"Retro","start":{"dateTime":"2026-12-16T13:00:00Z"},
             "end":{"dateTime":"2026-12-16T14:00:00Z"}}]})");
    }

    // Stores a token directly, as a finished sign-in would leave it. It expires an hour after the
    // manual clock's now, so it stays fresh without a refresh. The ASSERT returns from this helper
    // only; the test itself goes on.
    void connectGoogle()
    {
        GoogleToken token{QStringLiteral("ya29"),
                          QStringLiteral("r"),
                          QStringLiteral("ana@example.com"),
                          clock.now().addSecs(3600),
                          ConnectedAppFeature::calendar,
                          {}};
        ASSERT_TRUE(GoogleTokenStore(keychain, GoogleToken::keychainService())
                        .save(token, ConnectedAppFeature::calendar, true));
    }
    // Builds the loading first because the model takes a reference to it. Nothing is read yet: a
    // test can look at the page before show(). The returned model belongs to the fixture.
    Model& page(SystemCalendarClient* desktopCalendar = nullptr)
    {
        // The local server's address stands in for Google's and for both Microsoft endpoints, so
        // whatever a load asks for shows up in server.requests().
        loading = std::make_unique<CalendarScreenLoading>(CalendarScreenLoading::Services{
            CalendarCredentialAccess(credentials, *defaults, ProcessFlags{}), *defaults,
            credentials, eventCache, googleAuth, microsoftAuth, transport, clock,
            TestSupport::saoPauloCalendar, server.baseUrl(),
            MicrosoftEndpoints{server.baseUrl(), server.baseUrl()}, desktopCalendar});
        // The lambda reads the fixture's task list at each call, so a task appended after page()
        // is still found.
        model = std::make_unique<Model>(Model::Services{
            *loading, *defaults, clock, TestSupport::saoPauloCalendar, [this] { return tasks; }});
        return *model;
    }
    // Needs page() first, since loading is null until then. Events still queued when the future
    // finishes are delivered before the expectations run.
    void show()
    {
        EXPECT_TRUE(TestSupport::waitUntilFinished(loading->show()));
        QCoreApplication::processEvents();
    }
    // Writes each chip as title, count and a star when selected, so one list comparison checks
    // order, counts and selection: a selected "Ana" chip with two events reads "Ana 2 *".
    static QStringList chipTexts(const Model& model)
    {
        QStringList found;
        for (const Model::FilterChip& chip : model.filterChips())
            found.append(QStringLiteral("%1 %2%3")
                             .arg(chip.title)
                             .arg(chip.count)
                             .arg(chip.isSelected ? QStringLiteral(" *") : QString()));
        return found;
    }

    // Order matters from here down: members are built top to bottom and destroyed in reverse. The
    // services hold references to the ones above them, and the model goes before the loading it
    // refers to.
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    NoBrowser browser;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // 07:00 on Tuesday, 15 December 2026 in São Paulo. It moves only when told to, so results that
    // depend on today are fixed.
    Platform::ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    GoogleDataCache<CalendarEventSummary> eventCache;
    GoogleAuth googleAuth{{transport, browser, credentials, *defaults, clock}};
    MicrosoftAuth microsoftAuth{{transport, browser, credentials, *defaults, clock}};
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, clock.now()};
    // Holds pointers to the tasks, so a change to a task is seen here without touching the list.
    Model::Tasks tasks;
    std::unique_ptr<CalendarScreenLoading> loading;
    std::unique_ptr<Model> model;
};

TEST_F(CalendarPageModelTest, WithoutACalendarTheHintStaysAboveTheTasksAndRefreshWaits)
{
    // No token is stored and no desktop calendar is passed, so the load finds nothing to connect
    // to.
    Model& model = page();
    show();
    EXPECT_EQ(model.banner(), (Model::Banner{Model::BannerKind::connectHint, Model::connectHint}));
    EXPECT_EQ(model.refreshDisabledReason(), "Conecte um calendário para atualizar");
    EXPECT_FALSE(model.showsGrid());
    EXPECT_EQ(model.emptyTitle(), "Sem reuniões ou eventos");
    EXPECT_TRUE(model.filterChips().isEmpty()) << "no calendar, no filter bar";

    IssueTask::Fields fields = records.taskFields(QStringLiteral("Revisar proposta"));
    // 11:00Z is 08:00 in São Paulo on the clock's own day, inside the shown period.
    fields.scheduledAt = clock.now().addSecs(3600);
    tasks.append(records.task(fields));
    EXPECT_TRUE(model.showsGrid()) << "the period's tasks";
    EXPECT_EQ(model.banner().kind, Model::BannerKind::connectHint) << "shown even with tasks";
    EXPECT_EQ(model.gridInput().tasks.size(), 1);
    EXPECT_TRUE(server.requests().isEmpty());

    // A saved new schedule shows once the page hears of the save.
    const_cast<IssueTask*>(tasks.front())->setScheduledAt(clock.now().addDays(30));
    // The list still holds the same pointer and only the task's date changed, so the model has to
    // be told to drop the days it worked out.
    model.dropTaskDays();
    model.setDisplayMode(CalendarDisplayMode::day);
    EXPECT_FALSE(model.showsGrid()) << "moved out of the shown period";
    // A step is one day in day mode, so 30 steps from 15 December reach 14 January 2027, the
    // task's new day.
    model.movePeriod(30);
    EXPECT_EQ(model.gridInput().tasks.size(), 1);
}

TEST_F(CalendarPageModelTest, TheDesktopCalendarAloneFillsTheGridAndMayBeRefreshed)
{
    InMemoryDesktopCalendar desktopStore;
    desktopStore.store.calendarList = {
        {QStringLiteral("personal"), QStringLiteral("Pessoal"), true}};
    // The event names its calendar by identifier only; the chip below shows the title "Pessoal",
    // which comes from the calendar list.
    SystemCalendarEvent dentist;
    dentist.calendarIdentifier = QStringLiteral("personal");
    dentist.title = QStringLiteral("Dentista");
    dentist.start = clock.now().addSecs(3600);
    dentist.end = clock.now().addSecs(5400);
    // An empty optional means the save succeeded; otherwise it would hold the error.
    ASSERT_EQ(desktopStore.save(dentist), std::nullopt);
    DesktopCalendarOnDefaults connection(*defaults);
    SystemCalendarClient desktop(desktopStore.worker, connection, *defaults, ProcessFlags{});
    Model& model = page(&desktop);
    show();
    // A default Banner is no banner at all: the desktop calendar counts as a connection even with
    // no account.
    EXPECT_EQ(model.banner(), Model::Banner{});
    EXPECT_EQ(model.refreshDisabledReason(), std::nullopt);
    EXPECT_TRUE(model.showsGrid());
    EXPECT_EQ(chipTexts(model), QStringList({"Todos 1 *", "Pessoal 1"}));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CalendarPageModelTest, BeforeTheAccountsAreReadNeitherTheHintNorAWaitingRefreshShows)
{
    connectGoogle();
    Model& model = page();
    // The token is stored but show() has not run, so the page must not claim that a calendar is
    // missing.
    EXPECT_EQ(model.banner(), Model::Banner{}) << "not known to be unconnected yet";
    EXPECT_EQ(model.refreshDisabledReason(), std::nullopt);
    show();
    EXPECT_EQ(model.banner(), Model::Banner{});
    EXPECT_EQ(model.refreshDisabledReason(), std::nullopt);
}

TEST_F(CalendarPageModelTest, LoadedEventsFillTheGridAndTheChipsCountThemAll)
{
    connectGoogle();
    Model& model = page();
    bool sawLoading = false;
    // Connected before show() so that the loading state is caught while it lasts. The flag proves
    // that the expectations inside ran at least once.
    QObject::connect(&model, &Model::changed, [&] {
        if (model.isLoading()) {
            sawLoading = true;
            EXPECT_EQ(model.refreshDisabledReason(), "Aguarde a atualização terminar");
            EXPECT_TRUE(model.showsGrid()) << "the grid stays during a load";
        }
    });
    show();
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(model.banner(), Model::Banner{});
    EXPECT_EQ(model.refreshDisabledReason(), std::nullopt);
    EXPECT_EQ(chipTexts(model), QStringList({"Todos 2 *", "Ana 2"}));
    EXPECT_EQ(model.gridInput().events.size(), 2);

    // Choosing a calendar moves the star but not the counts, which are taken over all loaded
    // events.
    model.chooseCalendar(QStringLiteral("Ana"));
    EXPECT_EQ(chipTexts(model), QStringList({"Todos 2", "Ana 2 *"}));
    model.movePeriod(1);
    EXPECT_TRUE(model.showsGrid()) << "the loaded window, not the period, decides";
    EXPECT_EQ(model.gridInput().events.size(), 2);
    // One request for the calendar list and one for Ana's events, both from the first show().
    EXPECT_EQ(server.requests().size(), 2) << "navigation and filters never load";

    // Only the events fail; the calendar list still answers. The account therefore counts as read,
    // and its earlier events go instead of being kept.
    server.replyTo(anaEvents, 500, R"({"error":{"code":500,"message":"boom"}})");
    // The clock has not moved since the first load, so the cached result is still fresh; the
    // failing reply is reached only because a refresh reads past the cache.
    EXPECT_TRUE(TestSupport::waitUntilFinished(model.refresh()));
    QCoreApplication::processEvents();
    EXPECT_EQ(model.banner().kind, Model::BannerKind::message);
    EXPECT_TRUE(model.banner().text.startsWith(CalendarScreenLoading::partialPrefix));
    EXPECT_EQ(model.emptyTitle(), "Sem reuniões ou eventos") << "the filter went with its events";
    EXPECT_FALSE(model.showsGrid());
}

TEST_F(CalendarPageModelTest, PeriodsStepByTheirModeAndTodayKeepsTheMode)
{
    Model& model = page();
    // The cases run in sequence, each stepping from the date the one before left, so their order
    // matters.
    model.state().setSelectedDate(TestSupport::inSaoPaulo(2026, 3, 31, 10, 0));
    const struct {
        CalendarDisplayMode mode;
        int step;
        QDate shown;
        // A month runs from the selected date to the day before the same date a month later, while
        // a week runs Sunday to Saturday. One month back from 31 March is clamped to 28 February.
        QString title;
    } cases[] = {
        {CalendarDisplayMode::month, -1, QDate(2026, 2, 28),
         "28 de fev. de 2026 - 27 de mar. de 2026"},
        {CalendarDisplayMode::week, 1, QDate(2026, 3, 7), "1 de mar. de 2026 - 7 de mar. de 2026"},
        {CalendarDisplayMode::day, -1, QDate(2026, 3, 6), "sexta-feira, 6 de março de 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // The mode comes first because it sets what one step means: 28 February plus a week is 7
        // March, and a day back from there is 6 March.
        model.setDisplayMode(c.mode);
        model.movePeriod(c.step);
        // The selected date is an instant, so it is converted to São Paulo before its day is
        // compared.
        EXPECT_EQ(model.state().selectedDate().toTimeZone(TestSupport::saoPaulo).date(), c.shown);
        EXPECT_EQ(model.periodTitle(), c.title);
    }
    // Each mode change is saved; the last case left day mode.
    EXPECT_EQ(defaults->stringValue(CalendarDisplayModes::defaultsKey), "Dia");
    model.setDisplayMode(CalendarDisplayMode::week);
    // Returns to the clock's 15 December, whose week is the 13th to the 19th, and leaves week mode
    // as it was.
    model.showToday();
    EXPECT_EQ(model.displayMode(), CalendarDisplayMode::week);
    EXPECT_EQ(model.periodTitle(), "13 de dez. de 2026 - 19 de dez. de 2026");
}

} // namespace pagemodel

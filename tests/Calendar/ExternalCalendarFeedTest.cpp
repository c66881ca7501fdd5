/*
 * Runs the feed that merges the calendars of several accounts against in-memory sources and a fake
 * catalog. A test scripts each account with add(), runs a feed over the fixture's catalog and
 * connections, and compares the snapshot with the expected events and counts. The fakes also
 * record the calls that reach them, which lets a test prove that nothing was read or moved.
 * Changes that must land in the middle of a read are made from a source's duringRead hook.
 * LocalAccountLifecycle is reached through static calls, so a reset begun in one test must be
 * finished there or it carries over into the next.
 */
#include "Calendar/Feed/ExternalCalendarFeed.h"
#include "Calendar/Feed/ExternalCalendarFeedAccountLogic.h"
#include "Platform/Async/CancellationSource.h"

#include "FutureResult.h"

#include <QPromise>
#include <gtest/gtest.h>

#include <functional>

namespace ExternalCalendarFeedTests {

// Text ending in Z is read as UTC; text without a zone is read as local time. The window and the
// events use Z, so they mean the same instants on every machine.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Gives a future that is finished before the caller sees it, so the fakes add no waiting of their
// own.
template <class T> QFuture<T> ready(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    // Must come before the promise goes out of scope: a QPromise destroyed unfinished cancels its
    // future, and the result would not count as a normal answer.
    promise.finish();
    return promise.future();
}

// Two calls with the same id and status give equal events, so a test can compare a result with a
// freshly built one. The hour from 10:00 to 11:00 UTC lies inside the fixture's window. The
// provider keeps its default, which the move test below relies on being Google.
CalendarEventSummary
summary(const QString& id,
        CalendarParticipationStatus status = CalendarParticipationStatus::accepted)
{
    CalendarEventSummary event;
    event.id = id;
    event.title = id;
    event.start = at("2026-12-18T10:00:00Z");
    event.end = at("2026-12-18T11:00:00Z");
    event.participationStatus = status;
    return event;
}

// An account whose read answers what the test scripted, after running what the test wants
// to happen while it is in flight.
class FakeSource final : public ExternalCalendarSource {
public:
    // An empty answer plays an account whose read failed; an answer with no events would be a
    // successful read of an empty calendar.
    FakeSource(ExternalCalendarProvider provider, QString account,
               std::optional<ExternalCalendarSourceRead> answer)
        : m_provider(provider), m_account(std::move(account)), m_answer(std::move(answer))
    {
    }

    // Runs inside read(), after the call is recorded and before the answer is returned. It may
    // stay unset. The tests' hooks capture locals by reference, so they must not run after those
    // locals are gone.
    std::function<void()> duringRead;
    int reads = 0;
    // The snapshot passed to the latest read, empty until the first one. Check that a read took
    // place before dereferencing it.
    std::optional<ConnectedAppLifecycle::Snapshot> connectionSeen;

    ExternalCalendarProvider provider() const override { return m_provider; }
    QString account() const override { return m_account; }
    QFuture<std::optional<ExternalCalendarSourceRead>>
    read(const QDateTime&, const QDateTime&, LocalAccountLifecycle::Snapshot,
         ConnectedAppLifecycle::Snapshot connection) override
    {
        ++reads;
        connectionSeen = connection;
        if (duringRead)
            duringRead();
        // Passes a copy, so the source keeps its script and gives the same answer on a second
        // read.
        return ready(m_answer);
    }

private:
    ExternalCalendarProvider m_provider;
    QString m_account;
    std::optional<ExternalCalendarSourceRead> m_answer;
};

// Hands out the scripted sources and records what the feed asks of it. It applies no checks of its
// own, so a refusal or an interruption seen in a test comes from the feed.
class FakeCatalog final : public ExternalCalendarSourceCatalog {
public:
    QList<std::shared_ptr<ExternalCalendarSource>> google;
    QList<std::shared_ptr<ExternalCalendarSource>> microsoft;
    // The providers asked for their sources, in call order. Empty proves that the feed stopped
    // before it even listed accounts.
    QList<ExternalCalendarProvider> listed;

    struct Move {
        ExternalCalendarProvider provider;
        QString sourceID;
        TimelineInterval interval;
        ConnectedAppConnectionKey key;
    };
    // The moves that reached the catalog, in call order. The connection is kept as its key alone,
    // which is enough to tell which account the feed chose.
    QList<Move> moves;
    // Empty, the default, reports a move without failure; a value is handed back as the provider's
    // failure.
    std::optional<ExternalCalendarMoveFailure> moveAnswer;

    QFuture<QList<std::shared_ptr<ExternalCalendarSource>>>
    sources(ExternalCalendarProvider provider) override
    {
        listed.append(provider);
        // Any provider other than Google gets the Microsoft list.
        return ready(provider == ExternalCalendarProvider::google ? google : microsoft);
    }
    QFuture<std::optional<ExternalCalendarMoveFailure>>
    reschedule(ExternalCalendarProvider provider, const CalendarEventSummary& event,
               const TimelineInterval& interval, LocalAccountLifecycle::Snapshot,
               ConnectedAppLifecycle::Snapshot connection) override
    {
        moves.append({provider, event.sourceID, interval, connection.key});
        return ready(moveAnswer);
    }
};

// GoogleTest builds a new fixture for each test, so the catalog and the connections start empty. A
// test that loops over cases shares one fixture and has to replace the catalog itself.
class ExternalCalendarFeedTest : public ::testing::Test {
protected:
    // Returns the same object that the catalog holds, so a hook set afterwards still takes effect
    // and the read count can be checked at the end. Within one provider, the order of the calls is
    // the order in which the feed gets the accounts.
    std::shared_ptr<FakeSource> add(ExternalCalendarProvider provider, const QString& account,
                                    std::optional<ExternalCalendarSourceRead> answer)
    {
        auto source = std::make_shared<FakeSource>(provider, account, std::move(answer));
        (provider == ExternalCalendarProvider::google ? catalog.google : catalog.microsoft)
            .append(source);
        return source;
    }

    // Builds a new feed for each call and blocks until its snapshot is finished. With the default
    // arguments there is no isolation and nothing to cancel the read.
    ExternalCalendarFeedSnapshot read(const ProcessFlags& flags = {},
                                      Platform::CancellationToken cancellation = {})
    {
        ExternalCalendarFeed feed(catalog, connections, flags);
        return resultOf(feed.snapshot(from, to, std::move(cancellation)));
    }

    static ExternalCalendarSourceRead events(std::initializer_list<const char*> ids)
    {
        ExternalCalendarSourceRead read;
        for (const char* id : ids)
            read.events.append(summary(QString::fromLatin1(id)));
        return read;
    }

    FakeCatalog catalog;
    ConnectedAppLifecycle connections;
    // The window is the whole of 18 December in UTC. FakeSource ignores the window, so these
    // values matter only to the feed's own checks.
    const QDateTime from = at("2026-12-18T00:00:00Z");
    const QDateTime to = at("2026-12-19T00:00:00Z");
};

using Provider = ExternalCalendarProvider;

// A failed account still counts as configured: one failure and one success give 2 configured and 1
// failed, and the events m1 and m2 survive.
TEST_F(ExternalCalendarFeedTest, TwoAccountsWithOneFailingGiveTheOthersEvents)
{
    add(Provider::google, QStringLiteral("ana@example.com"), std::nullopt);
    add(Provider::microsoft, QStringLiteral("ana@contoso.com"), events({"m1", "m2"}));

    const ExternalCalendarFeedSnapshot snapshot = read();
    EXPECT_EQ(snapshot.configuredSourceCount, 2);
    EXPECT_EQ(snapshot.failedSourceCount, 1);
    ASSERT_EQ(snapshot.events.size(), 2);
    EXPECT_EQ(snapshot.events[0], (ExternalCalendarEvent{summary("m1"), Provider::microsoft}));
    EXPECT_EQ(snapshot.events[1].summary.id, QStringLiteral("m2"));
}

// The Microsoft account is added first, yet its event comes last, because the order follows the
// providers and then the accounts within each one.
TEST_F(ExternalCalendarFeedTest, MergesGoogleFirstInOrderAndSumsTheGoogleCounts)
{
    ExternalCalendarSourceRead first = events({"g1", "g2"});
    first.failedCalendarCount = 1;
    first.truncatedCalendarCount = 2;
    first.calendarListWasTruncated = true;
    ExternalCalendarSourceRead second = events({"g3"});
    second.truncatedCalendarCount = 1;
    add(Provider::microsoft, QStringLiteral("bob@contoso.com"), events({"m1"}));
    add(Provider::google, QStringLiteral("Ana@Example.com"), first);
    add(Provider::google, QStringLiteral("bia@example.com"), second);

    const ExternalCalendarFeedSnapshot snapshot = read();
    QStringList order;
    for (const ExternalCalendarEvent& event : snapshot.events)
        order.append(event.summary.id);
    EXPECT_EQ(order, (QStringList{"g1", "g2", "g3", "m1"}));
    EXPECT_EQ(snapshot.events[0].provider, Provider::google);
    EXPECT_EQ(snapshot.events[3].provider, Provider::microsoft);
    EXPECT_EQ(snapshot.configuredSourceCount, 3);
    EXPECT_EQ(snapshot.failedSourceCount, 0);
    // Failed calendars add up as 1 + 0 and truncated ones as 2 + 1. The truncated source count is
    // about accounts whose calendar list was cut: both Google accounts have truncated calendars,
    // but only the first has that flag, so it is 1.
    EXPECT_EQ(snapshot.failedCalendarCount, 1);
    EXPECT_EQ(snapshot.truncatedCalendarCount, 3);
    EXPECT_EQ(snapshot.truncatedSourceCount, 1);
    EXPECT_EQ(catalog.listed, (QList<Provider>{Provider::google, Provider::microsoft}));
    // Each account is read within its own connection's snapshot.
    auto* ana = static_cast<FakeSource*>(catalog.google[0].get());
    // The account was added with capitals, while the expected key is built from lower case, so
    // this also checks that the spelling of an address does not split one connection into two.
    EXPECT_EQ(ana->connectionSeen->key,
              ConnectedAppConnectionKey::of(ConnectedAppID::google,
                                            QStringLiteral("ana@example.com"),
                                            ConnectedAppFeature::calendar));
}

TEST_F(ExternalCalendarFeedTest, AConnectionChangeDropsOnlyThatAccount)
{
    const ConnectedAppConnectionKey anaKey =
        ExternalCalendarFeed::connectionKey(Provider::google, QStringLiteral("ana@example.com"));
    const ConnectedAppConnectionKey bobKey =
        ExternalCalendarFeed::connectionKey(Provider::microsoft, QStringLiteral("bob@contoso.com"));
    // Ana reconnects while her read is in flight: failed. Bob's read succeeds, but his
    // connection changes before the feed ends: left out without counting as failed.
    std::shared_ptr<FakeSource> ana =
        add(Provider::google, QStringLiteral("ana@example.com"), events({"g1"}));
    add(Provider::google, QStringLiteral("bia@example.com"), events({"g2"}));
    std::shared_ptr<FakeSource> bob =
        add(Provider::microsoft, QStringLiteral("bob@contoso.com"), events({"m1"}));
    std::shared_ptr<FakeSource> caio =
        add(Provider::microsoft, QStringLiteral("caio@contoso.com"), events({"m2"}));
    ana->duringRead = [&] { connections.didConnect(anaKey); };
    // The hook sits on the account read after the one it affects. By then the read that gave m1
    // has already succeeded, so the change can be noticed only by a check made after the reads.
    caio->duringRead = [&] { connections.didConnect(bobKey); };

    const ExternalCalendarFeedSnapshot snapshot = read();
    QStringList ids;
    for (const ExternalCalendarEvent& event : snapshot.events)
        ids.append(event.summary.id);
    // Of g1, g2, m1 and m2, the first is dropped as a failed read and m1 is dropped for its
    // changed connection. Four accounts stay configured, and one counts as failed.
    EXPECT_EQ(ids, (QStringList{"g2", "m2"}));
    EXPECT_EQ(snapshot.configuredSourceCount, 4);
    EXPECT_EQ(snapshot.failedSourceCount, 1);
}

// The interruption comes during the second of three reads. The g1 already read is thrown away
// instead of being returned as a partial result, and the third account is never asked.
TEST_F(ExternalCalendarFeedTest, AResetOrACancellationAbandonsTheWholeRead)
{
    struct Case {
        const char* name;
        bool reset;
    };
    for (const Case c : {Case{"reset", true}, Case{"cancellation", false}}) {
        SCOPED_TRACE(c.name);
        // Removes the sources of the previous pass, whose hook refers to locals that no longer
        // exist.
        catalog = FakeCatalog();
        add(Provider::google, QStringLiteral("ana@example.com"), events({"g1"}));
        std::shared_ptr<FakeSource> bia =
            add(Provider::google, QStringLiteral("bia@example.com"), events({"g2"}));
        std::shared_ptr<FakeSource> bob =
            add(Provider::microsoft, QStringLiteral("bob@contoso.com"), events({"m1"}));
        Platform::CancellationSource cancellation;
        // Declared outside the hook because the reset has to stay open while the feed finishes,
        // and the lease is needed afterwards to close it.
        std::optional<LocalAccountLifecycle::ResetLease> lease;
        bia->duringRead = [&] {
            if (c.reset)
                lease = LocalAccountLifecycle::beginReset();
            else
                cancellation.cancel();
        };
        EXPECT_EQ(read({}, cancellation.token()), ExternalCalendarFeedSnapshot::interrupted());
        EXPECT_EQ(bob->reads, 0);
        // Empty in the cancellation case, where no reset was begun. In the other case, leaving the
        // reset open would interrupt the reads of later tests.
        if (lease)
            LocalAccountLifecycle::finishReset(*lease);
    }
}

// Isolation and an empty window give an ordinary empty snapshot, while a running reset gives the
// interrupted one; a caller can tell the two apart.
TEST_F(ExternalCalendarFeedTest, IsolationAnEmptyWindowOrARunningResetReadNothing)
{
    std::shared_ptr<FakeSource> ana =
        add(Provider::google, QStringLiteral("ana@example.com"), events({"g1"}));
    ProcessFlags isolated;
    isolated.isRunningForPreviews = true;
    EXPECT_EQ(read(isolated), ExternalCalendarFeedSnapshot());
    ExternalCalendarFeed feed(catalog, connections, {});
    // Start and end are the same instant, so the window has no length.
    EXPECT_EQ(resultOf(feed.snapshot(to, to)), ExternalCalendarFeedSnapshot());
    const std::optional<LocalAccountLifecycle::ResetLease> lease =
        LocalAccountLifecycle::beginReset();
    // Stops the test here if no lease was given, since the lease is dereferenced below.
    ASSERT_TRUE(lease.has_value());
    EXPECT_EQ(read(), ExternalCalendarFeedSnapshot::interrupted());
    LocalAccountLifecycle::finishReset(*lease);
    // Checked after the three attempts, so these two lines cover them together: no source was read
    // and no provider was even listed.
    EXPECT_EQ(ana->reads, 0);
    EXPECT_TRUE(catalog.listed.isEmpty());
}

// Only the declined event is removed; a tentative one stays. The counts of failed accounts and
// calendars pass through the filter unchanged.
TEST_F(ExternalCalendarFeedTest, TodayLeavesOutDeclinedEventsAndKeepsTheCounts)
{
    ExternalCalendarSourceRead day;
    day.events = {summary(QStringLiteral("kept")),
                  summary(QStringLiteral("declined"), CalendarParticipationStatus::declined),
                  summary(QStringLiteral("maybe"), CalendarParticipationStatus::tentative)};
    day.failedCalendarCount = 1;
    add(Provider::google, QStringLiteral("ana@example.com"), day);
    add(Provider::microsoft, QStringLiteral("bob@contoso.com"), std::nullopt);

    ExternalCalendarFeed feed(catalog, connections, {});
    // Without a Z this is 13:00 local time. The day it selects may differ in UTC from zone to
    // zone, but the fakes ignore the window, so the result does not depend on the machine.
    const ExternalCalendarFeedSnapshot today =
        resultOf(feed.todaySnapshot(at("2026-12-18T13:00:00")));
    QStringList ids;
    for (const ExternalCalendarEvent& event : today.events)
        ids.append(event.summary.id);
    EXPECT_EQ(ids, (QStringList{"kept", "maybe"}));
    EXPECT_EQ(today.configuredSourceCount, 2);
    EXPECT_EQ(today.failedSourceCount, 1);
    EXPECT_EQ(today.failedCalendarCount, 1);
}

TEST_F(ExternalCalendarFeedTest, AMoveGoesThroughTheEventsOwnProviderAndAccount)
{
    using Kind = ExternalCalendarMoveError::Kind;
    const TimelineInterval interval{at("2026-12-18T14:00:00Z"), at("2026-12-18T15:00:00Z")};
    CalendarEventSummary google = summary(QStringLiteral("g1"));
    google.sourceID = QStringLiteral("source-1");
    // The leading space and the capitals must be gone by the time the connection key is built, as
    // the key check in the loop compares it with the plain lower-case address.
    google.sourceAccountID = QStringLiteral(" Ana@Example.com");
    CalendarEventSummary microsoft = google;
    microsoft.provider = CalendarEventProvider::microsoft;
    CalendarEventSummary apple = google;
    apple.provider = CalendarEventProvider::systemCalendar;
    CalendarEventSummary anonymous = google;
    anonymous.sourceAccountID.reset();
    ProcessFlags isolated;
    isolated.isAutomationIsolationRequested = true;
    Platform::CancellationSource cancelled;
    // Cancelled before the loop, so the token is already spent when its case starts the move.
    cancelled.cancel();

    struct Case {
        const char* name;
        CalendarEventSummary event;
        ProcessFlags flags;
        Platform::CancellationToken cancellation;
        std::optional<ExternalCalendarMoveFailure> expected;
        // The provider the move must go through; empty means that the catalog must not be called.
        std::optional<ExternalCalendarProvider> through;
    };
    // Scripted for every case, including the refused ones. A refusal that came too late would show
    // up as this failure and as a recorded move, while a real provider failure must reach the
    // caller unchanged.
    const ExternalCalendarMoveFailure providerFailure =
        ExternalCalendarMoveFailure::service(QStringLiteral("O Google recusou"));
    const Case cases[] = {
        {"google", google, {}, {}, providerFailure, Provider::google},
        {"microsoft", microsoft, {}, {}, providerFailure, Provider::microsoft},
        {"apple", apple, {}, {}, ExternalCalendarMoveFailure::refused(Kind::unavailable), {}},
        {"no account",
         anonymous,
         {},
         {},
         ExternalCalendarMoveFailure::refused(Kind::unidentifiedAccount),
         {}},
        {"isolated",
         google,
         isolated,
         {},
         ExternalCalendarMoveFailure::refused(Kind::unavailable),
         {}},
        {"cancelled", google, {}, cancelled.token(), ExternalCalendarMoveFailure::cancelled(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        catalog = FakeCatalog();
        catalog.moveAnswer = providerFailure;
        ExternalCalendarFeed feed(catalog, connections, c.flags);
        EXPECT_EQ(resultOf(feed.reschedule(c.event, interval, c.cancellation)), c.expected);
        // An assertion that stops the test, because the checks below index the first move. A fresh
        // catalog in each pass keeps the count at 0 or 1.
        ASSERT_EQ(catalog.moves.size(), c.through ? 1 : 0);
        if (c.through) {
            EXPECT_EQ(catalog.moves[0].provider, *c.through);
            // The provider is given the event's source id and not its own id, which is g1 here.
            EXPECT_EQ(catalog.moves[0].sourceID, QStringLiteral("source-1"));
            EXPECT_EQ(catalog.moves[0].interval, interval);
            EXPECT_EQ(catalog.moves[0].key, ExternalCalendarFeed::connectionKey(
                                                *c.through, QStringLiteral("ana@example.com")));
        }
    }
    EXPECT_EQ(ExternalCalendarMoveFailure::refused(Kind::unavailable).description(),
              QStringLiteral("A conexão do calendário não está disponível para alterar este "
                             "compromisso."));
    EXPECT_EQ(ExternalCalendarMoveFailure::refused(Kind::unidentifiedAccount).description(),
              QStringLiteral("A conta que criou este compromisso não pôde ser identificada."));
}

// Six tokens give two accounts. The email token, the one without a feature and the blank address
// are left out. The fifth repeats the first once spaces and case are ignored, and the first
// spelling wins, trimmed but with its capitals.
TEST(ExternalCalendarFeedAccountLogic, GoogleAccountsAreTheCalendarTokensEachOnce)
{
    const auto token = [](const char* email, std::optional<ConnectedAppFeature> feature) {
        GoogleToken t;
        t.email = QString::fromUtf8(email);
        t.feature = feature;
        return t;
    };
    const QList<GoogleToken> tokens{
        token(" Ana@Example.com \n", ConnectedAppFeature::calendar),
        token("bia@example.com", ConnectedAppFeature::email),
        token("legacy@example.com", std::nullopt),
        token("   ", ConnectedAppFeature::calendar),
        token("ana@example.com", ConnectedAppFeature::calendar),
        token("Caio@Example.com", ConnectedAppFeature::calendar),
    };
    EXPECT_EQ(ExternalCalendarFeedAccountLogic::googleCalendarAccounts(tokens),
              (QStringList{"Ana@Example.com", "Caio@Example.com"}));
}

} // namespace ExternalCalendarFeedTests

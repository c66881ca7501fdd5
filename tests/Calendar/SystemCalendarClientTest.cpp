/*
 * Runs the system calendar client against an in-memory store reached through a worker, covering
 * reads, new meetings and moved events. A test fills the store, gets a client from the fixture and
 * waits for its asynchronous answers with resultOf. Writes answer with no value on success and
 * with an error of a certain kind otherwise, so many checks compare with nullopt. The fixture
 * keeps one client at a time, and asking for another ends the one before. The last test puts the
 * timeline's writer on top of the client and checks how its errors are passed on.
 */
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "Calendar/SystemCalendar/SystemCalendarMeetingWriter.h"
#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"
#include "Integrations/Connections/SystemCalendarConnectionPreferences.h"
#include "Platform/Defaults/UserDefaults.h"

#include "DesktopCalendarOnDefaults.h"
#include "FutureResult.h"
#include "InMemoryDesktopCalendar.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace SystemCalendarClientTests {

// A text ending in Z gives a UTC time; one without a zone gives local time. The test of today's
// intervals relies on the second form, the others on the first.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// The identifier also serves as the title, so an event made with a blank identifier has a blank
// title too. A null end leaves the event without one, which is not the same as an end equal to the
// start.
SystemCalendarEvent event(const QString& identifier, const char* start, const char* end,
                          const QString& calendar = QStringLiteral("work"))
{
    SystemCalendarEvent e;
    e.identifier = identifier;
    e.calendarIdentifier = calendar;
    e.title = identifier;
    e.start = at(start);
    if (end)
        e.end = at(end);
    return e;
}

class SystemCalendarClientTest : public ::testing::Test {
protected:
    // Starts each test with one calendar that takes writes, "work", and one that is read-only,
    // "holidays". The default is the writable one, so tests about refusals have to pick the other
    // themselves.
    SystemCalendarClientTest()
    {
        store.calendarList = {{QStringLiteral("work"), QStringLiteral("Trabalho"), true},
                              {QStringLiteral("holidays"), QStringLiteral("Feriados"), false}};
        store.defaultCalendar = QStringLiteral("work");
    }

    // Builds a new client on the current settings and drops the previous one. A reference from an
    // earlier call is dead afterwards, so a test that keeps one must not call this again while
    // using it.
    SystemCalendarClient& client(const ProcessFlags& flags = {})
    {
        m_client =
            std::make_unique<SystemCalendarClient>(desktop.worker, *connection, *defaults, flags);
        return *m_client;
    }

    // Returns the same attempt ID each time. Two meetings made from it count as one attempt asked
    // twice, and a test that wants a second event must set a new creationAttemptID.
    TimelineMeetingDraft draft() const
    {
        return {QUuid::fromString(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}")),
                QStringLiteral("Planejamento"),
                {},
                QStringLiteral("Sala 2"),
                QStringLiteral("https://meet.example.com/xyz"),
                {at("2026-12-18T14:00:00Z"), at("2026-12-18T15:00:00Z")},
                QStringLiteral("apple-calendar:work")};
    }

    InMemoryDesktopCalendar desktop;
    // Refers into desktop, so it has to be declared after it.
    InMemorySystemCalendarStore& store = desktop.store;
    // New settings, nothing chosen yet.
    void resetSettings()
    {
        // Taken down from the user to the used: the client refers to the connection and the
        // settings, and the connection refers to the settings. Replacing the settings first would
        // leave both pointing at a destroyed object.
        m_client.reset();
        connection.reset();
        defaults = Platform::UserDefaults::makeInMemory();
        connection = std::make_unique<DesktopCalendarOnDefaults>(*defaults);
    }

    // Declared before the connection, which takes a reference to it while the fixture is being
    // built.
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    std::unique_ptr<DesktopCalendarOnDefaults> connection =
        std::make_unique<DesktopCalendarOnDefaults>(*defaults);

private:
    // Declared last, so it is destroyed first, while the worker, connection and settings it refers
    // to still exist.
    std::unique_ptr<SystemCalendarClient> m_client;
};

// Combines the user's choice, the state of the store and isolation, and checks the reads, the
// writes and the stored choice for each. An unconnected client answers reads with nothing and
// writes with an error.
TEST_F(SystemCalendarClientTest, ReadsAndWritesOnlyWhileConnected)
{
    struct Case {
        const char* name;
        bool available;
        // No value means that the user has not chosen yet, which differs from a choice of off:
        // with a readable store the first connects and the second does not.
        std::optional<bool> choice;
        bool isolated;
        bool connected;
        SystemCalendarAccess access;
        // False in one case alone, where the choice is on but the store cannot be read: events are
        // expected and missing. With the choice off, or none made, an empty answer is the whole
        // answer.
        bool readIsComplete;
    };
    const Case cases[] = {
        {"choice on", true, true, false, true, SystemCalendarAccess::full, true},
        {"no choice, store readable", true, std::nullopt, false, true, SystemCalendarAccess::full,
         true},
        {"choice off", true, false, false, false, SystemCalendarAccess::full, true},
        {"choice on, store unreadable", false, true, false, false, SystemCalendarAccess::denied,
         false},
        {"no choice, store unreadable", false, std::nullopt, false, false,
         SystemCalendarAccess::denied, true},
        {"isolated", true, true, true, false, SystemCalendarAccess::notDetermined, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A client may store a choice as a side effect, so each case needs fresh settings.
        // Otherwise the "no choice" cases would inherit what an earlier case left behind.
        resetSettings();
        connection->available = c.available;
        if (c.choice)
            defaults->setBool(SystemCalendarConnectionPreferences::enabledKey, *c.choice);
        store.storedEvents = {
            event(QStringLiteral("a"), "2026-12-18T10:00:00Z", "2026-12-18T11:00:00Z")};
        ProcessFlags flags;
        // Isolation is passed in through the process flags. The isolated case has a readable store
        // and the choice on, and still must not connect.
        flags.isRunningForTests = c.isolated;
        SystemCalendarClient& apple = client(flags);

        EXPECT_EQ(apple.eventsAccess(), c.access);
        EXPECT_EQ(apple.configuredCalendarReadIsComplete(), c.readIsComplete);
        EXPECT_EQ(
            resultOf(apple.events(at("2026-12-18T00:00:00Z"), at("2026-12-19T00:00:00Z"))).size(),
            c.connected ? 1 : 0);
        // The moment asked about lies inside the event, so a meeting already under way still
        // counts among today's.
        EXPECT_EQ(resultOf(apple.todayEventIntervals(at("2026-12-18T10:30:00Z"))).size(),
                  c.connected ? 1 : 0);
        EXPECT_EQ(resultOf(apple.defaultWritableCalendarIdentifier()).has_value(), c.connected);
        const auto notConnected =
            std::optional<SystemCalendarMeetingWriteError>(SystemCalendarMeetingWriteError{
                SystemCalendarMeetingWriteError::Kind::notConnected, {}});
        if (c.connected) {
            EXPECT_EQ(resultOf(apple.createMeeting(draft())), std::nullopt);
        } else {
            // The draft is valid and event "a" is in the store, so the missing connection is the
            // one reason left to refuse either write.
            EXPECT_EQ(resultOf(apple.createMeeting(draft())), notConnected);
            EXPECT_EQ(resultOf(apple.rescheduleEvent(QStringLiteral("a"), {}, draft().interval)),
                      notConnected);
        }
        // A readable store without a choice stores the choice on, outside isolation only.
        const bool storesChoice = !c.choice && c.available && !c.isolated;
        EXPECT_EQ(defaults->boolValue(SystemCalendarConnectionPreferences::enabledKey),
                  storesChoice ? std::optional<bool>(true) : c.choice);
    }
}

// Stores the events out of order and with gaps in their fields. Of the four, the one without a
// start is dropped, and the other three come back ordered by start.
TEST_F(SystemCalendarClientTest, EventsBecomeTimelineItemsSortedByStart)
{
    SystemCalendarEvent untitled =
        event(QStringLiteral("untitled"), "2026-12-18T09:00:00Z", "2026-12-18T09:30:00Z");
    // An absent title is replaced by "(sem título)", while the empty title set below stays empty.
    // The two share a start of 09:00 and are expected in the order in which they were stored.
    untitled.title.reset();
    SystemCalendarEvent emptyTitle =
        event(QStringLiteral("empty"), "2026-12-18T09:00:00Z", "2026-12-18T09:30:00Z");
    emptyTitle.title = QString();
    emptyTitle.url = QStringLiteral("https://example.com/e");
    SystemCalendarEvent noStart =
        event(QStringLiteral("no-start"), "2026-12-18T08:00:00Z", nullptr);
    // The helper always sets a start, so it has to be removed here. Without one the event has no
    // place in the order.
    noStart.start.reset();
    // Stored last but starting first, at 07:00, so it moves to the front only if the client sorts.
    // It also shows that an all-day event without an end keeps its end unset.
    SystemCalendarEvent early = event(QStringLiteral("early"), "2026-12-18T07:00:00Z", nullptr);
    early.isAllDay = true;
    store.storedEvents = {untitled, emptyTitle, noStart, early};

    const QList<SystemCalendarTimelineItem> items =
        resultOf(client().events(at("2026-12-18T00:00:00Z"), at("2026-12-19T00:00:00Z")));
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].id, QStringLiteral("early"));
    EXPECT_TRUE(items[0].isAllDay);
    EXPECT_EQ(items[0].endDate, std::nullopt);
    EXPECT_EQ(items[1].title, QStringLiteral("(sem título)"));
    EXPECT_EQ(items[2].title, QString());
    EXPECT_EQ(items[2].link, QStringLiteral("https://example.com/e"));
    EXPECT_EQ(items[2].kind, SystemCalendarTimelineItem::Kind::event);
    // The event has no attendee status for the user, and that counts as accepted.
    EXPECT_EQ(items[2].participationStatus, CalendarParticipationStatus::accepted);
    // A range that ends where it starts gives an empty list.
    EXPECT_TRUE(resultOf(client().events(at("2026-12-18T10:00:00Z"), at("2026-12-18T10:00:00Z")))
                    .isEmpty());
}

// First checks the identifier as a plain function of its inputs, then through events(), where it
// has to stay the same from one read to the next.
TEST_F(SystemCalendarClientTest, AnEventWithoutItsOwnIdentifierGetsAStableFallback)
{
    // An identifier with text in it wins and is merely trimmed: "  abc \n" becomes "abc", and the
    // calendar, title and times play no part.
    EXPECT_EQ(SystemCalendarClient::stableEventIdentifier(QStringLiteral("  abc \n"), std::nullopt,
                                                          std::nullopt, at("2026-12-18T10:00:00Z"),
                                                          std::nullopt),
              QStringLiteral("abc"));
    // Trimmed, lower-cased, the start rounded half away from zero, a missing end 30 min on.
    EXPECT_EQ(SystemCalendarClient::stableEventIdentifier(
                  QStringLiteral("   "), QStringLiteral(" Work "), QStringLiteral(" Standup "),
                  QDateTime::fromMSecsSinceEpoch(1700000000500, Qt::UTC), std::nullopt),
              QStringLiteral("fallback-fd5343a32cfc793"));
    // Calendar and title may be missing altogether. The end given here, 600 s after the start, is
    // used instead of the 30-minute default.
    EXPECT_EQ(SystemCalendarClient::stableEventIdentifier(
                  std::nullopt, std::nullopt, std::nullopt,
                  QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC),
                  QDateTime::fromSecsSinceEpoch(1700000600, Qt::UTC)),
              QStringLiteral("fallback-1955857e1b9d4d63"));

    // One space is not an identifier, so this event needs the fallback. Its end is left out so
    // that the default length applies.
    SystemCalendarEvent blank = event(QStringLiteral(" "), "2026-12-18T10:00:00Z", nullptr);
    store.storedEvents = {blank};
    const QDateTime from = at("2026-12-18T00:00:00Z");
    const QDateTime to = at("2026-12-19T00:00:00Z");
    const QString id = resultOf(client().events(from, to)).value(0).id;
    EXPECT_TRUE(id.startsWith(QStringLiteral("fallback-")));
    // A second read, through a newly built client, must give the same identifier, so nothing in it
    // may depend on the client or the moment of reading.
    EXPECT_EQ(resultOf(client().events(from, to)).value(0).id, id);
    SystemCalendarEvent explicitEnd = blank;
    // 1800 s after a 10:00 start is 10:30, just what the missing end stood for, so the identifier
    // must not change once the end is written out.
    explicitEnd.end = blank.start->addSecs(1800);
    store.storedEvents = {explicitEnd};
    EXPECT_EQ(resultOf(client().events(from, to)).value(0).id, id);
}

// No entry for the user means accepted, as for an event of one's own. Accepted, declined and
// tentative keep their meaning, and the other states all become needsAction.
TEST_F(SystemCalendarClientTest, ParticipationFollowsTheUsersAttendeeEntry)
{
    using S = SystemCalendarParticipantStatus;
    using P = CalendarParticipationStatus;
    const std::pair<std::optional<S>, P> cases[] = {
        {std::nullopt, P::accepted},    {S::unknown, P::needsAction},
        {S::pending, P::needsAction},   {S::accepted, P::accepted},
        {S::declined, P::declined},     {S::tentative, P::tentative},
        {S::delegated, P::needsAction}, {S::completed, P::needsAction},
        {S::inProcess, P::needsAction},
    };
    for (const auto& [status, expected] : cases) {
        // Prints -1 for the case without a status, so that it stands apart from the listed ones in
        // a failure message.
        SCOPED_TRACE(static_cast<int>(status.value_or(S(-1))));
        SystemCalendarEvent e;
        e.userStatus = status;
        EXPECT_EQ(SystemCalendarClient::participationStatus(e), expected);
        // Cancelling wins over any answer: the same event, even when accepted or without a status,
        // must now count as declined.
        e.isCancelled = true;
        EXPECT_EQ(SystemCalendarClient::participationStatus(e), P::declined);
    }
}

// The times carry no zone and are therefore local, because "today" is the local day around the
// moment passed in. With UTC times the result would depend on where the test runs.
TEST_F(SystemCalendarClientTest, TodaysIntervalsAreTheTimedEventsNotDeclined)
{
    SystemCalendarEvent allDay =
        event(QStringLiteral("all-day"), "2026-12-18T00:00:00", "2026-12-19T00:00:00");
    allDay.isAllDay = true;
    SystemCalendarEvent cancelled =
        event(QStringLiteral("cancelled"), "2026-12-18T09:00:00", "2026-12-18T10:00:00");
    cancelled.isCancelled = true;
    // A copy with the cancelled flag taken back, so that the user's own refusal is the one reason
    // left to leave it out.
    SystemCalendarEvent declined = cancelled;
    declined.isCancelled = false;
    declined.userStatus = SystemCalendarParticipantStatus::declined;
    // "late" comes before "early" to show the sorting. Left out are the all-day, cancelled and
    // declined events, the one without an end, the one that ends at its start of 12:00, and
    // tomorrow's.
    store.storedEvents = {
        event(QStringLiteral("late"), "2026-12-18T15:00:00", "2026-12-18T16:00:00"),
        allDay,
        cancelled,
        declined,
        event(QStringLiteral("no-end"), "2026-12-18T11:00:00", nullptr),
        event(QStringLiteral("zero"), "2026-12-18T12:00:00", "2026-12-18T12:00:00"),
        event(QStringLiteral("early"), "2026-12-18T08:00:00", "2026-12-18T08:30:00"),
        event(QStringLiteral("tomorrow"), "2026-12-19T08:00:00", "2026-12-19T08:30:00"),
    };
    const QList<TimelineInterval> intervals =
        resultOf(client().todayEventIntervals(at("2026-12-18T13:00:00")));
    ASSERT_EQ(intervals.size(), 2);
    EXPECT_EQ(intervals[0],
              (TimelineInterval{at("2026-12-18T08:00:00"), at("2026-12-18T08:30:00")}));
    EXPECT_EQ(intervals[1],
              (TimelineInterval{at("2026-12-18T15:00:00"), at("2026-12-18T16:00:00")}));
    // The plain list applies none of those filters. Of the eight events stored it leaves out just
    // tomorrow's, which makes seven.
    EXPECT_EQ(resultOf(client().todayEvents(at("2026-12-18T13:00:00"))).size(), 7);
}

// The marker in the notes carries the attempt ID. The client recognises by it a meeting that it
// has already written, so asking again succeeds without a second event.
TEST_F(SystemCalendarClientTest, AMeetingIsWrittenOnceWithItsMarker)
{
    SystemCalendarClient& apple = client();
    ASSERT_EQ(resultOf(apple.createMeeting(draft())), std::nullopt);
    ASSERT_EQ(store.storedEvents.size(), 1);
    // Refers into the store's list, so it is used only before the test adds more events, which may
    // move the elements.
    const SystemCalendarEvent& written = store.storedEvents[0];
    EXPECT_EQ(written.calendarIdentifier, QStringLiteral("work"));
    EXPECT_EQ(written.title, QStringLiteral("Planejamento"));
    EXPECT_EQ(written.start, draft().interval.start);
    EXPECT_EQ(written.end, draft().interval.end);
    EXPECT_EQ(written.location, QStringLiteral("Sala 2"));
    EXPECT_EQ(written.url, QStringLiteral("https://meet.example.com/xyz"));
    // The link line comes first and the marker last. The draft's ID was given in capitals and
    // braces, but the marker has it in lower case without them; a search for it must use the same
    // form.
    EXPECT_EQ(written.notes,
              QStringLiteral("Link de reunião: https://meet.example.com/xyz\n"
                             "[Orv-Velmo meeting attempt: 6f9619ff-8b86-d011-b42d-00c04fc964ff]"));

    // The same attempt again: the answer is success, not an error about a duplicate, and the count
    // stays at one.
    ASSERT_EQ(resultOf(apple.createMeeting(draft())), std::nullopt);
    EXPECT_EQ(store.storedEvents.size(), 1);

    // Without a link, the marker is the only line; an earlier write under the old name counts.
    TimelineMeetingDraft plain = draft();
    // A new ID is needed here. With the old one the client would find the first meeting's marker
    // and write nothing.
    plain.creationAttemptID = QUuid::createUuid();
    plain.meetingLink.clear();
    ASSERT_EQ(resultOf(apple.createMeeting(plain)), std::nullopt);
    EXPECT_EQ(store.storedEvents.last().notes,
              SystemCalendarClient::meetingMarker(plain.creationAttemptID));
    // An empty link leaves the URL unset instead of storing an empty one.
    EXPECT_EQ(store.storedEvents.last().url, std::nullopt);

    TimelineMeetingDraft legacy = draft();
    legacy.creationAttemptID = QUuid::createUuid();
    // Ends at 21:00 on the day before, 17 hours ahead of the draft's start at 14:00. The search
    // for a marker therefore has to reach beyond the meeting's own interval.
    SystemCalendarEvent earlier =
        event(QStringLiteral("earlier"), "2026-12-17T20:00:00Z", "2026-12-17T21:00:00Z");
    // The marker stands on the second line, after other text, so it must be found inside the notes
    // and not by comparing them as a whole.
    earlier.notes = QStringLiteral("antes\n[Ov Velmo meeting attempt: ") +
                    legacy.creationAttemptID.toString(QUuid::WithoutBraces) + QStringLiteral("]");
    store.storedEvents.append(earlier);
    const qsizetype before = store.storedEvents.size();
    ASSERT_EQ(resultOf(apple.createMeeting(legacy)), std::nullopt);
    EXPECT_EQ(store.storedEvents.size(), before);
}

// Covers a repeat that arrives before the first write has happened, when the store holds no marker
// yet to recognise the attempt by.
TEST_F(SystemCalendarClientTest, AnAttemptAskedAgainWhileItsWriteRunsIsWrittenOnce)
{
    SystemCalendarClient& apple = client();
    // The store is busy with another call while the attempt is asked for twice.
    HeldStoreCall busy(desktop.worker);
    const QFuture<SystemCalendarClient::WriteAnswer> first = apple.createMeeting(draft());
    const QFuture<SystemCalendarClient::WriteAnswer> again = apple.createMeeting(draft());
    TimelineMeetingDraft other = draft();
    // Same title, time and calendar, but another ID. It must be written as well, since attempts
    // are told apart by ID and not by content.
    other.creationAttemptID = QUuid::createUuid();
    const QFuture<SystemCalendarClient::WriteAnswer> another = apple.createMeeting(other);
    // Lets any answer that is already waiting be delivered, so the two checks below would catch a
    // call that finished too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(first.isFinished());
    EXPECT_FALSE(again.isFinished());
    // Has to come before resultOf, which would otherwise wait for a worker that is still held.
    busy.letGo();

    EXPECT_EQ(resultOf(first), std::nullopt);
    EXPECT_EQ(resultOf(again), std::nullopt);
    EXPECT_EQ(resultOf(another), std::nullopt);
    EXPECT_TRUE(busy.call.isFinished());
    // Three calls but two attempts, so two events. The first one's notes must hold the marker
    // once, not once for each call.
    ASSERT_EQ(store.storedEvents.size(), 2);
    EXPECT_EQ(store.storedEvents[0].notes.value_or(QString()).count(
                  SystemCalendarClient::meetingMarker(draft().creationAttemptID)),
              1);
    EXPECT_TRUE(store.storedEvents[1].notes.value_or(QString()).contains(
        SystemCalendarClient::meetingMarker(other.creationAttemptID)));
}

// Each refusal must leave the store empty, so a caller can correct the draft and try again without
// a leftover event.
TEST_F(SystemCalendarClientTest, AMeetingIsRefusedBeforeAnythingIsWritten)
{
    using Kind = SystemCalendarMeetingWriteError::Kind;
    struct Case {
        const char* name;
        QStringList guests;
        QString destination;
        Kind kind;
    };
    // The first draft has guests and also a destination that would be refused by itself. The
    // expected kind shows that the guests are checked first.
    const Case cases[] = {
        {"guests, before the destination",
         {QStringLiteral("ana@example.com")},
         QStringLiteral("google:ana@example.com"),
         Kind::guestsUnsupported},
        {"nothing after the prefix",
         {},
         QStringLiteral("apple-calendar:"),
         Kind::noWritableCalendar},
        {"another provider", {}, QStringLiteral("google:work"), Kind::noWritableCalendar},
        {"unknown calendar", {}, QStringLiteral("apple-calendar:nope"), Kind::noWritableCalendar},
        {"read-only calendar",
         {},
         QStringLiteral("apple-calendar:holidays"),
         Kind::noWritableCalendar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimelineMeetingDraft d = draft();
        d.guestEmails = c.guests;
        d.destinationID = c.destination;
        EXPECT_EQ(resultOf(client().createMeeting(d)),
                  (SystemCalendarMeetingWriteError{c.kind, {}}));
        EXPECT_TRUE(store.storedEvents.isEmpty());
    }
    // Set after the loop, with a valid draft, so the call gets as far as saving. The store's own
    // words then end up in the description, after the fixed beginning.
    store.saveFailure = QStringLiteral("disco cheio");
    const std::optional<SystemCalendarMeetingWriteError> failed =
        resultOf(client().createMeeting(draft()));
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->description(),
              QStringLiteral("Não foi possível salvar no Calendário do sistema: disco cheio"));
}

// An event's own identifier is enough to find it. A fallback identifier cannot be looked up in the
// store, so the caller also gives the original time, and the client looks for a match around it.
TEST_F(SystemCalendarClientTest, AnEventMovesByIdentifierOrByItsFallbackNearTheOriginalTime)
{
    SystemCalendarEvent blank =
        event(QStringLiteral(" "), "2026-12-18T10:00:00Z", "2026-12-18T11:00:00Z");
    // Lies in the read-only calendar, so it can be found but not moved.
    SystemCalendarEvent holiday = event(QStringLiteral("holiday"), "2026-12-25T00:00:00Z",
                                        "2026-12-26T00:00:00Z", QStringLiteral("holidays"));
    store.storedEvents = {
        event(QStringLiteral("own"), "2026-12-18T08:00:00Z", "2026-12-18T09:00:00Z"), blank,
        holiday};
    SystemCalendarClient& apple = client();
    const TimelineInterval target{at("2026-12-20T09:00:00Z"), at("2026-12-20T09:45:00Z")};

    // The original interval is left empty, which is allowed when the event has its own identifier.
    ASSERT_EQ(resultOf(apple.rescheduleEvent(QStringLiteral("own"), {}, target)), std::nullopt);
    EXPECT_EQ(store.storedEvents[0].start, target.start);
    EXPECT_EQ(store.storedEvents[0].end, target.end);

    // Worked out before the move, because the start is part of it. Once the event starts on 20
    // December, its fallback identifier is a different one.
    const QString fallback = SystemCalendarClient::stableEventIdentifier(
        blank.identifier, blank.calendarIdentifier, blank.title, *blank.start, blank.end);
    // Seven days after the real start of 18 December. The event is still in the store, but too far
    // from this time to be found, so the answer is eventNotFound.
    const TimelineInterval weekLater{at("2026-12-25T10:00:00Z"), at("2026-12-25T11:00:00Z")};
    EXPECT_EQ(resultOf(apple.rescheduleEvent(fallback, weekLater, target)),
              (SystemCalendarMeetingWriteError{SystemCalendarMeetingWriteError::Kind::eventNotFound,
                                               {}}));
    const TimelineInterval original{*blank.start, *blank.end};
    ASSERT_EQ(resultOf(apple.rescheduleEvent(fallback, original, target)), std::nullopt);
    EXPECT_EQ(store.storedEvents[1].start, target.start);

    // The answer is eventReadOnly and not eventNotFound, so the caller can tell a calendar that
    // takes no changes from a missing event.
    EXPECT_EQ(resultOf(apple.rescheduleEvent(QStringLiteral("holiday"), {}, target)),
              (SystemCalendarMeetingWriteError{SystemCalendarMeetingWriteError::Kind::eventReadOnly,
                                               {}}));
    // The event exists and can be written, but the new interval has no length. It is refused under
    // the text for a failed save, with its own reason at the end.
    const std::optional<SystemCalendarMeetingWriteError> invalid =
        resultOf(apple.rescheduleEvent(QStringLiteral("own"), {}, {target.start, target.start}));
    ASSERT_TRUE(invalid.has_value());
    EXPECT_EQ(invalid->description(), QStringLiteral("Não foi possível salvar no Calendário do "
                                                     "sistema: o novo intervalo é inválido"));
}

// "holidays" is a real default but read-only, so the answer is the same as with no default at all.
// The client does not put another writable calendar in its place.
TEST_F(SystemCalendarClientTest, TheDefaultCalendarIsOfferedOnlyWhenWritable)
{
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {QStringLiteral("work"), QStringLiteral("work")},
        {QStringLiteral("holidays"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [defaultCalendar, expected] : cases) {
        SCOPED_TRACE(defaultCalendar.value_or(QStringLiteral("none")).toStdString());
        store.defaultCalendar = defaultCalendar;
        EXPECT_EQ(resultOf(client().defaultWritableCalendarIdentifier()), expected);
    }
}

// The writer turns the client's errors into two kinds: refused before saving, or failed while
// saving. After the second kind the caller cannot be sure that nothing was written.
TEST_F(SystemCalendarClientTest, TheTimelineWriterTellsASaveThatMayHaveWrittenFromARefusal)
{
    // The writer is built on this client, so client() is not called again in this test; that would
    // destroy it under the writer.
    SystemCalendarMeetingWriter writer(client());
    const auto answer = [&](const TimelineMeetingDraft& d) {
        return resultOf(writer.createMeeting(d));
    };
    EXPECT_FALSE(answer(draft()).has_value());

    TimelineMeetingDraft withGuests = draft();
    withGuests.guestEmails = {QStringLiteral("ana@example.com")};
    const std::optional<TimelineMeetingWriteError> refused = answer(withGuests);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, TimelineMeetingWriteError::Kind::systemCalendarRefused);
    // The client's description is passed on unchanged; only the kind is translated.
    EXPECT_EQ(refused->description,
              (SystemCalendarMeetingWriteError{
                  SystemCalendarMeetingWriteError::Kind::guestsUnsupported, {}}
                   .description()));

    store.saveFailure = QStringLiteral("sem espaço");
    TimelineMeetingDraft another = draft();
    // The first call already stored the draft's own ID. Repeating it would be answered as a
    // success without a save, and the failure set above would never show.
    another.creationAttemptID = QUuid::createUuid();
    const std::optional<TimelineMeetingWriteError> failed = answer(another);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->kind, TimelineMeetingWriteError::Kind::systemCalendarSaveFailed);
}

} // namespace SystemCalendarClientTests

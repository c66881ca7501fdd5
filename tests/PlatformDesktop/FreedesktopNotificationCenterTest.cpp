#include "Platform/Notifications/FreedesktopNotificationCenter.h"
#include "BusRoundTrip.h"
#include "FakeNotificationServer.h"
#include "FileContents.h"
#include "NotificationTestSupport.h"
#include "Platform/Core/Clock.h"
#include "PrivateSessionBus.h"
#include "SteppedTimers.h"
#include "TempFolder.h"

#include "Platform/Notifications/NotificationScheduleFile.h"

#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "TestWait.h"
#include <memory>
#include <sys/stat.h>

using namespace Platform;
using namespace TestSupport;

using TestSupport::patienceMs;

namespace {

// The wall clock of the timers' time line: it has moved on as far as they have.
class SteppedWallClock final : public Platform::Clock {
public:
    SteppedWallClock(const QDateTime& start, const SteppedTimers& timers)
        : m_start(start.toUTC()), m_timers(timers)
    {
    }
    QDateTime now() const override { return m_start.addMSecs(m_timers.now().count()); }

private:
    QDateTime m_start;
    const SteppedTimers& m_timers;
};

class FreedesktopNotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "needs a message bus: " << bus.problem().toStdString();
        ASSERT_TRUE(server.own());
    }

    std::unique_ptr<FreedesktopNotificationCenter>
    makeCenter(FreedesktopNotificationCenter::ScheduleReading reading =
                   FreedesktopNotificationCenter::ScheduleReading::atOnce)
    {
        auto center = std::make_unique<FreedesktopNotificationCenter>(
            folder.path(), bus.connect(QStringLiteral("center-%1").arg(++m_centers)), clock, timers,
            nullptr, reading);
        center->setDelegate(&delegate);
        center->setNotificationCategories(testCategories());
        return center;
    }

    // Waits until the server has been asked to show `count` notifications in all.
    bool waitForShown(qsizetype count)
    {
        return TestSupport::waitFor([&] { return server.shown().size() >= count; }, patienceMs);
    }
    bool waitForResponses(qsizetype count)
    {
        return TestSupport::waitFor([&] { return delegate.responses.size() >= count; }, patienceMs);
    }
    // A round trip from the newest center's connection to each of `senders` (connection names)
    // and back: every signal they sent before has then reached the center and been handled.
    void roundTripTo(const QStringList& senders)
    {
        const QDBusConnection own = bus.connect(QStringLiteral("center-%1").arg(m_centers));
        for (const QString& sender : senders)
            EXPECT_TRUE(TestSupport::roundTrip(own, bus.connect(sender).baseService()));
    }
    // What the newest center had to do by now is done, and the server (a connection name) has
    // received all it was sent: a test can then check that nothing more was shown.
    void settle(const QString& server = QStringLiteral("server"))
    {
        deliverPostedEvents();
        roundTripTo({server});
    }

    QString schedulePath() const
    {
        return folder.file(QLatin1String(NotificationScheduleFile::fileName));
    }
    // The identifiers the schedule file holds, sorted.
    QStringList identifiersInTheFile() const
    {
        const auto read = NotificationScheduleFile::read(schedulePath());
        EXPECT_TRUE(read.ok());
        QStringList identifiers;
        for (const ScheduledNotification& entry :
             read.ok() ? read.value().pending : QList<ScheduledNotification>{})
            identifiers << entry.request.identifier;
        identifiers.sort();
        return identifiers;
    }
    // "missed", due in 0.2 s, and "future", far ahead.
    void planMissedAndFuture(FreedesktopNotificationCenter& center)
    {
        ASSERT_TRUE(center
                        .add(taskRequest(QStringLiteral("missed"),
                                         NotificationTrigger::timeInterval(0.2, false)))
                        .ok());
        ASSERT_TRUE(center.add(taskRequest(QStringLiteral("future"), farAway)).ok());
    }
    // The schedule of a run that ended before "missed" fell due, with "future" far ahead.
    void writeLastRunsSchedule()
    {
        const QDateTime now = clock.now();
        const auto once = NotificationTrigger::timeInterval(900, false);
        ASSERT_TRUE(NotificationScheduleFile::write(
                        schedulePath(),
                        {{{taskRequest(QStringLiteral("missed"), once), now.addSecs(-3600),
                           now.addSecs(-2700)},
                          {taskRequest(QStringLiteral("future"), farAway), now, farAwayDate}},
                         {}})
                        .ok());
    }

    const NotificationTrigger farAway = NotificationTrigger::calendar({2099, 1, 5, 8, 0}, false);
    const QDateTime farAwayDate = QDateTime(QDate(2099, 1, 5), QTime(8, 0));
    SteppedTimers timers;
    // Mid-morning, away from the turn of a minute, an hour or a day.
    SteppedWallClock clock{QDateTime(QDate(2026, 3, 10), QTime(8, 0, 30)), timers};
    PrivateSessionBus bus;
    TempFolder folder;
    FakeNotificationServer server{bus.connect(QStringLiteral("server"))};
    RecordingDelegate delegate;

private:
    int m_centers = 0;
};

} // namespace

TEST_F(FreedesktopNotificationCenterTest, ShowsTheCategoryButtonsAndTheSound)
{
    auto center = makeCenter();
    NotificationRequest quiet = taskRequest(QStringLiteral("quiet"));
    quiet.content.categoryIdentifier = quietCategory;
    quiet.content.sound = NotificationSound::None;
    ASSERT_TRUE(center->add(taskRequest(QStringLiteral("ovvelmo.task.T-1.due"))).ok());
    ASSERT_TRUE(center->add(quiet).ok());
    ASSERT_TRUE(waitForShown(2));

    const auto& task = server.shown().at(0);
    EXPECT_EQ(task.summary, QStringLiteral("Tarefa planejada"));
    EXPECT_EQ(task.body, QStringLiteral("Revisar o relatório"));
    EXPECT_EQ(task.actions,
              (QStringList{"default", "Abrir", openAction, "Abrir tarefa", snoozeAction, "Adiar"}));
    EXPECT_EQ(task.hints.value("sound-name").toString(), QStringLiteral("message-new-instant"));
    const auto& silent = server.shown().at(1);
    EXPECT_EQ(silent.actions, (QStringList{"default", "Abrir"}));
    EXPECT_TRUE(silent.hints.value("suppress-sound").toBool());
    for (const auto& shown : server.shown())
        EXPECT_EQ(shown.hints.value("desktop-entry").toString(), "com.ovvelmo.OrvVelmo");
    // The desktop's category in the vendor form. A reminder is routine, never critical (which
    // the desktop keeps on screen until it is closed): normal urgency, a byte.
    EXPECT_EQ(task.hints.value("category").toString(), QStringLiteral("x-ovvelmo.task"));
    EXPECT_EQ(silent.hints.value("category").toString(), QStringLiteral("x-ovvelmo.bible-passage"));
    for (const auto& shown : server.shown()) {
        EXPECT_EQ(shown.hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
        EXPECT_EQ(shown.hints.value("urgency").value<uchar>(), 1);
    }
    EXPECT_TRUE(center->pendingRequests().isEmpty());
}

// The body is escaped only for services that read markup, and the buttons go only to services
// that show actions; every notification names the application's icon.
TEST_F(FreedesktopNotificationCenterTest, BodyAndButtonsFollowWhatTheServiceCanShow)
{
    FakeNotificationServer markupServer(bus.connect(QStringLiteral("markup-server")),
                                        {QStringLiteral("actions"), QStringLiteral("body-markup")});
    FakeNotificationServer bareServer(bus.connect(QStringLiteral("bare-server")), {});
    const struct {
        const char* name;
        FakeNotificationServer* owner;
        const char* body;
        bool showsButtons;
    } cases[] = {
        {"plain text service", &server, "<b>Leite & pão</b>", true},
        {"markup service", &markupServer, "&lt;b&gt;Leite &amp; pão&lt;/b&gt;", true},
        {"service without actions", &bareServer, "<b>Leite & pão</b>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.disown();
        ASSERT_TRUE(c.owner->own());
        auto center = makeCenter();
        NotificationRequest request = taskRequest(QStringLiteral("markup"));
        request.content.body = QStringLiteral("<b>Leite & pão</b>");
        ASSERT_TRUE(center->add(request).ok());
        ASSERT_TRUE(TestSupport::waitFor([&] { return !c.owner->shown().isEmpty(); }, patienceMs));
        EXPECT_EQ(c.owner->shown().back().body, QString::fromUtf8(c.body));
        EXPECT_EQ(c.owner->shown().back().actions.isEmpty(), !c.showsButtons);
        EXPECT_EQ(c.owner->shown().back().icon, QStringLiteral("com.ovvelmo.OrvVelmo"));
        c.owner->disown();
    }
}

TEST_F(FreedesktopNotificationCenterTest, AnswersReachTheDelegate)
{
    const struct {
        const char* name;
        QString category;
        QString actionKey; // empty: the user closes the notification instead
        uint closeReason;
        QString expectedAction; // empty: no answer at all
        bool activates;
    } cases[] = {
        {"foreground button", taskCategory, openAction, 0, openAction, true},
        {"plain button", taskCategory, snoozeAction, 0, snoozeAction, false},
        {"click on the notification", taskCategory, "default", 0, "default", true},
        {"closed by the user", taskCategory, {}, 2, "dismiss", false},
        {"expired", taskCategory, {}, 1, {}, false},
        {"closed in a category without dismissals", quietCategory, {}, 2, {}, false},
        {"click in an unknown category", "ovvelmo.other", "default", 0, "default", true},
    };
    auto center = makeCenter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.responses.clear();
        NotificationRequest request = taskRequest(QString::fromLatin1(c.name));
        request.content.categoryIdentifier = c.category;
        const qsizetype before = server.shown().size();
        ASSERT_TRUE(center->add(request).ok());
        ASSERT_TRUE(waitForShown(before + 1));
        const uint id = server.shown().back().id;
        if (c.actionKey.isEmpty()) {
            server.sendNotificationClosed(id, c.closeReason);
        } else {
            server.sendActionInvoked(id, c.actionKey);
            // Servers close an answered notification; that is no dismissal.
            server.sendNotificationClosed(id, 2);
        }
        if (c.expectedAction.isEmpty()) {
            roundTripTo({QStringLiteral("server")});
            EXPECT_TRUE(delegate.responses.isEmpty());
            continue;
        }
        ASSERT_TRUE(waitForResponses(1));
        roundTripTo({QStringLiteral("server")});
        ASSERT_EQ(delegate.responses.size(), 1);
        const NotificationResponse& response = delegate.responses.front();
        EXPECT_EQ(response.actionIdentifier, c.expectedAction);
        EXPECT_EQ(response.request, request);
        EXPECT_EQ(response.activatesApplication, c.activates);
        EXPECT_TRUE(response.deliveredAt.isValid());
    }
}

TEST_F(FreedesktopNotificationCenterTest, SignalsFromAnyoneButTheServiceAreIgnored)
{
    auto center = makeCenter();
    ASSERT_TRUE(center->add(taskRequest(QStringLiteral("target"))).ok());
    ASSERT_TRUE(waitForShown(1));
    const uint id = server.shown().back().id;

    QDBusConnection rogue = bus.connect(QStringLiteral("rogue"));
    auto forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                             QStringLiteral("org.freedesktop.Notifications"),
                                             QStringLiteral("ActionInvoked"));
    forged << id << openAction;
    ASSERT_TRUE(rogue.send(forged));
    roundTripTo({QStringLiteral("rogue")});
    EXPECT_TRUE(delegate.responses.isEmpty());

    server.sendActionInvoked(id, snoozeAction);
    ASSERT_TRUE(waitForResponses(1));
    roundTripTo({QStringLiteral("server")});
    ASSERT_EQ(delegate.responses.size(), 1);
    EXPECT_EQ(delegate.responses.front().actionIdentifier, snoozeAction);
}

TEST_F(FreedesktopNotificationCenterTest, NotificationsOfAServiceThatLeftCannotBeAnswered)
{
    auto center = makeCenter();
    ASSERT_TRUE(center->add(taskRequest(QStringLiteral("before"))).ok());
    ASSERT_TRUE(waitForShown(1));
    const uint id = server.shown().back().id;

    FakeNotificationServer successor(bus.connect(QStringLiteral("successor")));
    server.disown();
    ASSERT_TRUE(successor.own());
    server.sendActionInvoked(id, openAction);    // no longer the owner
    successor.sendActionInvoked(id, openAction); // the owner, but not its notification
    roundTripTo({QStringLiteral("server"), QStringLiteral("successor")});
    EXPECT_TRUE(delegate.responses.isEmpty());

    ASSERT_TRUE(center->add(taskRequest(QStringLiteral("after"))).ok());
    ASSERT_TRUE(TestSupport::waitFor([&] { return !successor.shown().isEmpty(); }, patienceMs));
    successor.sendActionInvoked(successor.shown().back().id, openAction);
    ASSERT_TRUE(waitForResponses(1));
    EXPECT_EQ(delegate.responses.front().request.identifier, QStringLiteral("after"));
}

TEST_F(FreedesktopNotificationCenterTest, RepeatedIdentifierReplacesPendingAndShown)
{
    auto center = makeCenter();
    const auto later = NotificationTrigger::timeInterval(3600, false);
    ASSERT_TRUE(
        center->add(taskRequest(QStringLiteral("r"), later, QStringLiteral("Primeira"))).ok());
    ASSERT_TRUE(
        center->add(taskRequest(QStringLiteral("r"), later, QStringLiteral("Segunda"))).ok());
    ASSERT_EQ(center->pendingRequests().size(), 1);
    EXPECT_EQ(center->pendingRequests().front().content.title, QStringLiteral("Segunda"));

    // Shown at once with the same identifier: the pending one goes, the shown one is replaced.
    ASSERT_TRUE(center->add(taskRequest(QStringLiteral("r"), {}, QStringLiteral("Terceira"))).ok());
    EXPECT_TRUE(center->pendingRequests().isEmpty());
    ASSERT_TRUE(waitForShown(1));
    const uint first = server.shown().back().id;
    ASSERT_TRUE(center->add(taskRequest(QStringLiteral("r"), {}, QStringLiteral("Quarta"))).ok());
    ASSERT_TRUE(waitForShown(2));
    EXPECT_EQ(server.shown().back().replacesId, first);

    center->removeDeliveredNotifications({QStringLiteral("r"), QStringLiteral("unknown")});
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return !server.closeRequests().isEmpty(); }, patienceMs));
    EXPECT_EQ(server.closeRequests(), QList<uint>{first});
}

// A daily request planned within the minute it names (as a settings change or a start plans
// the rituals again) was delivered in that minute already, so it waits for the next day.
TEST_F(FreedesktopNotificationCenterTest, DueRequestsFireWhileRunningAndRepeatingOnesStay)
{
    auto center = makeCenter();
    const QDateTime now = clock.now().toLocalTime();
    const CalendarMatch thisMinute{std::nullopt, std::nullopt, std::nullopt, now.time().hour(),
                                   now.time().minute()};
    ASSERT_TRUE(
        center
            ->add(taskRequest(QStringLiteral("soon"), NotificationTrigger::timeInterval(0.4, false),
                              QStringLiteral("Em breve")))
            .ok());
    ASSERT_TRUE(center
                    ->add(taskRequest(QStringLiteral("daily"),
                                      NotificationTrigger::calendar(thisMinute, true),
                                      QStringLiteral("Todo dia")))
                    .ok());
    EXPECT_EQ(center->pendingRequests().size(), 2);

    timers.advance(std::chrono::milliseconds(399));
    settle();
    EXPECT_TRUE(server.shown().isEmpty()) << "nothing before its time";
    timers.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(waitForShown(1));
    EXPECT_EQ(server.shown().back().summary, QStringLiteral("Em breve"));
    ASSERT_EQ(center->pendingRequests().size(), 1);
    EXPECT_EQ(center->pendingRequests().front().identifier, QStringLiteral("daily"));
    timers.advance(std::chrono::minutes(10));
    settle();
    EXPECT_EQ(server.shown().size(), 1) << "the daily request waits for its next day";

    timers.advance(std::chrono::hours(24));
    ASSERT_TRUE(waitForShown(2));
    EXPECT_EQ(server.shown().back().summary, QStringLiteral("Todo dia"));
    EXPECT_EQ(server.shown().back().body, QStringLiteral("Revisar o relatório")) << "on time";
    ASSERT_EQ(center->pendingRequests().size(), 1);
    EXPECT_EQ(center->pendingRequests().front().identifier, QStringLiteral("daily"));
    settle();
    EXPECT_EQ(server.shown().size(), 2) << "once a day";
}

TEST_F(FreedesktopNotificationCenterTest, ScheduleSurvivesARestartAndFiresLateWhatFellDue)
{
    {
        auto center = makeCenter();
        planMissedAndFuture(*center);
    }
    timers.advance(std::chrono::milliseconds(400)); // the application is closed meanwhile
    deliverPostedEvents();
    EXPECT_TRUE(server.shown().isEmpty());

    auto restarted = makeCenter();
    EXPECT_TRUE(restarted->scheduleProblem().isEmpty());
    const auto pending = restarted->pendingRequests();
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending.at(1), taskRequest(QStringLiteral("future"), farAway));
    EXPECT_EQ(pending.at(1).content.userInfo.value("ovvelmo.scheduled-at").typeId(),
              QMetaType::Double);

    timers.advance(std::chrono::milliseconds(0));
    ASSERT_TRUE(waitForShown(1));
    ASSERT_EQ(restarted->pendingRequests().size(), 1);
    restarted.reset();
    EXPECT_EQ(makeCenter()->pendingRequests().size(), 1) << "the firing was written down";
}

// What fell due within the hour is shown once, marked late when a minute or more late; what is
// older is stale after a day away and leaves the schedule unseen.
TEST_F(FreedesktopNotificationCenterTest, WhatFellDueWithinTheHourIsShownOnceAndOlderIsDropped)
{
    const QDateTime now = clock.now().toLocalTime();
    const QDateTime fortyMinutesAgo = now.addSecs(-40 * 60);
    const QDateTime twoHoursAgo = now.addSecs(-2 * 3600);
    const QDateTime daysAgo = now.addDays(-3);
    const auto once = NotificationTrigger::timeInterval(900, false);
    ASSERT_TRUE(
        NotificationScheduleFile::write(
            folder.file(QLatin1String(NotificationScheduleFile::fileName)),
            {{{taskRequest(QStringLiteral("days"), once), daysAgo, daysAgo},
              {taskRequest(QStringLiteral("hours"), once), twoHoursAgo, twoHoursAgo},
              {taskRequest(QStringLiteral("minutes"), once), fortyMinutesAgo, fortyMinutesAgo},
              {taskRequest(QStringLiteral("seconds"), once), now.addSecs(-10), now.addSecs(-10)}},
             {}})
            .ok());

    auto center = makeCenter();
    timers.advance(std::chrono::milliseconds(0));
    ASSERT_TRUE(waitForShown(2));
    settle();
    ASSERT_EQ(server.shown().size(), 2) << "each recent one once, none older";
    EXPECT_EQ(server.shown().at(0).body,
              QStringLiteral("Revisar o relatório\nCom atraso — o horário era %1.")
                  .arg(fortyMinutesAgo.toString(QStringLiteral("HH:mm"))));
    EXPECT_EQ(server.shown().at(1).body, QStringLiteral("Revisar o relatório"))
        << "ten seconds is on time";
    EXPECT_TRUE(center->pendingRequests().isEmpty()) << "the stale ones are gone too";
    center.reset();
    EXPECT_TRUE(makeCenter()->pendingRequests().isEmpty()) << "never twice";
}

// Late across midnight, the mark names the day it was for.
TEST_F(FreedesktopNotificationCenterTest, ALateReminderOfTheDayBeforeNamesItsDay)
{
    timers.advance(std::chrono::hours(16) + std::chrono::minutes(20)); // 00:20:30, closed
    const QDateTime now = clock.now().toLocalTime();
    const QDateTime beforeMidnight = now.addSecs(-30 * 60);
    ASSERT_NE(beforeMidnight.date(), now.date());
    const auto once = NotificationTrigger::timeInterval(900, false);
    ASSERT_TRUE(
        NotificationScheduleFile::write(
            folder.file(QLatin1String(NotificationScheduleFile::fileName)),
            {{{taskRequest(QStringLiteral("night"), once), beforeMidnight, beforeMidnight}}, {}})
            .ok());

    auto center = makeCenter();
    timers.advance(std::chrono::milliseconds(0));
    ASSERT_TRUE(waitForShown(1));
    EXPECT_EQ(server.shown().at(0).body,
              QStringLiteral("Revisar o relatório\nCom atraso — o horário era %1.")
                  .arg(beforeMidnight.toString(QStringLiteral("dd/MM, HH:mm"))));
}

// What the last run left on the desktop hours ago is closed and not shown again; what it
// showed minutes before it ended is.
TEST_F(FreedesktopNotificationCenterTest, WhatTheLastRunLeftLongAgoIsClosedAndNotShownAgain)
{
    uint oldID = 0;
    uint recentID = 0;
    {
        auto center = makeCenter();
        ASSERT_TRUE(
            center->add(taskRequest(QStringLiteral("old"), {}, QStringLiteral("Antiga"))).ok());
        ASSERT_TRUE(waitForShown(1));
        timers.advance(std::chrono::hours(2));
        ASSERT_TRUE(
            center->add(taskRequest(QStringLiteral("recent"), {}, QStringLiteral("Recente"))).ok());
        ASSERT_TRUE(waitForShown(2));
        settle();
        oldID = server.shown().at(0).id;
        recentID = server.shown().at(1).id;
    }
    timers.advance(std::chrono::minutes(5)); // the application is closed meanwhile

    auto restarted = makeCenter();
    ASSERT_TRUE(waitForShown(3));
    settle();
    ASSERT_EQ(server.shown().size(), 3);
    EXPECT_EQ(server.shown().back().summary, QStringLiteral("Recente"));
    QList<uint> closed = server.closeRequests();
    std::sort(closed.begin(), closed.end());
    EXPECT_EQ(closed, (QList<uint>{oldID, recentID}));
    restarted.reset();
    auto third = makeCenter();
    // Shown once its connection has asked the service what it can show.
    EXPECT_TRUE(waitForShown(4));
    settle();
    EXPECT_EQ(server.shown().size(), 4) << "the one shown again is left again, recent still";
}

// The desktop answers late, after the clock has moved on: the notification still counts as
// shown when it was sent, so the next start two hours later does not take it for a recent one.
TEST_F(FreedesktopNotificationCenterTest, ANotificationTheDesktopAnsweredLateIsDatedWhenItWasSent)
{
    {
        auto center = makeCenter();
        server.holdAnswers();
        ASSERT_TRUE(
            center->add(taskRequest(QStringLiteral("old"), {}, QStringLiteral("Antiga"))).ok());
        ASSERT_TRUE(waitForShown(1));
        timers.advance(std::chrono::hours(2));
        server.releaseAnswers();
        settle();
    }
    auto restarted = makeCenter();
    // Taken off the desktop, as the last run's are; the restart is done with it then.
    ASSERT_TRUE(TestSupport::waitFor([&] { return server.closeRequests().size() == 1; }));
    settle();
    EXPECT_EQ(server.shown().size(), 1) << "the two-hour-old notification is not shown again";
}

// Damaged, too large, or a FIFO that no writer ever opens: the schedule is refused at once,
// read on the worker the window starts, set aside whole, and the next change writes anew.
TEST_F(FreedesktopNotificationCenterTest, UnreadableScheduleIsSetAsideNotLost)
{
    const QString path = folder.file(QLatin1String(NotificationScheduleFile::fileName));
    const struct {
        const char* what;
        std::function<bool()> plant;
        qint64 size; // of the file set aside; -1 for what is not a file
    } cases[] = {
        {"damaged", [&] { return TestSupport::writeFile(path, "{\"requests\": [tru"); }, 17},
        {"too large",
         [&] {
             return TestSupport::writeFile(
                 path, QByteArray(NotificationScheduleFile::maximumBytes + 1, ' '));
         },
         NotificationScheduleFile::maximumBytes + 1},
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QFile::remove(path + ".unreadable");
        ASSERT_TRUE(c.plant());
        auto center = makeCenter(FreedesktopNotificationCenter::ScheduleReading::whenBegun);
        center->beginReading();
        EXPECT_FALSE(center->scheduleProblem().isEmpty());
        EXPECT_TRUE(center->pendingRequests().isEmpty());
        const QFileInfo aside(path + ".unreadable");
        EXPECT_TRUE(aside.exists() || aside.isSymLink());
        EXPECT_EQ(aside.isFile() ? aside.size() : -1, c.size);

        ASSERT_TRUE(center
                        ->add(taskRequest(QStringLiteral("new"),
                                          NotificationTrigger::timeInterval(600, false)))
                        .ok());
        center.reset();
        EXPECT_EQ(makeCenter()->pendingRequests().size(), 1);
    }
}

TEST_F(FreedesktopNotificationCenterTest, RefusedRequestsChangeNothing)
{
    auto center = makeCenter();
    const auto later = NotificationTrigger::timeInterval(600, false);
    ASSERT_TRUE(center->add(taskRequest(QStringLiteral("kept"), later)).ok());

    NotificationRequest badInfo = taskRequest(QStringLiteral("kept"), later);
    badInfo.content.userInfo.insert(QStringLiteral("flag"), true);
    const auto refused = center->add(badInfo);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("\"flag\"")));
    ASSERT_EQ(center->pendingRequests().size(), 1);
    EXPECT_EQ(center->pendingRequests().front(), taskRequest(QStringLiteral("kept"), later));

    // A folder that cannot be made: the request is refused, not kept in memory only.
    const QString blocker = folder.file(QStringLiteral("blocker"));
    QFile(blocker).open(QIODevice::WriteOnly);
    FreedesktopNotificationCenter unwritable(blocker + "/schedule",
                                             bus.connect(QStringLiteral("unwritable")), clock);
    EXPECT_FALSE(unwritable.add(taskRequest(QStringLiteral("x"), later)).ok());
    EXPECT_TRUE(unwritable.pendingRequests().isEmpty());
}

TEST_F(FreedesktopNotificationCenterTest, RemovingPendingRequestsIsWrittenDown)
{
    auto center = makeCenter();
    const auto later = NotificationTrigger::timeInterval(600, false);
    for (const char* identifier : {"a", "b", "c"})
        ASSERT_TRUE(center->add(taskRequest(QString::fromLatin1(identifier), later)).ok());
    center->removePendingRequests({QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("z")});
    ASSERT_EQ(center->pendingRequests().size(), 1);
    EXPECT_EQ(makeCenter()->pendingRequests().front().identifier, QStringLiteral("b"));
}

// Planning every reminder again after a change replaces the whole set at once: one write,
// and none when nothing in it changed.
TEST_F(FreedesktopNotificationCenterTest, ReplacingPendingRequestsWritesTheScheduleOnceIfChanged)
{
    auto center = makeCenter();
    const auto on = [](int day) {
        return NotificationTrigger::calendar({2099, 1, day, 8, 0}, false);
    };
    const QList<NotificationRequest> planned{taskRequest(QStringLiteral("a"), on(5)),
                                             taskRequest(QStringLiteral("b"), on(6)),
                                             taskRequest(QStringLiteral("c"), on(7))};
    const auto identity = [&] {
        struct stat file {};
        return ::stat(QFile::encodeName(center->scheduleFilePath()).constData(), &file) == 0
                   ? std::pair(qint64(file.st_ino), contentsOf(center->scheduleFilePath()))
                   : std::pair(qint64(-1), QByteArray());
    };
    ASSERT_TRUE(center->add(taskRequest(QStringLiteral("old"), on(4))).ok());
    ASSERT_TRUE(center->replacePendingRequests({QStringLiteral("old")}, planned).ok());
    const auto written = identity();
    ASSERT_GE(written.first, 0);

    ASSERT_TRUE(center
                    ->replacePendingRequests(
                        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, planned)
                    .ok());
    EXPECT_EQ(identity(), written) << "the same plan again is no change";
    EXPECT_EQ(center->pendingRequests(), planned);

    // A refused request ends the replacement where it stands, as adding one by one would.
    NotificationRequest refused = taskRequest(QStringLiteral("d"), on(8));
    refused.content.userInfo.insert(QStringLiteral("flag"), true);
    const QList<NotificationRequest> withRefusal{taskRequest(QStringLiteral("e"), on(9)), refused,
                                                 taskRequest(QStringLiteral("f"), on(10))};
    EXPECT_FALSE(center->replacePendingRequests({QStringLiteral("b")}, withRefusal).ok());
    const QList<NotificationRequest> expected{planned[0], planned[2], withRefusal[0]};
    EXPECT_EQ(center->pendingRequests(), expected);
    EXPECT_NE(identity(), written);
    EXPECT_EQ(makeCenter()->pendingRequests(), expected);
}

TEST_F(FreedesktopNotificationCenterTest, RemovingEverythingClearsTheScheduleAndTheDesktop)
{
    auto center = makeCenter();
    const auto later = NotificationTrigger::timeInterval(600, false);
    for (const char* identifier : {"a", "b"})
        ASSERT_TRUE(center->add(taskRequest(QString::fromLatin1(identifier), later)).ok());
    for (const char* identifier : {"shown-1", "shown-2"})
        ASSERT_TRUE(center->add(taskRequest(QString::fromLatin1(identifier), {})).ok());
    ASSERT_TRUE(waitForShown(2));

    center->removeAllPendingRequests();
    center->removeAllDeliveredNotifications();
    EXPECT_TRUE(center->pendingRequests().isEmpty());
    EXPECT_TRUE(makeCenter()->pendingRequests().isEmpty());
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return server.closeRequests().size() == 2; }, patienceMs));
    QList<uint> closed = server.closeRequests();
    std::sort(closed.begin(), closed.end());
    QList<uint> shown{server.shown().at(0).id, server.shown().at(1).id};
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(closed, shown);
}

// The desktop asks for no permission; what it can show is told apart for the settings page.
// A service that starts after the centre (a notification daemon launched late in the session)
// or stops is told as a change of what the desktop shows, so a page that says so reads it again.
TEST_F(FreedesktopNotificationCenterTest, AServiceThatStartsOrStopsChangesTheDesktopSupport)
{
    server.disown();
    auto center = makeCenter();
    auto before = center->desktopSupport();
    ASSERT_TRUE(TestSupport::waitFor([&] { return before.isFinished(); }, patienceMs));
    ASSERT_EQ(before.result(), NotificationDesktopSupport::none);
    QSignalSpy changes(center.get(), &UserNotificationCenter::desktopSupportChanged);

    ASSERT_TRUE(server.own());
    ASSERT_TRUE(TestSupport::waitFor([&] { return changes.count() == 1; }, patienceMs));
    auto after = center->desktopSupport();
    ASSERT_TRUE(TestSupport::waitFor([&] { return after.isFinished(); }, patienceMs));
    EXPECT_EQ(after.result(), NotificationDesktopSupport::full);

    server.disown();
    EXPECT_TRUE(TestSupport::waitFor([&] { return changes.count() == 2; }, patienceMs));
}

TEST_F(FreedesktopNotificationCenterTest, PermissionIsGrantedAndTheDesktopSupportFollowsTheService)
{
    FakeNotificationServer bareServer(bus.connect(QStringLiteral("bare-server")), {});
    const struct {
        const char* name;
        FakeNotificationServer* owner; // none: no service on the bus
        NotificationDesktopSupport support;
    } cases[] = {
        {"service with buttons", &server, NotificationDesktopSupport::full},
        {"service without buttons", &bareServer, NotificationDesktopSupport::withoutButtons},
        {"no service", nullptr, NotificationDesktopSupport::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.disown();
        if (c.owner) {
            ASSERT_TRUE(c.owner->own());
        }
        auto center = makeCenter();
        auto status = center->authorizationStatus();
        auto granted = center->requestAuthorization();
        auto support = center->desktopSupport();
        ASSERT_TRUE(TestSupport::waitFor(
            [&] { return status.isFinished() && granted.isFinished() && support.isFinished(); },
            patienceMs));
        EXPECT_EQ(status.result(), NotificationAuthorizationStatus::Authorized);
        EXPECT_TRUE(granted.result());
        EXPECT_EQ(support.result(), c.support);
        if (c.owner)
            c.owner->disown();
    }

    // A service the bus would start counts as one with buttons, and is not started to ask.
    PrivateSessionBus activating({QStringLiteral("org.freedesktop.Notifications")});
    ASSERT_TRUE(activating.isRunning());
    FreedesktopNotificationCenter startable(folder.path(),
                                            activating.connect(QStringLiteral("startable")), clock);
    auto support = startable.desktopSupport();
    ASSERT_TRUE(TestSupport::waitFor([&] { return support.isFinished(); }, patienceMs));
    EXPECT_EQ(support.result(), NotificationDesktopSupport::full);
}

// Without a service the request is still accepted, and what falls due is handed back to the
// application, whole, to keep in its own bell.
TEST_F(FreedesktopNotificationCenterTest, WithoutAServiceWhatFallsDueIsReportedUndelivered)
{
    server.disown();
    auto center = makeCenter();
    QSignalSpy failed(center.get(), &FreedesktopNotificationCenter::deliveryFailed);
    NotificationRequest request = taskRequest(QStringLiteral("nobody"));
    ASSERT_TRUE(center->add(request).ok());
    ASSERT_TRUE(TestSupport::waitFor([&] { return failed.size() == 1; }, patienceMs));
    EXPECT_EQ(failed.front().at(0).value<NotificationRequest>(), request);
    EXPECT_FALSE(failed.front().at(1).toString().isEmpty());
}

// What the desktop shows is handed back once, for the application's bell; the same request
// shown again in its own place is not a second one.
TEST_F(FreedesktopNotificationCenterTest, WhatTheDesktopShowsIsReportedOnce)
{
    auto center = makeCenter();
    QSignalSpy delivered(center.get(), &FreedesktopNotificationCenter::delivered);
    NotificationRequest request = taskRequest(QStringLiteral("shown"));
    ASSERT_TRUE(center->add(request).ok());
    ASSERT_TRUE(waitForShown(1));
    ASSERT_TRUE(TestSupport::waitFor([&] { return delivered.size() == 1; }, patienceMs));
    EXPECT_EQ(delivered.front().at(0).value<NotificationRequest>(), request);
    ASSERT_TRUE(center->add(request).ok());
    ASSERT_TRUE(waitForShown(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered.size(), 1);
}

// The capabilities are asked once of each service as it starts, not before each notification.
TEST_F(FreedesktopNotificationCenterTest, CapabilitiesAreAskedOnceOfEachService)
{
    auto center = makeCenter();
    for (const char* identifier : {"one", "two", "three"})
        ASSERT_TRUE(center->add(taskRequest(QString::fromLatin1(identifier))).ok());
    ASSERT_TRUE(waitForShown(3));
    auto support = center->desktopSupport();
    ASSERT_TRUE(TestSupport::waitFor([&] { return support.isFinished(); }, patienceMs));
    EXPECT_EQ(server.capabilityRequests(), 1);

    FakeNotificationServer restarted(bus.connect(QStringLiteral("restarted")), {});
    server.disown();
    ASSERT_TRUE(restarted.own());
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return restarted.capabilityRequests() == 1; }, patienceMs));
    for (const char* identifier : {"four", "five"})
        ASSERT_TRUE(center->add(taskRequest(QString::fromLatin1(identifier))).ok());
    ASSERT_TRUE(TestSupport::waitFor([&] { return restarted.shown().size() == 2; }, patienceMs));
    EXPECT_EQ(restarted.capabilityRequests(), 1);
    EXPECT_TRUE(restarted.shown().back().actions.isEmpty()) << "its new capabilities hold";
}

// A notification left on the desktop by the last run would answer that run's bus name: the
// next run takes it off and shows it again, and its answer reaches the new run.
TEST_F(FreedesktopNotificationCenterTest, WhatTheLastRunLeftShownIsShownAgainAndAnswersThisRun)
{
    NotificationRequest answered = taskRequest(QStringLiteral("answered"));
    NotificationRequest left = taskRequest(QStringLiteral("left"), {}, QStringLiteral("Pendente"));
    NotificationRequest withdrawn = taskRequest(QStringLiteral("withdrawn"));
    uint leftID = 0;
    uint withdrawnID = 0;
    {
        auto center = makeCenter();
        for (const NotificationRequest& request : {answered, left, withdrawn})
            ASSERT_TRUE(center->add(request).ok());
        ASSERT_TRUE(waitForShown(3));
        server.sendActionInvoked(server.shown().at(0).id, snoozeAction);
        ASSERT_TRUE(waitForResponses(1));
        leftID = server.shown().at(1).id;
        withdrawnID = server.shown().at(2).id;
    }
    delegate.responses.clear();

    auto restarted = makeCenter();
    // Withdrawn as the application starts, before anything was shown again.
    restarted->removeDeliveredNotifications({withdrawn.identifier});
    ASSERT_TRUE(waitForShown(4));
    settle();
    ASSERT_EQ(server.shown().size(), 4) << "only the one still pending is shown again";
    QList<uint> closed = server.closeRequests();
    std::sort(closed.begin(), closed.end());
    EXPECT_EQ(closed, (QList<uint>{leftID, withdrawnID}));
    const auto& again = server.shown().back();
    EXPECT_EQ(again.summary, QStringLiteral("Pendente"));
    EXPECT_EQ(again.replacesId, 0u);
    EXPECT_EQ(again.actions,
              (QStringList{"default", "Abrir", openAction, "Abrir tarefa", snoozeAction, "Adiar"}));
    server.sendActionInvoked(again.id, openAction);
    ASSERT_TRUE(waitForResponses(1));
    EXPECT_EQ(delegate.responses.front().request, left);
    EXPECT_EQ(delegate.responses.front().actionIdentifier, openAction);

    // Answered now, it is not shown by the run after.
    restarted.reset();
    auto third = makeCenter();
    settle();
    EXPECT_EQ(server.shown().size(), 4);
}

// The ids of a service that has since been replaced name other notifications: none is closed,
// but what was left is shown again on the new one.
TEST_F(FreedesktopNotificationCenterTest, WhatAnotherServiceShowedIsNotClosedButShownAgain)
{
    {
        auto center = makeCenter();
        ASSERT_TRUE(center->add(taskRequest(QStringLiteral("left"))).ok());
        // Until the service's id comes back there is nothing to write down.
        ASSERT_TRUE(TestSupport::waitFor(
            [&] { return contentsOf(center->scheduleFilePath()).contains("notificationID"); },
            patienceMs));
    }
    FakeNotificationServer successor(bus.connect(QStringLiteral("successor")),
                                     {QStringLiteral("actions")}, 100);
    server.disown();
    ASSERT_TRUE(successor.own());
    auto restarted = makeCenter();
    ASSERT_TRUE(TestSupport::waitFor([&] { return !successor.shown().isEmpty(); }, patienceMs));
    settle(QStringLiteral("successor"));
    EXPECT_TRUE(successor.closeRequests().isEmpty());
    EXPECT_EQ(successor.shown().size(), 1);
    successor.sendActionInvoked(successor.shown().front().id, QStringLiteral("default"));
    ASSERT_TRUE(waitForResponses(1));
    EXPECT_EQ(delegate.responses.front().request.identifier, QStringLiteral("left"));
}

// Read once the application has painted: until then nothing of the last run is fired or shown
// again and the file is left as it is; then both happen as they would at once.
TEST_F(FreedesktopNotificationCenterTest, AScheduleReadWhenBegunFiresWhatFellDueOnlyThen)
{
    const auto later = FreedesktopNotificationCenter::ScheduleReading::whenBegun;
    {
        auto center = makeCenter();
        planMissedAndFuture(*center);
        ASSERT_TRUE(center->add(taskRequest(QStringLiteral("left"))).ok());
        ASSERT_TRUE(TestSupport::waitFor(
            [&] { return contentsOf(schedulePath()).contains("notificationID"); }, patienceMs));
    }
    timers.advance(std::chrono::minutes(2)); // the application is closed meanwhile
    const QByteArray lastRun = contentsOf(schedulePath());

    auto center = makeCenter(later);
    timers.advance(std::chrono::milliseconds(0));
    settle();
    EXPECT_EQ(server.shown().size(), 1) << "only the last run's own";
    EXPECT_EQ(contentsOf(schedulePath()), lastRun);

    center->beginReading();
    center->beginReading();
    timers.advance(std::chrono::milliseconds(0));
    ASSERT_TRUE(waitForShown(3));
    settle();
    ASSERT_EQ(server.shown().size(), 3) << "each once";
    QStringList bodies{server.shown().at(1).body, server.shown().at(2).body};
    EXPECT_EQ(bodies.filter(QStringLiteral("Com atraso")).size(), 1) << "the missed one";
    ASSERT_EQ(center->pendingRequests().size(), 1);
    EXPECT_EQ(center->pendingRequests().front().identifier, QStringLiteral("future"));
    center.reset();
    EXPECT_EQ(identifiersInTheFile(), QStringList{QStringLiteral("future")});
}

// A request added before the schedule was read, or while it is being read, joins what the
// last run left: the file is never written without them.
TEST_F(FreedesktopNotificationCenterTest, ARequestAddedBeforeTheScheduleIsReadJoinsIt)
{
    for (const bool begunFirst : {false, true}) {
        SCOPED_TRACE(begunFirst ? "while it is read" : "before it is read");
        writeLastRunsSchedule();
        const qsizetype before = server.shown().size();
        auto center = makeCenter(FreedesktopNotificationCenter::ScheduleReading::whenBegun);
        if (begunFirst)
            center->beginReading();
        ASSERT_TRUE(center->add(taskRequest(QStringLiteral("new"), farAway)).ok());
        EXPECT_EQ(identifiersInTheFile(), (QStringList{"future", "missed", "new"}));
        timers.advance(std::chrono::milliseconds(0));
        // A read begun runs on a worker, which a loaded machine can hold past one settle().
        if (begunFirst) {
            ASSERT_TRUE(waitForShown(before + 1));
        }
        settle();
        EXPECT_EQ(server.shown().size(), before + (begunFirst ? 1 : 0)) << "fired once begun";

        center->beginReading();
        timers.advance(std::chrono::milliseconds(0));
        ASSERT_TRUE(waitForShown(before + 1));
        settle();
        ASSERT_EQ(server.shown().size(), before + 1);
        EXPECT_EQ(server.shown().back().summary, QStringLiteral("Tarefa planejada"));
        EXPECT_EQ(identifiersInTheFile(), (QStringList{"future", "new"}));
        center.reset();
        EXPECT_EQ(makeCenter()->pendingRequests().size(), 2);
        settle();
        EXPECT_EQ(server.shown().size(), before + 1) << "never twice";
    }
}

// Quitting before the read was taken, begun or not, leaves the file as the last run wrote it,
// so the next run fires what fell due.
TEST_F(FreedesktopNotificationCenterTest, QuittingBeforeTheScheduleIsReadLeavesItAsItWas)
{
    for (const bool begun : {false, true}) {
        SCOPED_TRACE(begun ? "begun" : "never begun");
        writeLastRunsSchedule();
        const qsizetype before = server.shown().size();
        const QByteArray lastRun = contentsOf(schedulePath());
        {
            auto center = makeCenter(FreedesktopNotificationCenter::ScheduleReading::whenBegun);
            if (begun)
                center->beginReading();
        }
        settle();
        EXPECT_EQ(server.shown().size(), before);
        EXPECT_EQ(contentsOf(schedulePath()), lastRun);

        auto next = makeCenter();
        timers.advance(std::chrono::milliseconds(0));
        ASSERT_TRUE(waitForShown(before + 1));
        next.reset();
        EXPECT_EQ(identifiersInTheFile(), QStringList{QStringLiteral("future")});
    }
}

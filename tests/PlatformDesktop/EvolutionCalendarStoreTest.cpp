/*
 * Runs the calendar store against real calendar services that a private bus starts over a
 * temporary home folder. The fixture seeds a calendar file, points the environment at the folder,
 * starts the bus and then builds a worker around a store that notes its calling threads. Test
 * bodies reach the store through small helpers that hand a lambda to the worker and take its
 * answer back. TearDown frees the worker first, checks the noted threads, and stops the bus last.
 * One test has a child process write an event, and another runs without the fixture, on a module
 * path where there is no file.
 */
#include "Platform/SystemCalendar/EvolutionCalendarModule.h"
#include "Platform/SystemCalendar/SystemCalendarWorker.h"

#include "ChildProcess.h"
#include "FutureResult.h"
#include "PrivateSessionBus.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using TestSupport::PrivateSessionBus;
using TestSupport::ScopedEnvironment;

// GoogleTest finds this by the argument's type when an expectation on an event fails, which is why
// it stands outside the unnamed namespace below. An absent title, url or notes prints as (none),
// while an absent start or end prints as empty text.
void PrintTo(const SystemCalendarEvent& event, std::ostream* out)
{
    *out << event.identifier.toStdString() << " in " << event.calendarIdentifier.toStdString()
         << ": " << event.title.value_or(QStringLiteral("(none)")).toStdString() << ", "
         << event.start.value_or(QDateTime()).toString(Qt::ISODate).toStdString() << " to "
         << event.end.value_or(QDateTime()).toString(Qt::ISODate).toStdString()
         << (event.isAllDay ? " all day" : "") << ", at " << event.location.toStdString()
         << ", url " << event.url.value_or(QStringLiteral("(none)")).toStdString() << ", notes "
         << event.notes.value_or(QStringLiteral("(none)")).toStdString()
         << (event.isCancelled ? ", cancelled" : "");
}

namespace {

// The store as the program loads it: the module where the program looks for it, beside the
// program the build made.
QString builtModule()
{
    return EvolutionCalendarModule::pathFrom(
        QFileInfo(QStringLiteral(ORV_PROGRAM_PATH)).absolutePath());
}

// Takes ISO 8601 text such as 2026-12-18T13:00:00Z. Text that does not parse gives an invalid date
// rather than an error, so a typo shows only in a later comparison.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// A daily series of three, already in the personal calendar's file when the services start.
const char* const dailySeries = "BEGIN:VCALENDAR\r\n"
                                "VERSION:2.0\r\n"
                                "PRODID:-//Orv-Velmo//tests//PT\r\n"
                                "BEGIN:VEVENT\r\n"
                                "UID:daily-standup\r\n"
                                "DTSTAMP:20261201T000000Z\r\n"
                                "DTSTART:20261214T120000Z\r\n"
                                "DTEND:20261214T121500Z\r\n"
                                "RRULE:FREQ=DAILY;COUNT=3\r\n"
                                "SUMMARY:Reunião diária\r\n"
                                "END:VEVENT\r\n"
                                "END:VCALENDAR\r\n";

// Another program on the calendar services: saves an event with the title, start and end given
// into the default calendar.
int writeEvent(const QStringList& arguments)
{
    // The module is used directly here, with no worker around it: this process makes its few calls
    // from one thread and then ends.
    EvolutionCalendarModule store(builtModule());
    SystemCalendarEvent event;
    event.calendarIdentifier = store.defaultCalendarIdentifier().value_or(QString());
    // QStringList::value gives an empty string for a missing argument instead of asserting. The
    // order is title, start, end, as the parent passes them.
    event.title = arguments.value(0);
    event.start = utc(arguments.value(1).toLatin1().constData());
    event.end = utc(arguments.value(2).toLatin1().constData());
    // save answers with a failure text or nothing, so a text becomes exit code 1 and nothing
    // becomes 0, the code the parent test expects.
    return store.save(event) ? 1 : 0;
}
// The name must stay equal to the one the watcher test passes to startChild.
ORV_CHILD_ENTRY(desktopCalendarWriter, writeEvent);

// The real store, from its module at `module`, with the threads it was called and freed on.
class ThreadRecordingStore final : public SystemCalendarStore {
public:
    // The set and the mutex are borrowed from the fixture and must outlive this store. SetUp
    // builds the store on the test's own thread, so the constructor notes no thread; doing so
    // would add a second one and fail the count in TearDown.
    explicit ThreadRecordingStore(QSet<QThread*>& threads, QMutex& mutex, const QString& module)
        : m_threads(threads), m_mutex(mutex), m_store(module)
    {
        // The worker knows only this wrapper, so a change the inner store reports has to be passed
        // on as the wrapper's own, or the watchers would not hear of it.
        m_store.setChangeListener([this] { tellChanged(); });
    }
    // The body runs before the members are destroyed, so the thread noted here is the one that
    // frees m_store as well.
    ~ThreadRecordingStore() override { record(); }

    // Each override reaches the store through record(), which notes the thread first. A new
    // override has to do the same, or its calls would escape the check in TearDown.
    QList<SystemCalendarInfo> calendars() override { return record().calendars(); }
    std::optional<QString> defaultCalendarIdentifier() override
    {
        return record().defaultCalendarIdentifier();
    }
    QList<SystemCalendarEvent> events(const QDateTime& from, const QDateTime& to,
                                      const std::optional<QStringList>& calendars) override
    {
        return record().events(from, to, calendars);
    }
    std::optional<SystemCalendarEvent> event(const QString& identifier) override
    {
        return record().event(identifier);
    }
    // The event is passed on by reference so that the identifier the store writes into it reaches
    // the caller.
    std::optional<QString> save(SystemCalendarEvent& event) override
    {
        return record().save(event);
    }

private:
    // The lock covers only the insertion and is released on return, so the mutex guards the set
    // and not the store. Repeated calls from one thread leave a single entry in the set.
    EvolutionCalendarModule& record()
    {
        const QMutexLocker lock(&m_mutex);
        m_threads.insert(QThread::currentThread());
        return m_store;
    }

    QSet<QThread*>& m_threads;
    QMutex& m_mutex;
    EvolutionCalendarModule m_store;
};

// The real calendar services on a bus of the test's own, started by that bus on first use,
// with their configuration and calendars in a folder of the test's own.
class EvolutionCalendarStoreTest : public ::testing::Test {
protected:
    // The order matters: the calendar file and the folder variables come before the bus, because
    // services it starts inherit their environment and read the file. The bus address is known
    // only once the bus runs, and the worker comes last. GoogleTest calls TearDown even after a
    // failed assertion here; m_worker is then still null, which reset() accepts.
    void SetUp() override
    {
        const QDir home(m_home.path());
        for (const char* folder : {".config", ".local/share", ".cache"})
            home.mkpath(QString::fromLatin1(folder));
        // The folder of the services' built-in local calendar, the one the tests call personal.
        const QString calendarFolder = home.filePath(".local/share/evolution/calendar/system");
        home.mkpath(calendarFolder);
        QFile seed(QDir(calendarFolder).filePath(QStringLiteral("calendar.ics")));
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
        seed.write(dailySeries);
        // Closing flushes the buffered text, so a service started later finds the whole series on
        // disk.
        seed.close();

        m_environment.push_back(std::make_unique<ScopedEnvironment>("HOME", home.path().toUtf8()));
        m_environment.push_back(std::make_unique<ScopedEnvironment>(
            "XDG_CONFIG_HOME", home.filePath(".config").toUtf8()));
        m_environment.push_back(std::make_unique<ScopedEnvironment>(
            "XDG_DATA_HOME", home.filePath(".local/share").toUtf8()));
        m_environment.push_back(std::make_unique<ScopedEnvironment>(
            "XDG_CACHE_HOME", home.filePath(".cache").toUtf8()));
        // The folder holds the installed service files, from which the bus learns which program to
        // start for a name.
        m_bus = std::make_unique<PrivateSessionBus>(
            QStringList(), QStringList{QStringLiteral("/usr/share/dbus-1/services")});
        ASSERT_TRUE(m_bus->isRunning()) << m_bus->problem().toStdString();
        m_environment.push_back(std::make_unique<ScopedEnvironment>("DBUS_SESSION_BUS_ADDRESS",
                                                                    m_bus->address().toUtf8()));
        // The settings the calendar library reads stay in memory: a connection of their own to
        // the bus would end this process when the bus stops.
        m_environment.push_back(std::make_unique<ScopedEnvironment>("GSETTINGS_BACKEND", "memory"));
        // The worker takes ownership of the store. The fixture keeps the set and the mutex, and so
        // can still read the threads once the store is gone.
        m_worker = std::make_unique<SystemCalendarWorker>(
            std::make_unique<ThreadRecordingStore>(m_callers, m_callersMutex, builtModule()));
    }

    void TearDown() override
    {
        // Freeing the worker frees the store, whose destructor notes one more thread, so this has
        // to come before the set is read. The bus is still running at this point, so the store can
        // let go of its services in order.
        m_worker.reset();
        {
            const QMutexLocker lock(&m_callersMutex);
            EXPECT_EQ(m_callers.size(), 1) << "one thread made, called and freed the store";
            EXPECT_FALSE(m_callers.contains(QCoreApplication::instance()->thread()))
                << "the interface's thread never calls the store";
        }
        m_bus.reset();
    }

    // The store's answer on its worker's thread.
    template <class Call> auto onStore(Call call) { return resultOf(m_worker->run(call)); }
    // The arguments are copied into the lambda because it runs on another thread. Leaving out the
    // calendars passes nullopt, which asks for events without a filter by calendar.
    QList<SystemCalendarEvent> events(const QDateTime& from, const QDateTime& to,
                                      const std::optional<QStringList>& calendars = std::nullopt)
    {
        return onStore(
            [=](SystemCalendarStore& store) { return store.events(from, to, calendars); });
    }
    std::optional<SystemCalendarEvent> event(const QString& identifier)
    {
        return onStore([=](SystemCalendarStore& store) { return store.event(identifier); });
    }
    std::optional<QString> save(SystemCalendarEvent& event)
    {
        // The store gives a new event its identifier.
        const auto [failure, saved] = onStore([event](SystemCalendarStore& store) mutable {
            // The pair's constructor takes the event by reference and copies it only after save
            // has returned, so the copy carries the new identifier. The lambda is mutable because
            // save changes its captured event.
            return std::pair(store.save(event), event);
        });
        // The caller's event is overwritten whether or not the save succeeded.
        event = saved;
        return failure;
    }

    QString personalCalendar()
    {
        const std::optional<QString> identifier =
            onStore([](SystemCalendarStore& store) { return store.defaultCalendarIdentifier(); });
        // ASSERT_TRUE would not compile in a function that returns a value, so a missing calendar
        // is recorded as a failure and the test goes on with an empty identifier.
        EXPECT_TRUE(identifier.has_value());
        return identifier.value_or(QString());
    }

    // Members are destroyed in reverse order, so the folder outlives the bus and the worker that
    // use it.
    TestSupport::TempFolder m_home;
    std::vector<std::unique_ptr<ScopedEnvironment>> m_environment;
    std::unique_ptr<PrivateSessionBus> m_bus;
    QMutex m_callersMutex;
    QSet<QThread*> m_callers;
    // Declared after the set and the mutex, so it is destroyed before them: the store still writes
    // to both while it is being freed.
    std::unique_ptr<SystemCalendarWorker> m_worker;
};

TEST_F(EvolutionCalendarStoreTest, TheDefaultCalendarIsALocalWritableOne)
{
    const QString personal = personalCalendar();
    const QList<SystemCalendarInfo> calendars =
        onStore([](SystemCalendarStore& store) { return store.calendars(); });
    const auto found =
        std::find_if(calendars.cbegin(), calendars.cend(),
                     [&](const SystemCalendarInfo& c) { return c.identifier == personal; });
    // Fatal, because the next lines dereference the iterator.
    ASSERT_NE(found, calendars.cend());
    EXPECT_TRUE(found->allowsContentModifications);
    EXPECT_FALSE(found->title.isEmpty());
}

TEST_F(EvolutionCalendarStoreTest, AnEventIsCreatedReadAndMoved)
{
    SystemCalendarEvent created;
    created.calendarIdentifier = personalCalendar();
    created.title = QStringLiteral("Revisão com a Ana");
    created.start = utc("2026-12-18T13:00:00Z");
    created.end = utc("2026-12-18T13:30:00Z");
    created.location = QStringLiteral("Sala 3");
    created.url = QStringLiteral("https://meet.example.com/abc");
    created.notes = QStringLiteral("Link de reunião: https://meet.example.com/abc\nlinha dois");
    // The helper writes the new identifier into `created`, so the comparisons below cover it too.
    ASSERT_EQ(save(created), std::nullopt);
    ASSERT_FALSE(created.identifier.isEmpty());

    // The seeded series ends on 16 December, so this day holds nothing but the event just saved.
    const QList<SystemCalendarEvent> day =
        events(utc("2026-12-18T00:00:00Z"), utc("2026-12-19T00:00:00Z"));
    ASSERT_EQ(day.size(), 1);
    EXPECT_EQ(day[0], created);
    EXPECT_EQ(event(created.identifier), created);
    EXPECT_TRUE(events(utc("2026-12-18T00:00:00Z"), utc("2026-12-19T00:00:00Z"),
                       QStringList{QStringLiteral("another-calendar")})
                    .isEmpty());

    // The copy keeps the identifier, which makes the save change the existing event instead of
    // adding one.
    SystemCalendarEvent moved = created;
    moved.start = utc("2026-12-20T09:00:00Z");
    moved.end = utc("2026-12-20T10:00:00Z");
    ASSERT_EQ(save(moved), std::nullopt);
    EXPECT_EQ(event(created.identifier), moved);
    // An empty old day shows that the event was moved and not duplicated.
    EXPECT_TRUE(events(utc("2026-12-18T00:00:00Z"), utc("2026-12-19T00:00:00Z")).isEmpty());
}

TEST_F(EvolutionCalendarStoreTest, ASeriesIsReadAsOccurrencesAndOneOfThemMovesAlone)
{
    // The three days from the 14th up to midnight of the 17th take in the whole series, at 12:00
    // on the 14th, 15th and 16th.
    const QDateTime from = utc("2026-12-14T00:00:00Z");
    const QDateTime to = utc("2026-12-17T00:00:00Z");
    const QList<SystemCalendarEvent> series = events(from, to);
    ASSERT_EQ(series.size(), 3);
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(series[day].title, QStringLiteral("Reunião diária"));
        // For day 1 this expects 15 December at 12:00, and the end at 12:15.
        EXPECT_EQ(series[day].start, utc("2026-12-14T12:00:00Z").addDays(day));
        EXPECT_EQ(series[day].end, utc("2026-12-14T12:15:00Z").addDays(day));
    }
    // The occurrences share one UID in the file, so the store's identifiers must tell them apart
    // by more than that.
    EXPECT_NE(series[0].identifier, series[1].identifier);
    EXPECT_NE(series[1].identifier, series[2].identifier);

    SystemCalendarEvent second = series[1];
    ASSERT_EQ(event(second.identifier), second);
    // Moves the middle occurrence from 12:00 to 16:00 on the same day and lengthens it from 15 to
    // 30 minutes.
    second.start = utc("2026-12-15T16:00:00Z");
    second.end = utc("2026-12-15T16:30:00Z");
    ASSERT_EQ(save(second), std::nullopt);

    const QList<SystemCalendarEvent> after = events(from, to);
    // Still three: the changed occurrence takes the place of the original. At 16:00 on the 15th it
    // also stays between its neighbours, so the indexes keep their meaning.
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0].start, series[0].start);
    EXPECT_EQ(after[1].identifier, second.identifier);
    EXPECT_EQ(after[1].start, second.start);
    EXPECT_EQ(after[1].end, second.end);
    EXPECT_EQ(after[2].start, series[2].start);
    EXPECT_EQ(event(second.identifier), second);
}

TEST_F(EvolutionCalendarStoreTest, SavingIntoAnUnknownCalendarOrAMissingEventIsRefused)
{
    SystemCalendarEvent unknownCalendar;
    unknownCalendar.calendarIdentifier = QStringLiteral("no-such-calendar");
    // Both times are valid, which leaves the calendar as the reason for the refusal.
    unknownCalendar.start = utc("2026-12-18T13:00:00Z");
    unknownCalendar.end = utc("2026-12-18T13:30:00Z");
    EXPECT_NE(save(unknownCalendar), std::nullopt);

    SystemCalendarEvent gone = unknownCalendar;
    // Now the calendar exists and only the identifier is unknown. A save with an identifier must
    // not fall back to creating the event.
    gone.calendarIdentifier = personalCalendar();
    gone.identifier = QStringLiteral("never-saved");
    EXPECT_NE(save(gone), std::nullopt);
    EXPECT_EQ(event(gone.identifier), std::nullopt);
}

// An installation without the module: the store answers as without the calendar services.
TEST(EvolutionCalendarModule, WithoutItsModuleTheStoreHasNoCalendarsAndRefusesToSave)
{
    const TestSupport::TempFolder prefix;
    SystemCalendarWorker worker(std::make_unique<EvolutionCalendarModule>(
        prefix.file(QStringLiteral("lib/orv-velmo/orv-evolution-calendar.so"))));
    // One lambda asks all the questions in a single run on the worker, and a single wrong answer
    // makes the whole result false.
    EXPECT_TRUE(resultOf(worker.run([](SystemCalendarStore& store) {
        return store.calendars().isEmpty() && !store.defaultCalendarIdentifier() &&
               store.events(utc("2026-12-14T00:00:00Z"), utc("2026-12-17T00:00:00Z"), std::nullopt)
                   .isEmpty() &&
               !store.event(QStringLiteral("daily-standup"));
    })));
    SystemCalendarEvent event;
    event.calendarIdentifier = QStringLiteral("system-calendar");
    event.start = utc("2026-12-18T13:00:00Z");
    event.end = utc("2026-12-18T13:30:00Z");
    EXPECT_EQ(resultOf(worker.run(
                  [event](SystemCalendarStore& store) mutable { return store.save(event); })),
              SystemCalendarStore::unavailableCalendarText());
}

TEST_F(EvolutionCalendarStoreTest, AnEventAnotherProgramWritesIsToldToTheWatchers)
{
    const QDateTime from = utc("2026-12-18T00:00:00Z");
    const QDateTime to = utc("2026-12-19T00:00:00Z");
    // The day starts out empty, so the event found at the end can only be the writer's.
    EXPECT_TRUE(events(from, to).isEmpty());
    QObject watcher;
    int told = 0;
    // A plain counter is enough because the callback runs on the test's own thread, which the
    // expectation inside it checks.
    m_worker->whenChanged(&watcher, [&told] {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ++told;
    });

    QProcess writer;
    TestSupport::startChild(writer, QStringLiteral("desktopCalendarWriter"),
                            {QStringLiteral("Consulta"), QStringLiteral("2026-12-18T15:00:00Z"),
                             QStringLiteral("2026-12-18T16:00:00Z")});
    ASSERT_TRUE(writer.waitForFinished(TestSupport::patienceMs));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    // Any number of reports above zero will do, since one write may be told more than once.
    ASSERT_TRUE(TestSupport::waitFor([&told] { return told > 0; }, TestSupport::patienceMs));
    const QList<SystemCalendarEvent> day = events(from, to);
    ASSERT_EQ(day.size(), 1);
    EXPECT_EQ(day[0].title, QStringLiteral("Consulta"));
}

} // namespace

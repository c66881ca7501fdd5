// links: Calendar Integrations PlatformDesktop PlatformEvolutionCalendar PlatformCore Qt6::Core
// A refresh of the desktop calendar as the calendar screen makes it (the calendars and the
// events of its 135 days) against the real Evolution Data Server, with 400 events and a daily
// series in the personal calendar: the longest time the interface thread could not answer
// during it. Once with the store called on the interface thread, as it used to be, and once
// through the calendar's worker; each with a store made for the refresh (its registry and
// calendar connected first, as in a new window) and with one already connected. A timer on
// the interface thread notes every millisecond; the longest gap between two notes is the
// block. The services run on a session bus the program starts, in a home folder of its own,
// and are started by the first refresh (its "first_block_ms"):
//   ./build-test/bench/DesktopCalendarBench --benchmark_filter=NewStore
#include "BenchMain.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/EvolutionCalendar/EvolutionCalendarStore.h"
#include "Platform/SystemCalendar/SystemCalendarWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr int windowDays = 135;
constexpr int eventCount = 400;
const QDateTime windowStart(QDate(2026, 11, 1), QTime(0, 0), Qt::UTC);

QByteArray stamp(const QDateTime& instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

// 400 events of 30 to 90 minutes spread over the window, and a daily stand-up through it.
QByteArray calendarFile()
{
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orv-Velmo//bench//PT\r\n";
    const auto event = [&ics](const QByteArray& uid, const QDateTime& start, int minutes,
                              const QByteArray& title, const QByteArray& rule) {
        ics += "BEGIN:VEVENT\r\nUID:" + uid +
               "\r\nDTSTAMP:20261001T000000Z\r\nDTSTART:" + stamp(start) +
               "\r\nDTEND:" + stamp(start.addSecs(60 * minutes)) + "\r\n" + rule +
               "SUMMARY:" + title + "\r\nLOCATION:Sala 2\r\nEND:VEVENT\r\n";
    };
    for (int i = 0; i < eventCount; ++i) {
        const QDateTime start =
            windowStart.addDays(i * windowDays / eventCount).addSecs(3600 * (8 + i % 10));
        event("bench-" + QByteArray::number(i), start, 30 + 15 * (i % 5),
              "Reunião " + QByteArray::number(i), {});
    }
    event("bench-daily", windowStart.addSecs(9 * 3600), 15, "Reunião diária",
          "RRULE:FREQ=DAILY;COUNT=" + QByteArray::number(windowDays) + "\r\n");
    return ics + "END:VCALENDAR\r\n";
}

class AlwaysReadable final : public DesktopCalendarConnection {
public:
    bool hasFullAccess() const override { return true; }
    bool shouldDisplay() const override { return true; }
    bool requestAccess() override { return true; }
    bool disconnect() override { return true; }
};

// The longest gap between two notes of a 1 ms timer on this thread while `refresh` runs; the
// refresh returns whether it is done, and is asked again on every turn of the event loop.
template <class Refresh> double longestBlockMs(Refresh refresh)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer notes;
    notes.setTimerType(Qt::PreciseTimer);
    notes.setInterval(1);
    QObject::connect(&notes, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    notes.start();
    bool done = false;
    QTimer::singleShot(0, [&] { done = refresh(); });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!done)
            done = refresh();
    }
    const qint64 now = clock.nsecsElapsed();
    return double(std::max(longest, now - last)) / 1e6;
}

// The first refresh of the run (which starts the services when the bus is new) apart from the
// longest of the later ones.
struct Blocks {
    std::optional<double> firstMs;
    double laterMs = 0;

    void add(double ms)
    {
        if (!firstMs)
            firstMs = ms;
        else
            laterMs = std::max(laterMs, ms);
    }
    void report(benchmark::State& state, qsizetype events) const
    {
        state.counters["first_block_ms"] = firstMs.value_or(0);
        state.counters["longest_later_block_ms"] = laterMs;
        state.counters["events"] = double(events);
    }
};

void refreshOnTheInterfaceThread(benchmark::State& state, bool newStore)
{
    auto store = std::make_unique<EvolutionCalendarStore>();
    Blocks blocks;
    qsizetype events = 0;
    for (auto _ : state) {
        if (newStore)
            store = std::make_unique<EvolutionCalendarStore>();
        blocks.add(longestBlockMs([&] {
            (void)store->calendars();
            events =
                store->events(windowStart, windowStart.addDays(windowDays), std::nullopt).size();
            return true;
        }));
    }
    blocks.report(state, events);
}

void refreshThroughTheWorker(benchmark::State& state, bool newStore)
{
    const auto defaults = Platform::UserDefaults::makeInMemory();
    AlwaysReadable connection;
    auto worker =
        std::make_unique<SystemCalendarWorker>(std::make_unique<EvolutionCalendarStore>());
    auto client =
        std::make_unique<SystemCalendarClient>(*worker, connection, *defaults, ProcessFlags{});
    Blocks blocks;
    qsizetype events = 0;
    for (auto _ : state) {
        if (newStore) {
            client.reset();
            worker =
                std::make_unique<SystemCalendarWorker>(std::make_unique<EvolutionCalendarStore>());
            client = std::make_unique<SystemCalendarClient>(*worker, connection, *defaults,
                                                            ProcessFlags{});
        }
        QFuture<QList<CalendarEventSummary>> refresh;
        bool asked = false;
        blocks.add(longestBlockMs([&] {
            if (!asked) {
                refresh = client->eventSummaries(windowStart, windowStart.addDays(windowDays));
                asked = true;
            }
            return refresh.isFinished();
        }));
        events = refresh.result().size();
    }
    blocks.report(state, events);
}

void BM_DesktopRefreshOnTheInterfaceThreadNewStore(benchmark::State& state)
{
    refreshOnTheInterfaceThread(state, true);
}
void BM_DesktopRefreshOnTheInterfaceThreadConnected(benchmark::State& state)
{
    refreshOnTheInterfaceThread(state, false);
}
void BM_DesktopRefreshThroughTheWorkerNewStore(benchmark::State& state)
{
    refreshThroughTheWorker(state, true);
}
void BM_DesktopRefreshThroughTheWorkerConnected(benchmark::State& state)
{
    refreshThroughTheWorker(state, false);
}

BENCHMARK(BM_DesktopRefreshOnTheInterfaceThreadNewStore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(BM_DesktopRefreshOnTheInterfaceThreadConnected)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(BM_DesktopRefreshThroughTheWorkerNewStore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK(BM_DesktopRefreshThroughTheWorkerConnected)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // A home of the run's own, with the personal calendar's file there before the services
    // start; the settings the calendar library reads stay in memory.
    QTemporaryDir home;
    const QDir folder(home.path());
    const QString calendars =
        folder.filePath(QStringLiteral(".local/share/evolution/calendar/system"));
    folder.mkpath(calendars);
    folder.mkpath(QStringLiteral(".config"));
    folder.mkpath(QStringLiteral(".cache"));
    QFile file(QDir(calendars).filePath(QStringLiteral("calendar.ics")));
    if (!file.open(QIODevice::WriteOnly) || file.write(calendarFile()) < 0)
        return 1;
    file.close();
    setenv("HOME", home.path().toUtf8().constData(), 1);
    setenv("XDG_DATA_HOME", folder.filePath(QStringLiteral(".local/share")).toUtf8().constData(),
           1);
    setenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral(".config")).toUtf8().constData(), 1);
    setenv("XDG_CACHE_HOME", folder.filePath(QStringLiteral(".cache")).toUtf8().constData(), 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    // The bus, and so the services it starts, see this home.
    FILE* bus = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    char address[512] = {};
    char pid[32] = {};
    if (!bus || !fgets(address, sizeof address, bus) || !fgets(pid, sizeof pid, bus)) {
        std::fputs("dbus-daemon did not start\n", stderr);
        return 1;
    }
    pclose(bus);
    address[std::strcspn(address, "\n")] = '\0';
    setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
    const int answer = runBenchmarks<QCoreApplication>(argc, argv);
    kill(static_cast<pid_t>(std::atol(pid)), SIGTERM);
    return answer;
}

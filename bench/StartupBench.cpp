// links: Settings Sync Model PlatformDesktop PlatformCore
// From the start of the process to the first painted frame of the main window, on a store of
// 10,000 tasks, or 50,000 (some with a start time or a deadline ahead, so reminders are planned)
// and 100,000 activity segments of the last month, tracking on, and the resident memory then;
// the same for the floor, a bare Qt window that is a program of its own; and how long the
// interface stays frozen after that first frame. Each iteration starts the application's own
// program in a home folder of its own, on an X server (the session's, or an Xvfb of its own),
// with a hook loaded into it (FirstFrameHook.cpp, the floor's too) that prints, once the first
// large window has painted, the monotonic clock, the resident set, the CPU time and the
// interface thread's CPU time and ends the application, or, watching after the frame, watches
// the interface thread for ten seconds first. The parent times from just before it starts the
// child; an untimed start before the timed ones runs on past its frame, so that they read the
// reminders it planned. The first start of a day (no backup yet that day) and a later one are
// timed apart. The legal documents are accepted in each home first, as a user who has started
// the app before has done. Last, the share of a core the application takes with tracking on and
// nothing happening, over a minute after it has settled, against the bare window over the same
// minute.
#include "BenchDisplay.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Schema/PersistenceBootstrap.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Notifications/NotificationScheduleFile.h"
#include "Settings/LegalAcceptanceStore.h"
#include "Sync/LocalDataActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <map>

namespace {

constexpr const char* answerPrefix = "first-frame ";
constexpr const char* watchPrefix = "after-frame ";
constexpr const char* idlePrefix = "idle-cpu ";
// The hook's idle measure: a quarter of a minute left alone, then a minute.
constexpr int idleSettleMs = 15'000;
constexpr int idleWindowMs = 60'000;

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

constexpr int defaultTaskCount = 10'000;

// `taskCount` tasks (a third today, a third later, a third unscheduled, a tenth done), 100,000
// activity segments of the last month and tracking on; made once per count and parent process.
const QString& largeStorePath(int taskCount = defaultTaskCount)
{
    static QTemporaryDir folder;
    static std::map<int, QString> paths;
    if (const auto made = paths.find(taskCount); made != paths.end())
        return made->second;
    const QString path = [taskCount] {
        const QString file = folder.filePath(QStringLiteral("startup-%1.store").arg(taskCount));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        const QDateTime now = QDateTime::currentDateTime();
        QList<IssueTask*> tasks;
        for (int i = 0; i < taskCount; ++i) {
            IssueTask::Fields f;
            f.title = QStringLiteral("Tarefa %1 do planejamento").arg(i);
            f.tagsText = QStringLiteral("Trabalho, Foco");
            if (i % 3 == 0)
                f.scheduledDayKey = now.date().toString(Qt::ISODate);
            else if (i % 3 == 1)
                f.scheduledDayKey = now.date().addDays(1 + i % 10).toString(Qt::ISODate);
            // About 670 starts at a time on a later day and 200 deadlines ahead: reminders.
            if (i % 15 == 1)
                f.scheduledAt = QDateTime(now.date().addDays(1 + i % 10), QTime(8 + i % 10, 0));
            if (i % 50 == 2)
                f.dueAt = QDateTime(now.date().addDays(1 + i % 28), QTime(18, 0));
            if (i % 10 == 0)
                f.statusRawValue = rawValue(TaskStatus::completed);
            tasks << context.insert(std::make_unique<IssueTask>(f));
        }
        insertMonthOfSegments(context, tasks, now, 100'000);
        context.insert(std::make_unique<AppSettings>())->setTrackingEnabled(true);
        if (!context.save().ok())
            qFatal("could not fill the store");
        return file;
    }();
    return paths.emplace(taskCount, path).first->second;
}

int acceptLegalDocuments(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return LegalAcceptanceStore::accept(Platform::UserDefaults::standard(),
                                        Platform::Clock::system())
                   .ok()
               ? 0
               : 1;
}

// The child that sets the automatic backup's stamp to now, or removes it.
int setBackupStamp(int argc, char** argv, bool present)
{
    QCoreApplication app(argc, argv);
    const QString key = QLatin1String(LocalDataActions::lastAutomaticBackupKey);
    if (present)
        Platform::UserDefaults::standard().setDate(key, QDateTime::currentDateTime());
    else
        Platform::UserDefaults::standard().remove(key);
    return 0;
}

// A home of its own for the children: the store in its application folder, its own
// configuration, cache and runtime folders.
struct ChildHome {
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    explicit ChildHome(const QString& store = largeStorePath())
    {
        const QDir home(folder.path());
        for (const char* name : {"data", "config", "cache", "runtime"})
            home.mkpath(QString::fromLatin1(name));
        const QString application = home.filePath(
            QStringLiteral("data/") + QLatin1String(Platform::AppPaths::applicationFolderName));
        home.mkpath(application);
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!QFile::copy(
                store,
                QDir(application).filePath(QLatin1String(PersistenceBootstrap::storeFileName))))
            qFatal("could not copy the store");
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                           home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           home.filePath(QStringLiteral("runtime")));
        // Not isolated: the flags the test and preview runners set are left out.
        for (const char* flag : {"XCTestConfigurationFilePath", "XCODE_RUNNING_FOR_PREVIEWS"})
            environment.remove(QString::fromLatin1(flag));
        if (!run({QStringLiteral("--accept-legal")}))
            qFatal("could not accept the legal documents");
    }

    bool hasNotificationSchedule() const
    {
        return QFileInfo(
                   QDir(folder.path())
                       .filePath(
                           QStringLiteral("data/%1/Notifications/%2")
                               .arg(QLatin1String(Platform::AppPaths::applicationFolderName),
                                    QLatin1String(Platform::NotificationScheduleFile::fileName))))
                   .size() > 0;
    }

    // Runs this program with `arguments` in the home; its standard output, or none on failure.
    std::optional<QByteArray> run(const QStringList& arguments) const
    {
        return runProgram(QCoreApplication::applicationFilePath(), arguments, environment);
    }

    // Runs `program` in the home with the hook loaded, which answers `asked` (as
    // FirstFrameHook.cpp says) once its first window has painted.
    std::optional<QByteArray> answer(const char* program, const char* asked,
                                     qint64* started = nullptr, int patienceMs = 60'000) const
    {
        QProcessEnvironment hooked = environment;
        hooked.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORV_FIRST_FRAME_HOOK));
        hooked.insert(QStringLiteral("ORV_BENCH_ANSWER"), QString::fromLatin1(asked));
        return runProgram(QString::fromLocal8Bit(program), {}, hooked, started, patienceMs);
    }

private:
    static std::optional<QByteArray> runProgram(const QString& program,
                                                const QStringList& arguments,
                                                const QProcessEnvironment& environment,
                                                qint64* started = nullptr, int patienceMs = 60'000)
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        if (started)
            *started = monotonicNanoseconds();
        child.start(program, arguments);
        if (!child.waitForFinished(patienceMs) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            return std::nullopt;
        return child.readAllStandardOutput();
    }
};

constexpr const char* application = ORV_APPLICATION_PROGRAM;
constexpr const char* bareWindow = ORV_BARE_WINDOW_PROGRAM;

// The numbers of the child's answer line that begins with `prefix`, among whatever else it
// printed; none when it printed no such line with `count` of them.
std::optional<QList<qint64>> childAnswer(const QByteArray& output, const char* prefix,
                                         qsizetype count)
{
    for (const QByteArray& line : output.split('\n')) {
        if (!line.startsWith(prefix))
            continue;
        const QList<QByteArray> fields = line.mid(qstrlen(prefix)).trimmed().split(' ');
        if (fields.size() != count)
            continue;
        QList<qint64> numbers;
        for (const QByteArray& field : fields)
            numbers.append(field.toLongLong());
        return numbers;
    }
    return std::nullopt;
}

// The middle value; none of an empty list. The CPU time of a start varies less with the
// machine's load than its wall time.
double medianOf(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A bare window's start in `home`: its answer and when the child was started; none when it
// did not paint.
std::optional<QList<qint64>> startBareWindow(const ChildHome& home, qint64& started)
{
    const std::optional<QByteArray> output = home.answer(bareWindow, "first-frame", &started);
    return output ? childAnswer(*output, answerPrefix, 4) : std::nullopt;
}

// Each timed start is followed by a bare window's, so that the two are measured under the same
// load: `x_floor` is the median start over the median bare one of the same run, a steadier
// ratio than two benchmarks' figures taken a minute apart.
void timeStarts(benchmark::State& state, bool backupDone)
{
    const ChildHome home(largeStorePath(int(state.range(0))));
    const ChildHome bare;
    // One start first, untimed, watched for ten seconds after its frame: the store's
    // first-start upkeep (the settings record) is done and the reminders are planned, so each
    // timed start reads the schedule of some 870 reminders, as a user's would.
    if (!home.answer(application, "after-first-frame") || !home.hasNotificationSchedule()) {
        state.SkipWithError("the first start failed");
        return;
    }
    const QStringList stamp{QStringLiteral("--backup-stamp"),
                            backupDone ? QStringLiteral("now") : QStringLiteral("none")};
    double residentMB = 0;
    QList<double> startMs, floorMs, cpuMs, interfaceCpuMs;
    for (auto _ : state) {
        const bool stamped = home.run(stamp).has_value();
        qint64 started = 0;
        const std::optional<QByteArray> output = home.answer(application, "first-frame", &started);
        const auto answer = output ? childAnswer(*output, answerPrefix, 4) : std::nullopt;
        if (!stamped || !answer) {
            state.SkipWithError(output ? "the child's answer was unreadable"
                                       : "the child did not paint");
            return;
        }
        state.SetIterationTime(double(answer->at(0) - started) / 1e9);
        startMs.append(double(answer->at(0) - started) / 1e6);
        residentMB = double(answer->at(1)) / (1024.0 * 1024.0);
        cpuMs.append(double(answer->at(2)) / 1e6);
        interfaceCpuMs.append(double(answer->at(3)) / 1e6);
        // Outside the iteration's time, which is set by hand.
        qint64 bareStarted = 0;
        const auto floor = startBareWindow(bare, bareStarted);
        if (!floor) {
            state.SkipWithError("the bare window did not paint");
            return;
        }
        floorMs.append(double(floor->at(0) - bareStarted) / 1e6);
    }
    state.counters["floor_ms"] = medianOf(floorMs);
    state.counters["x_floor"] = medianOf(startMs) / medianOf(floorMs);
    state.counters["resident_MB"] = residentMB;
    state.counters["cpu_ms"] = medianOf(cpuMs);
    state.counters["interface_cpu_ms"] = medianOf(interfaceCpuMs);
}

void BM_FirstStartOfTheDayToFirstPaintedWindow(benchmark::State& state)
{
    timeStarts(state, false);
}
BENCHMARK(BM_FirstStartOfTheDayToFirstPaintedWindow)
    ->Arg(defaultTaskCount)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_LaterStartToFirstPaintedWindow(benchmark::State& state)
{
    timeStarts(state, true);
}
BENCHMARK(BM_LaterStartToFirstPaintedWindow)
    ->Arg(defaultTaskCount)
    ->Arg(50'000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_BareQtWindowToFirstPaint(benchmark::State& state)
{
    const ChildHome home;
    QList<double> cpuMs, interfaceCpuMs;
    for (auto _ : state) {
        qint64 started = 0;
        const auto answer = startBareWindow(home, started);
        if (!answer) {
            state.SkipWithError("the bare window did not paint");
            return;
        }
        state.SetIterationTime(double(answer->at(0) - started) / 1e9);
        state.counters["resident_MB"] = double(answer->at(1)) / (1024.0 * 1024.0);
        cpuMs.append(double(answer->at(2)) / 1e6);
        interfaceCpuMs.append(double(answer->at(3)) / 1e6);
    }
    state.counters["cpu_ms"] = medianOf(cpuMs);
    state.counters["interface_cpu_ms"] = medianOf(interfaceCpuMs);
}
BENCHMARK(BM_BareQtWindowToFirstPaint)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The time from the first frame to the first 100 ms in which no task held the interface thread
// over 50 ms, on a later start of the day; the longest such task and their sum in the first
// ten seconds as counters.
void BM_InterfaceAfterTheFirstFrame(benchmark::State& state)
{
    const ChildHome home;
    if (!home.answer(application, "first-frame")) {
        state.SkipWithError("the first start failed");
        return;
    }
    const QStringList stamp{QStringLiteral("--backup-stamp"), QStringLiteral("now")};
    for (auto _ : state) {
        const bool stamped = home.run(stamp).has_value();
        const std::optional<QByteArray> output = home.answer(application, "after-first-frame");
        const auto answer = output ? childAnswer(*output, watchPrefix, 4) : std::nullopt;
        if (!stamped || !answer || answer->at(0) < 0) {
            state.SkipWithError("the child did not settle");
            return;
        }
        state.SetIterationTime(double(answer->at(0)) / 1e9);
        state.counters["longest_task_ms"] = double(answer->at(1)) / 1e6;
        state.counters["frozen_ms"] = double(answer->at(2)) / 1e6;
        state.counters["resident_MB"] = double(answer->at(3)) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_InterfaceAfterTheFirstFrame)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The share of one core over a minute, a quarter of a minute after the first frame, in
// percent: the application with tracking on and nothing happening, and the floor, the bare
// window; on the X server, where the tracker samples the desktop's windows as it does for a user.
void timeIdleCpu(benchmark::State& state, const char* program)
{
    const ChildHome home;
    for (auto _ : state) {
        const std::optional<QByteArray> output =
            home.answer(program, "idle-cpu", nullptr, idleSettleMs + idleWindowMs + 60'000);
        const auto answer = output ? childAnswer(*output, idlePrefix, 2) : std::nullopt;
        if (!answer) {
            state.SkipWithError("the child did not report its idle time");
            return;
        }
        state.SetIterationTime(double(idleWindowMs) / 1e3);
        state.counters["core_percent"] = double(answer->at(0)) / 1e4;
        state.counters["resident_MB"] = double(answer->at(1)) / (1024.0 * 1024.0);
    }
}

void BM_IdleWithTrackingOn(benchmark::State& state)
{
    timeIdleCpu(state, application);
}
BENCHMARK(BM_IdleWithTrackingOn)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleBareWindowFloor(benchmark::State& state)
{
    timeIdleCpu(state, bareWindow);
}
BENCHMARK(BM_IdleBareWindowFloor)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--accept-legal") == 0)
        return acceptLegalDocuments(1, argv);
    if (argc == 3 && qstrcmp(argv[1], "--backup-stamp") == 0)
        return setBackupStamp(1, argv, qstrcmp(argv[2], "now") == 0);
    BenchDisplay::useX();
    return runBenchmarks<QCoreApplication>(argc, argv);
}

// links: AppWidgets Sync Model PlatformCore
// From the start of the process to the first painted frame of the main window, on a store of
// 10,000 tasks and 100,000 activity segments, and the resident memory then. Each iteration
// starts this program again as a child ("--first-frame") that starts the application as its
// entry does (the time zone, Qt's texts, the single-instance guard, the store in the
// application folder, the window outside isolation) in a home folder of its own; once the main
// window has painted, the child prints the monotonic clock and its resident set on a line of
// its own and ends. The parent times from just before it starts the child. The first start of
// a day (no backup yet that day) and a later one are timed apart.
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/ProcessEntry.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Schema/PersistenceBootstrap.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Files/AppPaths.h"
#include "Sync/LocalDataActions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <unistd.h>

namespace {

constexpr const char* answerPrefix = "first-frame ";

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// 10,000 tasks (a third today, a third later, a third unscheduled, a tenth done) and 100,000
// activity segments; made once per parent process.
const QString& largeStorePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("startup.store"));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        const QDateTime now = QDateTime::currentDateTime();
        QList<IssueTask*> tasks;
        for (int i = 0; i < 10'000; ++i) {
            IssueTask::Fields f;
            f.title = QStringLiteral("Tarefa %1 do planejamento").arg(i);
            f.tagsText = QStringLiteral("Trabalho, Foco");
            if (i % 3 == 0)
                f.scheduledDayKey = now.date().toString(Qt::ISODate);
            else if (i % 3 == 1)
                f.scheduledDayKey = now.date().addDays(1 + i % 10).toString(Qt::ISODate);
            if (i % 10 == 0)
                f.statusRawValue = rawValue(TaskStatus::completed);
            tasks << context.insert(std::make_unique<IssueTask>(f));
        }
        const QDateTime t0 = now.addDays(-70);
        insertEditorSegments(context, tasks, t0, 100'000);
        if (!context.save().ok())
            qFatal("could not fill the store");
        return file;
    }();
    return path;
}

// The child: the application as its entry starts it, watched for the main window's first paint.
int showFirstFrame(int argc, char** argv)
{
    class FirstPaint : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !m_seen && qobject_cast<MainWindow*>(watched)) {
                m_seen = true;
                // After this paint has reached the backing store.
                QTimer::singleShot(0, [] {
                    const qint64 painted = monotonicNanoseconds();
                    printf("%s%lld %lld\n", answerPrefix, static_cast<long long>(painted),
                           static_cast<long long>(residentBytes()));
                    fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }

    private:
        bool m_seen = false;
    } firstPaint;
    return ProcessEntry::run(
        argc, argv, [&firstPaint](QApplication& app) { app.installEventFilter(&firstPaint); });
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

    ChildHome()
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
                largeStorePath(),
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
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Not isolated: the flags the test and preview runners set are left out.
        for (const char* flag : {"XCTestConfigurationFilePath", "XCODE_RUNNING_FOR_PREVIEWS"})
            environment.remove(QString::fromLatin1(flag));
    }

    // Runs this program with `arguments` in the home; its standard output, or none on failure.
    std::optional<QByteArray> run(const QStringList& arguments, qint64* started = nullptr) const
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        if (started)
            *started = monotonicNanoseconds();
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(60'000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            return std::nullopt;
        return child.readAllStandardOutput();
    }
};

// The child's answer among the lines it printed: the clock at the frame and the resident set.
std::optional<std::pair<qint64, qint64>> firstFrameAnswer(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n')) {
        if (!line.startsWith(answerPrefix))
            continue;
        const QList<QByteArray> fields = line.mid(qstrlen(answerPrefix)).trimmed().split(' ');
        if (fields.size() == 2)
            return std::pair(fields[0].toLongLong(), fields[1].toLongLong());
    }
    return std::nullopt;
}

void timeStarts(benchmark::State& state, bool backupDone)
{
    const ChildHome home;
    // One start first, untimed: the store's first-start upkeep (the settings record) is done.
    if (!home.run({QStringLiteral("--first-frame")})) {
        state.SkipWithError("the first start failed");
        return;
    }
    const QStringList stamp{QStringLiteral("--backup-stamp"),
                            backupDone ? QStringLiteral("now") : QStringLiteral("none")};
    double residentMB = 0;
    for (auto _ : state) {
        const bool stamped = home.run(stamp).has_value();
        qint64 started = 0;
        const std::optional<QByteArray> output =
            home.run({QStringLiteral("--first-frame")}, &started);
        const auto answer = output ? firstFrameAnswer(*output) : std::nullopt;
        if (!stamped || !answer) {
            state.SkipWithError(output ? "the child's answer was unreadable"
                                       : "the child did not paint");
            return;
        }
        state.SetIterationTime(double(answer->first - started) / 1e9);
        residentMB = double(answer->second) / (1024.0 * 1024.0);
    }
    state.counters["resident_MB"] = residentMB;
}

void BM_FirstStartOfTheDayToFirstPaintedWindow(benchmark::State& state)
{
    timeStarts(state, false);
}
BENCHMARK(BM_FirstStartOfTheDayToFirstPaintedWindow)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_LaterStartToFirstPaintedWindow(benchmark::State& state)
{
    timeStarts(state, true);
}
BENCHMARK(BM_LaterStartToFirstPaintedWindow)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--first-frame") == 0)
        return showFirstFrame(1, argv);
    if (argc == 3 && qstrcmp(argv[1], "--backup-stamp") == 0)
        return setBackupStamp(1, argv, qstrcmp(argv[2], "now") == 0);
    return runBenchmarks<QCoreApplication>(argc, argv);
}

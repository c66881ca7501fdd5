// links: AppWidgets
// From the start of the process to the first painted frame of the main window, on a store of
// 10,000 tasks and 100,000 activity segments, and the resident memory then. Each iteration
// runs this program again as a child ("--first-frame <store>"): the child opens the store,
// shows a main window offscreen, and once that window has painted prints the monotonic clock
// and its resident set, then ends. The parent times from just before it starts the child.
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/MainWindow.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <unistd.h>

namespace {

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

// The child: a main window over the store, as the application shows it, outside isolation.
int showFirstFrame(int argc, char** argv, const QString& storePath)
{
    QApplication app(argc, argv);
    DesignSystem::BrandFonts::registerIfNeeded();
    app.setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
    Platform::UserDefaults::useInMemoryStandardSuite();
    auto container = openBenchStore(storePath);
    auto defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator(*defaults, [] {});
    AppRuntimeServices runtimeServices;
    Platform::RecordingNotificationCenter notifications;
    Platform::UnavailableLanguageModel languageModel;
    const ProcessFlags flags;
    MainWindow window(MainWindowServices{container->mainContext(), navigator, runtimeServices,
                                         notifications, languageModel, flags});
    window.setAttribute(Qt::WA_DeleteOnClose, false);

    class FirstPaint : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !m_seen) {
                m_seen = true;
                // After this paint has reached the backing store.
                QTimer::singleShot(0, [] {
                    const qint64 painted = monotonicNanoseconds();
                    printf("%lld %lld\n", static_cast<long long>(painted),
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
    window.installEventFilter(&firstPaint);
    window.show();
    const int result = app.exec();
    runtimeServices.suspend();
    return result;
}

void BM_ProcessStartToFirstPaintedMainWindow(benchmark::State& state)
{
    const QString& store = largeStorePath();
    double residentMB = 0;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        const qint64 started = monotonicNanoseconds();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--first-frame"), store});
        if (!child.waitForFinished(60'000) || child.exitCode() != 0) {
            state.SkipWithError("the child did not paint");
            return;
        }
        const QList<QByteArray> answer = child.readAllStandardOutput().trimmed().split(' ');
        if (answer.size() != 2) {
            state.SkipWithError("the child's answer was unreadable");
            return;
        }
        state.SetIterationTime(double(answer[0].toLongLong() - started) / 1e9);
        residentMB = double(answer[1].toLongLong()) / (1024.0 * 1024.0);
    }
    state.counters["resident_MB"] = residentMB;
}
BENCHMARK(BM_ProcessStartToFirstPaintedMainWindow)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--first-frame") == 0)
        return showFirstFrame(1, argv, QString::fromLocal8Bit(argv[2]));
    return runBenchmarks<QCoreApplication>(argc, argv);
}

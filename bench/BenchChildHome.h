// A home of its own for the application's program started by a benchmark, as a user's is: the
// store file in its application folder, its own configuration, cache and runtime folders, the
// legal documents accepted as a user who has started the app before has done. The store holds
// `taskCount` tasks and 100,000 activity segments of the last month, tracking on. Its steps run
// in a child of the benchmark's own program (`childHomeStep`, first thing in its `main`).
#pragma once

#include "BenchCpu.h"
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
#include <map>
#include <optional>

namespace {

constexpr int defaultTaskCount = 10'000;

// `taskCount` tasks (a third today, a third later, a third unscheduled, a tenth done), 100,000
// activity segments of the last month and tracking on; made once per count and parent process.
// Unused where every home is made over another store.
[[maybe_unused]] const QString& largeStorePath(int taskCount = defaultTaskCount)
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

// The child steps a home is made with: "--accept-legal" accepts the legal documents,
// "--backup-stamp now|none" sets the automatic backup's stamp to now or removes it. Their exit
// code, or none when `argv` asks for no step.
std::optional<int> childHomeStep(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--accept-legal") == 0) {
        int one = 1;
        QCoreApplication app(one, argv);
        return LegalAcceptanceStore::accept(Platform::UserDefaults::standard(),
                                            Platform::Clock::system())
                       .ok()
                   ? 0
                   : 1;
    }
    if (argc == 3 && qstrcmp(argv[1], "--backup-stamp") == 0) {
        int one = 1;
        QCoreApplication app(one, argv);
        const QString key = QLatin1String(LocalDataActions::lastAutomaticBackupKey);
        if (qstrcmp(argv[2], "now") == 0)
            Platform::UserDefaults::standard().setDate(key, QDateTime::currentDateTime());
        else
            Platform::UserDefaults::standard().remove(key);
        return 0;
    }
    return std::nullopt;
}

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

// The middle value; none of an empty list.
double medianOf(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

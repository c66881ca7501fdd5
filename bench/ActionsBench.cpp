// links: AppWidgets Tasks Model NLTaskParsing PlatformCore
// The main window's actions on a real store file of 10,000 tasks: each of the five ways to
// create a task, and a status change from the board, as one action with its save, with the
// fsyncs that save costs.
#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/WindowCommandPaletteHost.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "SyncCountingVfs.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Actions/TaskCreation.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The folder is created on the first call and deleted with all its stores when the process ends
// normally. The seed and every benchmark's copy live in it.
QTemporaryDir& actionsBenchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// 10,000 tasks in 20 projects, made once per process; each benchmark works on its own copy.
QString actionsStorePath(const char* name)
{
    // The lambda runs on the first call alone; later calls only copy its file. Its container is
    // destroyed on return, so this code no longer has the seed open when it is copied.
    static const QString seed = [] {
        const QString file = actionsBenchFolder().filePath(QStringLiteral("seed.store"));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        QList<Project*> projects;
        for (int i = 0; i < 20; ++i)
            projects << context.insert(std::make_unique<Project>(
                Project::Fields{.name = QStringLiteral("Projeto %1").arg(i)}));
        for (int i = 0; i < 10'000; ++i) {
            IssueTask::Fields f;
            f.title = QStringLiteral("Tarefa de exemplo número %1").arg(i);
            f.detail = QStringLiteral("Descrição da tarefa com algum texto para parecer real.");
            f.tagsText = QStringLiteral("Trabalho, Foco");
            f.boardOrder = i;
            // The day stays between 1 and 28, padded to two digits, so every key is a real date: i
            // = 27 gives 2026-12-28 and i = 28 starts again at 2026-12-01.
            f.scheduledDayKey =
                QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            // Taking turns gives each of the 20 projects 500 tasks.
            f.project = projects[i % projects.size()];
            context.insert(std::make_unique<IssueTask>(f));
        }
        if (!context.save().ok())
            qFatal("could not fill the store");
        return file;
    }();
    const QString copy = actionsBenchFolder().filePath(QString::fromLatin1(name) + ".store");
    // QFile::copy does not overwrite an existing file, and the library may call a benchmark
    // function several times while it settles the iteration count, so the same name comes round
    // again.
    QFile::remove(copy);
    if (!QFile::copy(seed, copy))
        qFatal("could not copy the store");
    return copy;
}

// One window's state and actions over its own copy of the store.
struct ActionsBenchWindow {
    explicit ActionsBenchWindow(const char* name)
        : container(openBenchStore(actionsStorePath(name)))
    {
        // A store with another number of tasks would give times that can't be compared, so the
        // process stops here. This runs before the timed loop.
        if (state.queries().tasks().size() != 10'000)
            qFatal("wrong task count");
        firstTasks = state.queries().tasks().mid(0, 100);
    }

    // Members are built in this order and destroyed in reverse. The state needs the container's
    // context, the creation and the actions need the state, and the palette needs both state and
    // creation, so moving a line up can hand out a reference to an object not yet built.
    std::unique_ptr<Store::ModelContainer> container;
    MainWindowState state{container->mainContext(), nullptr};
    TaskCreation creation{state, true, {}};
    WindowCommandPaletteHost palette{state, creation};
    TaskActions actions{state, {}};
    // Tasks the status change cycles through, taken once so that no iteration reads the list.
    QList<IssueTask*> firstTasks;
};

// Runs `action` once per iteration and reports the fsyncs per action.
template <class Action>
void measureActions(benchmark::State& benchState, const char* name, Action action)
{
    ActionsBenchWindow window(name);
    int round = 0;
    int syncs = 0;
    // Timing starts with this loop, so copying and opening the store above is not measured.
    for (auto _ : benchState) {
        const int before = syncCount.load();
        // The action gets the round before it is raised, so the first one sees 0 and titles made
        // from it differ within a window. A refusal marks the run as failed, but the rest of this
        // iteration still runs.
        if (!action(window, round++))
            benchState.SkipWithError("the action refused");
        // Only the difference is added, which leaves out the fsyncs made while the store was
        // opened: a counter going from 40 to 42 adds 2.
        syncs += syncCount.load() - before;
    }
    // Both sides are converted first, because 30 fsyncs in 20 rounds must give 1.5 and not 1.
    benchState.counters["fsyncs_per_save"] = double(syncs) / double(round);
}

void BM_CreateFromCommandPalette(benchmark::State& benchState)
{
    // This one enters through the palette host, which was built over the same TaskCreation that
    // the other creating benchmarks call directly.
    measureActions(benchState, "palette", [](ActionsBenchWindow& window, int round) {
        return window.palette.createTask(QStringLiteral("Ligar para o cliente %1").arg(round),
                                         TaskPriority::high, TaskSchedule::none());
    });
}
BENCHMARK(BM_CreateFromCommandPalette)->Unit(benchmark::kMillisecond);

void BM_CreateFromPopover(benchmark::State& benchState)
{
    measureActions(benchState, "popover", [](ActionsBenchWindow& window, int round) {
        // The lookup is inside the action and so is part of the measured time. The seed's 20
        // projects keep first() from meeting an empty list.
        const QString projectID = window.state.queries().projects().first()->stableID();
        return window.creation.createTask(
            {.title = QStringLiteral("Revisar contrato %1").arg(round),
             .schedule = TaskSchedule::timed(QDateTime::currentDateTime()),
             .detail = QStringLiteral("Cláusulas de prazo"),
             .projectID = projectID,
             .shownList = TaskDraft::ShownList::byPlannedDate});
    });
}
BENCHMARK(BM_CreateFromPopover)->Unit(benchmark::kMillisecond);

void BM_CreateFromEmail(benchmark::State& benchState)
{
    // The round goes into the link as well as the title, so every task of a window has an origin
    // of its own.
    measureActions(benchState, "email", [](ActionsBenchWindow& window, int round) {
        return window.creation.createTask(
            {.title = QStringLiteral("Responder orçamento %1").arg(round),
             .detail = QStringLiteral("Enviar os valores revistos"),
             .origin = TaskOrigin::email(
                 QUrl(QStringLiteral("https://mail.google.com/mail/u/0/#inbox/%1").arg(round)))});
    });
}
BENCHMARK(BM_CreateFromEmail)->Unit(benchmark::kMillisecond);

void BM_CreateFromEvent(benchmark::State& benchState)
{
    measureActions(benchState, "event", [](ActionsBenchWindow& window, int round) {
        return window.creation.createTask(
            {.title = QStringLiteral("Preparar pauta %1").arg(round),
             .dueAt = QDateTime::currentDateTime().addDays(1),
             .origin =
                 TaskOrigin::meeting({}, QStringLiteral("https://meet.google.com/abc-defg-hij"))});
    });
}
BENCHMARK(BM_CreateFromEvent)->Unit(benchmark::kMillisecond);

void BM_CreateFromNaturalLanguage(benchmark::State& benchState)
{
    // The draft arrives with its fields already filled in, so no text is parsed here. The project
    // is given by name, and the seed holds one called Projeto 7. The day is a fixed valid text,
    // which is why the optional is dereferenced without a test.
    measureActions(benchState, "capture", [](ActionsBenchWindow& window, int round) {
        return window.creation.createTask(
            {.title = QStringLiteral("Comprar cimento %1").arg(round),
             .priority = TaskPriority::high,
             .schedule =
                 TaskSchedule::dateOnly(*TaskScheduleDay::fromRaw(QStringLiteral("2026-12-20"))),
             .projectName = QStringLiteral("Projeto 7"),
             .estimateSeconds = 3600,
             .tags = {QStringLiteral("obra")}});
    });
}
BENCHMARK(BM_CreateFromNaturalLanguage)->Unit(benchmark::kMillisecond);

void BM_ChangeTaskStatus(benchmark::State& benchState)
{
    measureActions(benchState, "status", [](ActionsBenchWindow& window, int round) {
        // Round 100 comes back to the first task, since the list holds 100.
        IssueTask* task = window.firstTasks.at(round % window.firstTasks.size());
        return window.actions.applyTaskExecutionStatus(
            task, task->executionStatus() == ExecutionStatus::todo ? ExecutionStatus::doing
                                                                   : ExecutionStatus::todo);
    });
}
BENCHMARK(BM_ChangeTaskStatus)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // This has to come before the benchmarks run, as they open the stores whose fsyncs are
    // counted.
    installCountingVfs();
    return runBenchmarks<QCoreApplication>(argc, argv);
}

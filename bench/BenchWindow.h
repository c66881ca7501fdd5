// The main window of the window benchmarks: an isolated window (no runtime services, no reminder
// planning) over its own copy of a store file of 10,000 tasks (or another count) and, when
// asked, 100,000 activity segments of the last month, shown at 1,200 × 800 on the Today list.
#pragma once

#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "App/Widgets/MainWindow.h"
#include "BenchDisplay.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/LocalTimeZone.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/Widgets/List/TaskFilterBar.h"
#include "Tasks/Widgets/List/TaskListView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr int windowBenchTaskCount = 10'000;

QTemporaryDir& windowBenchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// Task `i` of the store. The schedule follows i % 10: a tenth today (a quarter of those at a
// time between 8 and 18 h), a fifth on a later day, a tenth overdue, the rest unscheduled. The
// title, detail, tags, project and completion follow the place within that class (k), so every
// schedule has all of them; one in eight is completed, half of those today.
IssueTask::Fields benchTaskFields(int i, const QList<Project*>& projects, const QDateTime& now)
{
    static const QStringList titles{
        QStringLiteral("Revisar contrato"),   QStringLiteral("Ligar para o cliente"),
        QStringLiteral("Enviar relatório"),   QStringLiteral("Comprar material"),
        QStringLiteral("Pagar fornecedor"),   QStringLiteral("Preparar apresentação"),
        QStringLiteral("Atualizar planilha"), QStringLiteral("Agendar reunião"),
        QStringLiteral("Responder e-mails"),  QStringLiteral("Estudar capítulo")};
    static const QStringList tagTexts{QStringLiteral("urgente, cliente"), QStringLiteral("casa"),
                                      QStringLiteral("financeiro"), QString(),
                                      QStringLiteral("espera, cliente")};
    const int k = i / 10;
    const QDate today = now.date();
    IssueTask::Fields f;
    f.title = QStringLiteral("%1 %2").arg(titles[k % titles.size()]).arg(i);
    if (k % 3)
        f.detail = QStringLiteral("Conferir os valores e avisar a equipe.");
    f.tagsText = tagTexts[k / 2 % tagTexts.size()];
    f.project = k % 5 < 3 ? projects[k / 3 % projects.size()] : nullptr;
    f.createdAt = now.toUTC().addSecs(-60 * i);
    f.updatedAt = f.createdAt;
    switch (i % 10) {
    case 0:
        f.statusRawValue = rawValue(TaskStatus::today);
        if (k % 4 == 0)
            f.scheduledAt = QDateTime(today, QTime(8 + k / 4 % 10, k / 40 % 4 * 15));
        else
            f.scheduledDayKey = today.toString(Qt::ISODate);
        break;
    case 1:
    case 2:
        f.statusRawValue = rawValue(TaskStatus::upcoming);
        f.scheduledDayKey = today.addDays(1 + k % 30).toString(Qt::ISODate);
        break;
    case 3:
        f.scheduledDayKey = today.addDays(-1 - k % 10).toString(Qt::ISODate);
        break;
    default:
        break;
    }
    if (k % 8 == 7) {
        f.statusRawValue = rawValue(TaskStatus::completed);
        f.completedAt = k % 16 == 7 ? now.addSecs(-60) : now.addDays(-2);
    }
    return f;
}

// The store of 10,000 tasks (or `taskCount`) in six projects (three pinned) with five tags, and
// `segmentCount` activity segments over the last 30 days up to now (three in four attributed to
// a task), made once per process and size and dated from the moment it is made; each benchmark
// works on its own copy.
QString windowStorePath(const char* name, int taskCount = windowBenchTaskCount,
                        int segmentCount = 0)
{
    static QHash<std::pair<int, int>, QString> seeds;
    const std::pair seed(taskCount, segmentCount);
    if (!seeds.contains(seed)) {
        const QString file = windowBenchFolder().filePath(
            QStringLiteral("seed-%1-%2.store").arg(taskCount).arg(segmentCount));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        QList<Project*> projects;
        for (const char* projectName :
             {"Reforma da casa", "App de finanças", "Clientes", "Escritório", "Pessoal", "Estudos"})
            projects << context.insert(std::make_unique<Project>(Project::Fields{
                .name = QString::fromUtf8(projectName), .isPinned = projects.size() < 3}));
        for (const char* tag : {"urgente", "cliente", "casa", "financeiro", "espera"})
            context.insert(std::make_unique<TagDefinition>(
                TagDefinition::Fields{.name = QString::fromLatin1(tag)}));
        const QDateTime now = QDateTime::currentDateTime();
        QList<IssueTask*> tasks;
        for (int i = 0; i < taskCount; ++i)
            tasks << context.insert(std::make_unique<IssueTask>(benchTaskFields(i, projects, now)));
        if (segmentCount > 0)
            insertMonthOfSegments(context, tasks, now, segmentCount);
        if (!context.save().ok())
            qFatal("could not fill the store");
        seeds.insert(seed, file);
    }
    const QString copy = windowBenchFolder().filePath(QString::fromLatin1(name) + ".store");
    QFile::remove(copy);
    if (!QFile::copy(seeds.value(seed), copy))
        qFatal("could not copy the store");
    return copy;
}

ProcessFlags isolated()
{
    ProcessFlags flags;
    flags.isRunningForTests = true;
    return flags;
}

// One isolated main window over its own copy of the store, shown on the Today list in its list
// mode.
struct WindowBench {
    // `withServices` adds to what the window is made with (the Bible's model, say).
    explicit WindowBench(const char* name, int taskCount = windowBenchTaskCount,
                         int segmentCount = 0,
                         const std::function<void(MainWindowServices&)>& withServices = {})
        : WindowBench(windowStorePath(name, taskCount, segmentCount), withServices)
    {
    }

    // Over a store file the benchmark made itself.
    explicit WindowBench(const QString& storeFile,
                         const std::function<void(MainWindowServices&)>& withServices = {})
        : container(openBenchStore(storeFile))
    {
        DesignSystem::BrandFonts::registerIfNeeded();
        QApplication::setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
        Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                     QStringLiteral("list"));
        MainWindowServices windowServices{
            container->mainContext(), navigator,     runtimeServices, services,
            processServices,          notifications, languageModel,   flags};
        if (withServices)
            withServices(windowServices);
        window = std::make_unique<MainWindow>(windowServices);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // At 1,200 × 800, not maximised as a new window opens on a small screen.
        window->setWindowState(Qt::WindowNoState);
        window->resize(1200, 800);
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowExposed(window.get()) || window->size() != QSize(1200, 800))
            qFatal("the window was not shown at 1200 x 800");
        list = window->taskList();
        if (!list || !list->listView()->isVisible() || list->listModel().rowCount() == 0)
            qFatal("the Today list is not shown");
        search = list->filterBar()->searchField()->lineEdit();
        search->setFocus();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Store::ModelContainer> container;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator{*defaults, [] {}};
    AppRuntimeServices runtimeServices;
    Platform::InMemoryKeychain keychain;
    ConnectedServices services{{*defaults, container->mainContext().clock(), &keychain}};
    Platform::RecordingNotificationCenter notifications{container->mainContext().clock()};
    Platform::UnavailableLanguageModel languageModel;
    ProcessServices processServices{true, languageModel};
    const ProcessFlags flags = isolated();
    std::unique_ptr<MainWindow> window;
    TaskListView* list = nullptr;
    QLineEdit* search = nullptr;
};

// A sidebar click on `page`, from Today, until the window is painted, each iteration; the way
// back to Today is not timed.
inline void timeSidebarOpen(benchmark::State& state, WindowBench& bench, const TaskFilter& page)
{
    MainWindowState& window = bench.window->state();
    const TaskFilter today(TaskFilter::Kind::today);
    const auto painted = [&] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        bench.window->repaint();
    };
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        window.navigateFromSidebar(page);
        painted();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (window.selectedFilter() != page) {
            state.SkipWithError("the page was not shown");
            return;
        }
        window.navigateFromSidebar(today);
        painted();
    }
}

// A window benchmark's program: the time zone read once, an X server, defaults in memory.
int runWindowBenchmarks(int argc, char** argv)
{
    Platform::LocalTimeZone::readOnce();
    BenchDisplay::useX();
    Platform::UserDefaults::useInMemoryStandardSuite();
    return runBenchmarks<QApplication>(argc, argv);
}

} // namespace

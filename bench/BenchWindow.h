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
#include "BenchWindowStore.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Tasks/IssueTask.h"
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
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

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

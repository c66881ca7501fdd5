/*
 * Builds and shows a real main window for a test and waits until it has settled. The constructor
 * first swaps the process-wide defaults for an empty in-memory suite, then sets up the runtime
 * services. `services` gathers the fixture's parts for a window, and `shownWindow` returns it
 * after waiting for activation and start-up work. The connected services are made from the
 * standard suite on demand, so they come after the swap.
 */
#include "WindowTest.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"

#include "ScreenRenders.h"
#include "TestWait.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>

namespace TestSupport {

// `defaults` is declared before `navigator` in the class, and members are built in that order, so
// the pointer dereferenced here is already set.
WindowTest::WindowTest()
    : defaults(Platform::UserDefaults::makeInMemory()), navigator(*defaults, [] {})
{
    Platform::UserDefaults::useInMemoryStandardSuite();
    // The suite is the process's: each case begins with it empty, as in a process of its own.
    Platform::UserDefaults::standard().replaceAll({});
    useRuntime({});
    flags.isRunningForTests = true;
}

WindowTest::~WindowTest() = default;

void WindowTest::useRuntime(AppRuntimeServices::Parts parts)
{
    if (!parts.quickCaptureHotkey)
        parts.quickCaptureHotkey = std::make_unique<IdleCaptureHotkey>();
    runtimeServices = std::make_unique<AppRuntimeServices>(std::move(parts));
}

ConnectedServices& WindowTest::connectedServices()
{
    if (!madeConnectedServices)
        madeConnectedServices = std::make_unique<ConnectedServices>(
            ConnectedServices::Parts{Platform::UserDefaults::standard(), store.context().clock()});
    return *madeConnectedServices;
}

MainWindowServices WindowTest::services(ConnectedServices& connected)
{
    return {store.context(), navigator, *runtimeServices, connected, processServices, notifications,
            languageModel,   flags,     &meeting};
}

std::unique_ptr<MainWindow> WindowTest::shownWindow(const MainWindowServices& services, QSize size)
{
    auto shown = std::make_unique<MainWindow>(services);
    // The `unique_ptr` owns the window: with delete-on-close set, Qt would delete it on close and
    // the pointer would delete it again.
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    // At the size asked for, not as the window opens on the test platform's small screen.
    shown->setWindowState(Qt::WindowNoState);
    shown->resize(size);
    shown->show();
    QApplication::setActiveWindow(shown.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown.get()));
    waitForStartupWork(*shown);
    return shown;
}

void WindowTest::waitForStartupWork(const MainWindow& shown)
{
    EXPECT_TRUE(waitFor([&shown] { return shown.isStartupWorkDone(); }));
}

bool WindowTest::waitForTheTimelinesFirstScroll(const MainWindow& shown)
{
    const TaskListView* list = shown.findChild<TaskListView*>();
    if (!list || !list->timelineView())
        return false;
    const TodayTimelineView* timeline = list->timelineView();
    return waitFor([timeline] {
        // A scroll bar holds whole numbers while the target may be fractional, so the target is
        // rounded first: 412.6 matches a bar at 413.
        return timeline->scrollArea()->verticalScrollBar()->value() ==
               int(std::lround(timeline->initialScrollY()));
    });
}

void WindowTest::saveRender(QWidget& shown, const QString& file)
{
    TestSupport::saveScreenRender(shown, file);
}

QString WindowTest::schemeName(DesignSystem::ColorScheme scheme)
{
    return scheme == DesignSystem::ColorScheme::dark ? QStringLiteral("dark")
                                                     : QStringLiteral("light");
}

} // namespace TestSupport
